// The games the page plays: each start makes a new instance of the compiled game; callbacks of
// an instance that is no longer the current one (ended, replaced) change nothing. The compiled
// WebAssembly is fetched and compiled once, for the first game, and kept for every game after
// it: a new game needs no network.

/// The pack of a language other than Finnish (its texts and animations), from this site; null
/// when it cannot be had.
async function fetchLanguagePack(language) {
  if (!/^[a-z]{2,3}$/.test(language)) return null;
  try {
    const response = await fetch(`lang-${language}.bin`);
    if (!response.ok) throw new Error(`lang-${language}.bin: ${response.status}`);
    return await response.arrayBuffer();
  } catch (error) {
    console.warn('jorkki: the language could not be loaded:', error);
    return null;
  }
}

/// The game's WebAssembly, compiled; kept once it is, tried again after a failure.
function keptCompilation(fetchWasm) {
  let compiled = null;
  return () => {
    if (!compiled) {
      compiled = (async () => {
        const response = await fetchWasm();
        if (!response.ok) throw new Error(`jorkki.wasm: ${response.status}`);
        return WebAssembly.compile(await response.arrayBuffer());
      })();
      compiled.catch(() => {
        compiled = null;
      });
    }
    return compiled;
  };
}

/// `page` is what the games show through: {screen, speaker, addText(lines, part), waiting(what),
/// note(name), started(), ended(), failed(), languageFailed({retry, inFinnish})}; `language()`
/// the language of a new game.
export function createGames({saves, page, language, randomWord, fetchWasm = () => fetch('jorkki.wasm')}) {
  let current = null;  // {game, key, journal, lock, running, presented}
  const factory = () => globalThis.createJorkki;
  const compiled = keptCompilation(fetchWasm);

  async function start(journal, lock, key) {
    const run = {game: null, key, journal, lock, running: true, presented: false};
    const saved = JSON.stringify(journal);  // as it was before this start, to keep if it fails
    current = run;
    page.started();
    const mine = () => current === run;
    let failWasm;
    const wasmFailed = new Promise((_, reject) => {
      failWasm = reject;
    });
    const host = {
      present(rgba, width, height, changed) {
        if (!mine()) return;
        run.presented = true;
        page.screen.present(rgba, width, height, changed);
      },
      tone: (frequency, milliseconds) => mine() && page.speaker.tone(frequency, milliseconds),
      silence: () => mine() && page.speaker.silence(),
      text: (lines, part) => mine() && page.addText(lines, part),
      waiting: (what) => mine() && page.waiting(what),
      journal(entry) {
        if (!mine()) return;
        run.journal.entries.push(String(entry));
        saves.save(run.key, run.journal);
      },
      // The game could not play the journal back and started afresh: the old entries are set
      // aside, and the ones from now on make the journal.
      journalRejected(reason) {
        if (!mine()) return;
        console.warn('jorkki: the saved game was set aside:', reason);
        if (!saves.setAside(run.key, saved)) run.key = saves.newKey();
        const version = String(factory().jorkkiJournalVersion ?? '');
        // A game of an earlier story is said to be one: it was read, but not for this story.
        const earlier = JSON.parse(saved).version !== version;
        run.journal.entries = [];
        run.journal.version = version;
        saves.save(run.key, run.journal);
        page.note(earlier ? 'earlierStory' : 'setAside');
      },
      languageRejected(reason) {
        if (!mine()) return;
        console.warn('jorkki: the language pack was not read:', reason);
        languageFailed(run);  // this instance, in Finnish, is left to itself: nothing it does shows
      },
      ended(status) {
        if (!mine()) return;
        if (run.presented) finish(run);
        else failed(run, saved, `ended(${status}) before anything was shown`);
      },
    };
    let languagePack;
    if (journal.language !== 'fi') {
      languagePack = await fetchLanguagePack(journal.language);
      if (!mine()) return;
      if (!languagePack) {
        languageFailed(run);
        return;
      }
    }
    const replay = journal.entries.length ? {version: journal.version, entries: journal.entries.slice()} : null;
    try {
      const game = await Promise.race([
        factory()({
          jorkkiLanguage: run.journal.language,
          jorkkiLanguagePack: languagePack,
          jorkkiSeed: journal.seed,
          jorkkiJournal: replay,
          jorkkiHost: host,
          instantiateWasm(imports, receive) {
            compiled()
              .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
              .catch(failWasm);
            return {};
          },
        }),
        wasmFailed,
      ]);
      if (!mine()) return;
      run.game = game;
    } catch (error) {
      if (mine()) failed(run, saved, error);
      return;
    }
    if (!run.running) return;  // ended while it started
    run.journal.version = String(run.game.jorkkiJournalVersion ?? '');
    saves.save(run.key, run.journal);
  }

  /// A game whose language could not be loaded is not played: its journal stays as it was, in
  /// its language, and the page offers another try or a new game in Finnish.
  function languageFailed(run) {
    run.running = false;
    current = null;
    page.speaker.silence();
    page.languageFailed({
      retry: () => start(run.journal, run.lock, run.key),
      inFinnish() {
        if (run.journal.entries.length === 0) saves.remove(run.key);  // a new game: nothing to keep
        run.lock.release();  // a saved one stays, to be offered again
        newGame('fi');
      },
    });
  }

  /// A start that failed: the saved game it played, if any, is kept aside, and the page offers
  /// to try again.
  function failed(run, saved, why) {
    console.warn('jorkki: the game did not start:', why);
    run.running = false;
    current = null;
    page.speaker.silence();
    if (JSON.parse(saved).entries.length) saves.setAside(run.key, saved);
    else saves.remove(run.key);
    run.lock.release();
    page.failed();
  }

  function finish(run) {
    run.running = false;
    page.speaker.silence();
    saves.remove(run.key);  // an ended game has nothing to go on with
    run.lock.release();
    page.ended();
  }

  /// A new game, in the language the page chose or in `languageOfGame`.
  function newGame(languageOfGame = language()) {
    const version = factory().jorkkiJournalVersion;
    const journal = {version: typeof version === 'string' ? version : '', seed: randomWord(), language: languageOfGame,
      entries: []};
    saves.fresh().then(({key, lock}) => start(journal, lock, key));
  }

  return {
    newGame,
    /// Takes over a game left unfinished: under this tab's own key, the old one removed.
    resume(unfinished) {
      saves.takeOver(unfinished).then(({key, lock}) => start(unfinished.journal, lock, key));
    },
    running: () => Boolean(current && current.running),
    /// The language of the game under way (or of the next one).
    language: () => current?.journal.language ?? language(),
    /// Gives one key to the game under way; the game's answer: 'take', 'share' or ''.
    give(key) {
      if (!current || !current.running || !current.game) return '';
      return current.game.jorkkiKey(key) || '';
    },
  };
}

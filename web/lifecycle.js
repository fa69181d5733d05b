// The games the page plays: each start makes a new instance of the compiled game; callbacks of
// an instance that is no longer the current one (ended, replaced) change nothing.
import {plainKey} from './keys.js';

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

/// The language a game's arguments ask for ("--lang en"), 'fi' when they ask for none.
function languageOf(args) {
  const at = args.indexOf('--lang');
  if (at >= 0 && at + 1 < args.length) return args[at + 1];
  const joined = args.find((a) => a.startsWith('--lang='));
  return joined ? joined.slice('--lang='.length) : 'fi';
}

/// `page` is what the games show through: {screen, speaker, addText(lines), clearText(),
/// showNote(name), started(), ended()}; `gameArguments()` the arguments of a new game.
export function createGames({saves, page, gameArguments, randomWord}) {
  let current = null;  // {game, key, journal, lock, running}
  const factory = () => globalThis.createJorkki;

  /// A game whose language could not be loaded is played, and kept, in Finnish.
  function withoutLanguage(run) {
    run.journal.arguments = [];
    page.showNote('noLanguage');
  }

  async function start(journal, lock, key) {
    const run = {game: null, key, journal, lock, running: true};
    current = run;
    page.started();
    const mine = () => current === run;
    const host = {
      present: (rgba, width, height, changed) => mine() && page.screen.present(rgba, width, height, changed),
      tone: (frequency, milliseconds) => mine() && page.speaker.tone(frequency, milliseconds),
      silence: () => mine() && page.speaker.silence(),
      text: (lines) => mine() && page.addText(lines),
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
        saves.setAside(null, JSON.stringify(run.journal));
        run.journal.entries = [];
        saves.save(run.key, run.journal);
        page.showNote('setAside');
      },
      languageRejected(reason) {
        if (!mine()) return;
        console.warn('jorkki: the language pack was not read:', reason);
        withoutLanguage(run);
      },
      ended: () => mine() && finish(run),
    };
    const replay = journal.entries.slice();
    let languagePack;
    const language = languageOf(journal.arguments || []);
    if (language !== 'fi') {
      languagePack = await fetchLanguagePack(language);
      if (!mine()) return;
      if (!languagePack) withoutLanguage(run);
    }
    try {
      run.game = await factory()({
        arguments: journal.arguments || [],
        jorkkiLanguagePack: languagePack,
        jorkkiSeed: journal.seed,
        jorkkiJournal: replay,
        jorkkiHost: host,
      });
    } catch (error) {
      if (!mine()) return;
      console.warn('jorkki:', error);
      if (replay.length) {
        saves.setAside(key, JSON.stringify(journal));
        page.showNote('setAside');
        lock.release();
        newGame();
      } else {
        run.running = false;
        page.showNote('failed');
      }
      return;
    }
    if (!mine()) return;
    const version = String(run.game.jorkkiJournalVersion ?? '');
    if (replay.length && journal.version !== version) {
      // A journal of another build: its replay is not this game. That instance is told to
      // break off (Ctrl+C ends the game, as in a terminal), so that it waits for nothing more.
      current = null;
      run.game.jorkkiKey({...plainKey('c'), ctrlKey: true});
      saves.setAside(key, JSON.stringify(journal));
      page.showNote('setAside');
      lock.release();
      newGame();
      return;
    }
    journal.version = version;
    saves.save(run.key, journal);
  }

  function newGame() {
    const journal = {version: '', seed: randomWord(), arguments: gameArguments(), entries: []};
    if (typeof factory().jorkkiJournalVersion === 'string') journal.version = factory().jorkkiJournalVersion;
    saves.fresh().then(({key, lock}) => start(journal, lock, key));
  }

  /// Takes over a game left unfinished: under this tab's own key, the old one removed.
  function resume(unfinished) {
    saves.takeOver(unfinished).then(({key, lock}) => start(unfinished.journal, lock, key));
  }

  function finish(run) {
    run.running = false;
    page.speaker.silence();
    saves.remove(run.key);  // an ended game has nothing to go on with
    run.lock.release();
    page.ended();
  }

  return {
    newGame,
    resume,
    running: () => Boolean(current && current.running),
    /// Gives one key to the game under way, if one is.
    give(key) {
      if (!current || !current.running || !current.game) return false;
      current.game.jorkkiKey(key);
      return true;
    },
  };
}

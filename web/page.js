// The game's page: starts the compiled game, shows its pictures on the canvas, gives it the keys
// it reads (from the keyboard, the phone's keyboard or the key row), plays its tones, keeps its
// journal so that a closed tab can go on where it stopped, and offers a new game at the end.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const typing = $('typing');

  const TEXTS = {
    fi: {
      title: 'Jorkki Pölhölläinen: Aurinkorasvaretki',
      again: 'Pelaa uudelleen',
      soundOn: 'Ääni päällä',
      soundOff: 'Ääni pois',
      fullscreen: 'Koko näyttö',
      offer: 'Edellinen peli jäi kesken.',
      resume: 'Jatka',
      restart: 'Uusi peli',
      setAside: 'Tallennettua peliä ei voitu lukea: se jätettiin sivuun ja alkoi uusi peli.',
      failed: 'Peli ei käynnistynyt.',
      languageLater: 'Kieli vaihtuu seuraavassa pelissä.',
      noLanguage: 'Pelin kieltä ei voitu ladata: peli on suomeksi.',
      keyboard: 'Näppäimistö',
      keys: 'Näppäimet',
      arrows: 'Vasemmalle Ylös Alas Oikealle',
    },
    en: {
      title: 'Jorkki Pölhölläinen: Sunscreen Odyssey',
      again: 'Play again',
      soundOn: 'Sound on',
      soundOff: 'Sound off',
      fullscreen: 'Full screen',
      offer: 'Your last game was left unfinished.',
      resume: 'Continue',
      restart: 'New game',
      setAside: 'The saved game could not be read: it was set aside and a new game began.',
      failed: 'The game did not start.',
      languageLater: 'The language changes in the next game.',
      noLanguage: "The game's language could not be loaded: it is played in Finnish.",
      keyboard: 'Keyboard',
      keys: 'Keys',
      arrows: 'Left Up Down Right',
    },
  };

  // --- Storage: the settings and the journals. A browser may refuse storage altogether (a
  // private window, a full quota); the game is then played without a journal.
  const storage = {
    get(key) {
      try {
        return localStorage.getItem(key);
      } catch {
        return null;
      }
    },
    set(key, value) {
      try {
        localStorage.setItem(key, value);
      } catch {
        // Nothing to do: the game goes on, only not kept.
      }
    },
    remove(key) {
      try {
        localStorage.removeItem(key);
      } catch {
        // As above.
      }
    },
    keys(prefix) {
      try {
        return Object.keys(localStorage).filter((k) => k.startsWith(prefix));
      } catch {
        return [];
      }
    },
  };

  const SETTINGS_KEY = 'jorkki.settings';
  const settings = (() => {
    try {
      const saved = JSON.parse(storage.get(SETTINGS_KEY) || '{}');
      return {muted: saved.muted === true, lang: saved.lang === 'en' ? 'en' : 'fi'};
    } catch {
      return {muted: false, lang: 'fi'};
    }
  })();
  const saveSettings = () => storage.set(SETTINGS_KEY, JSON.stringify(settings));
  const languages = (document.documentElement.dataset.languages || 'fi').split(/\s+/);
  if (!languages.includes(settings.lang)) settings.lang = 'fi';
  const text = (name) => TEXTS[settings.lang][name];
  const gameArguments = () => (settings.lang === 'en' ? ['--lang', 'en'] : []);

  // Each tab keeps its game under a key of its own and holds that key's lock while it lives, so
  // two tabs never write one journal. A journal whose lock nobody holds was left by a tab that
  // has gone (closed, reloaded); a new tab may take it over: it copies it to a key of its own and
  // removes the old one. Without Web Locks (a page not served securely) a journal still open in
  // another tab may be offered too, but taking it over copies it, so neither tab spoils the other.
  const JOURNAL_PREFIX = 'jorkki.journal.';
  const SET_ASIDE_KEY = 'jorkki.set-aside';
  const newJournalKey = () => JOURNAL_PREFIX + Date.now().toString(36) + '-' + randomWord().toString(36);

  function randomWord() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  }

  /// Resolves to a handle with release() while this tab holds the lock, or null when another
  /// tab holds it.
  function claim(key) {
    if (!navigator.locks) return Promise.resolve({release() {}});
    return new Promise((resolve) => {
      navigator.locks
        .request(key, {ifAvailable: true}, (lock) => {
          if (!lock) {
            resolve(null);
            return undefined;
          }
          return new Promise((release) => resolve({release}));
        })
        .catch(() => resolve(null));
    });
  }

  /// A journal as stored, or null where it cannot be read.
  function parseJournal(raw, version) {
    let journal;
    try {
      journal = JSON.parse(raw);
    } catch {
      return null;
    }
    const fine =
      journal !== null &&
      typeof journal === 'object' &&
      typeof journal.version === 'string' &&
      Number.isSafeInteger(journal.seed) &&
      Array.isArray(journal.entries) &&
      journal.entries.every((e) => typeof e === 'string') &&
      (journal.arguments === undefined ||
        (Array.isArray(journal.arguments) && journal.arguments.every((a) => typeof a === 'string'))) &&
      (version === undefined || journal.version === version);
    return fine ? journal : null;
  }

  function setAside(key, raw) {
    storage.set(SET_ASIDE_KEY, raw);
    storage.remove(key);
    showNote(text('setAside'));
  }

  /// The newest unfinished game no living tab holds, with its lock held, or null.
  async function findUnfinished() {
    const version = typeof createJorkki.jorkkiJournalVersion === 'string' ? createJorkki.jorkkiJournalVersion : undefined;
    const found = storage
      .keys(JOURNAL_PREFIX)
      .map((key) => ({key, raw: storage.get(key)}))
      .filter((j) => j.raw !== null);
    const updated = (j) => {
      try {
        return JSON.parse(j.raw).updated || 0;
      } catch {
        return 0;
      }
    };
    found.sort((a, b) => updated(b) - updated(a));
    for (const {key, raw} of found) {
      const lock = await claim(key);
      if (!lock) continue;
      const journal = parseJournal(raw, version);
      if (!journal) {
        setAside(key, raw);
      } else if (journal.entries.length === 0) {
        storage.remove(key);
      } else {
        return {key, journal, lock};
      }
      lock.release();
    }
    return null;
  }

  // --- The picture.
  const context = canvas.getContext('2d', {alpha: false});
  let image = null;
  let shownOnce = false;
  // Only the areas the game says changed are copied and put: a blink of the cursor is one cell.
  function present(rgba, width, height, changed) {
    if (!shownOnce) {
      shownOnce = true;
      performance.mark('jorkki-first-frame');  // what the start-up is measured to
    }
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      image = null;
      smoothWhenSmall();
    }
    let areas = changed;
    if (!image || !areas) {
      image = image || context.createImageData(width, height);
      areas = [{x: 0, y: 0, width, height}];
    }
    for (const {x, y, width: w, height: h} of areas) {
      const rows = rgba.subarray(y * width * 4, (y + h) * width * 4);
      image.data.set(rows, y * width * 4);
      context.putImageData(image, 0, 0, x, y, w, h);
    }
  }

  // Sharp pixels where the screen is at least as large as its picture, smoothed where smaller.
  const smoothWhenSmall = () => {
    const shownWidth = canvas.getBoundingClientRect().width * (window.devicePixelRatio || 1);
    canvas.classList.toggle('smooth', shownWidth + 0.5 < canvas.width);
  };
  new ResizeObserver(smoothWhenSmall).observe(canvas);
  window.addEventListener('resize', smoothWhenSmall);

  // --- The speaker: a square wave through Web Audio. A page may make sound only after a key or
  // a tap, so the audio starts with the first one; before that, and when muted, tones are left
  // out. The game keeps its own time, so its timing is the same with sound or without.
  const speaker = {
    audio: null,
    volume: null,
    queuedUntil: 0,
    sounding: new Set(),
    wake() {
      if (!this.audio) {
        const Audio = window.AudioContext || window.webkitAudioContext;
        if (!Audio) return;
        this.audio = new Audio();
        this.volume = this.audio.createGain();
        this.volume.gain.value = 0.08;
        this.volume.connect(this.audio.destination);
      }
      if (this.audio.state === 'suspended') this.audio.resume().catch(() => {});
    },
    tone(frequency, milliseconds) {
      const audio = this.audio;
      if (!audio || settings.muted || audio.state !== 'running') return;
      const start = Math.max(audio.currentTime, this.queuedUntil);
      const end = start + milliseconds / 1000;
      this.queuedUntil = end;
      if (!(frequency >= 20 && frequency <= 20000)) return;  // a rest
      const wave = audio.createOscillator();
      wave.type = 'square';
      wave.frequency.value = frequency;
      wave.connect(this.volume);
      wave.onended = () => this.sounding.delete(wave);
      this.sounding.add(wave);
      wave.start(start);
      wave.stop(end);
    },
    silence() {
      for (const wave of this.sounding) {
        wave.onended = null;
        wave.stop();
      }
      this.sounding.clear();
      this.queuedUntil = 0;
    },
  };

  // --- The line-by-line text, for a screen reader. Only the latest lines are kept.
  const transcript = $('transcript');
  function addText(lines) {
    for (const line of lines) {
      const row = document.createElement('div');
      row.textContent = line;
      transcript.append(row);
    }
    while (transcript.childElementCount > 200) transcript.firstElementChild.remove();
  }

  // --- The game. Each start makes a new instance; callbacks of an instance that is no longer
  // the current one (ended, replaced) change nothing.
  let current = null;  // {game, key, journal, lock, running}

  function saveJournal(run) {
    run.journal.updated = Date.now();
    storage.set(run.key, JSON.stringify(run.journal));
  }

  /// The language a game's arguments ask for ("--lang en"), 'fi' when they ask for none.
  function languageOf(args) {
    const at = args.indexOf('--lang');
    if (at >= 0 && at + 1 < args.length) return args[at + 1];
    const joined = args.find((a) => a.startsWith('--lang='));
    return joined ? joined.slice('--lang='.length) : 'fi';
  }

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

  /// A game whose language could not be loaded is played, and kept, in Finnish.
  function withoutLanguage(run) {
    run.journal.arguments = [];
    showNote(text('noLanguage'));
  }

  async function start(journal, lock, key) {
    const run = {game: null, key, journal, lock, running: true};
    current = run;
    $('again').hidden = true;
    transcript.replaceChildren();
    const mine = () => current === run;
    const host = {
      present: (rgba, width, height, changed) => mine() && present(rgba, width, height, changed),
      tone: (frequency, milliseconds) => mine() && speaker.tone(frequency, milliseconds),
      silence: () => mine() && speaker.silence(),
      text: (lines) => mine() && addText(lines),
      journal(entry) {
        if (!mine()) return;
        run.journal.entries.push(String(entry));
        saveJournal(run);
      },
      // The game could not play the journal back and started afresh: the old entries are set
      // aside, and the ones from now on make the journal.
      journalRejected(reason) {
        if (!mine()) return;
        console.warn('jorkki: the saved game was set aside:', reason);
        storage.set(SET_ASIDE_KEY, JSON.stringify(run.journal));
        run.journal.entries = [];
        saveJournal(run);
        showNote(text('setAside'));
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
      run.game = await createJorkki({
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
        setAside(key, JSON.stringify(journal));
        lock.release();
        newGame();
      } else {
        run.running = false;
        showNote(text('failed'));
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
      setAside(key, JSON.stringify(journal));
      lock.release();
      newGame();
      return;
    }
    journal.version = version;
    saveJournal(run);
  }

  function newGame() {
    const key = newJournalKey();
    const journal = {version: '', seed: randomWord(), arguments: gameArguments(), entries: []};
    if (typeof createJorkki.jorkkiJournalVersion === 'string') journal.version = createJorkki.jorkkiJournalVersion;
    claim(key).then((lock) => start(journal, lock || {release() {}}, key));
  }

  /// Takes over a game left unfinished: under this tab's own key, the old one removed.
  function resume({key: oldKey, journal, lock: oldLock}) {
    const key = newJournalKey();
    claim(key).then((lock) => {
      storage.set(key, JSON.stringify(journal));
      storage.remove(oldKey);
      oldLock.release();
      start(journal, lock || {release() {}}, key);
    });
  }

  function finish(run) {
    run.running = false;
    speaker.silence();
    storage.remove(run.key);  // an ended game has nothing to go on with
    run.lock.release();
    if (document.activeElement === typing) typing.blur();
    $('language').hidden = languages.length < 2;
    $('again').hidden = false;
  }

  function give(key) {
    if (!current || !current.running || !current.game) return;
    hideNote();
    current.game.jorkkiKey(key);
  }

  // --- Keys. Only the keys the game reads are taken from the browser; its own shortcuts (reload,
  // new tab, zoom, F12, Alt with a letter for its menus) keep working. Shift, Ctrl or Alt alone
  // end a pause as on the PC, so they go to the game too, but the browser keeps them.
  const NAMED_KEYS = new Set(['Enter', 'Backspace', 'Delete', 'Home', 'End', 'ArrowLeft', 'ArrowRight',
    'ArrowUp', 'ArrowDown', 'Insert', 'Escape', 'Pause', 'Cancel']);
  const CTRL_KEYS = new Set(['c', 'C', 'Pause', 'Cancel', 'ArrowLeft', 'ArrowRight', 'End']);
  // Keys that only end a pause: the game hears them, the browser keeps them.
  const SHARED_KEYS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'CapsLock', 'NumLock', 'ScrollLock',
    'PageUp', 'PageDown', 'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'F11', 'F12']);
  const isCharacter = (key) => [...key].length === 1;

  /// 'take' (the game's, kept from the browser), 'share' (the game's and the browser's), or null.
  function keyUse(e) {
    if (e.isComposing || e.metaKey) return null;
    if (SHARED_KEYS.has(e.key)) return 'share';
    if (e.ctrlKey && e.altKey) return isCharacter(e.key) ? 'take' : null;  // AltGr's characters
    if (e.altKey) return null;
    if (e.ctrlKey) return CTRL_KEYS.has(e.key) ? 'take' : null;
    return NAMED_KEYS.has(e.key) || isCharacter(e.key) ? 'take' : null;
  }

  const asKey = (e) => ({key: e.key, code: e.code, ctrlKey: e.ctrlKey, altKey: e.altKey, shiftKey: e.shiftKey,
    metaKey: e.metaKey, repeat: e.repeat});
  const plainKey = (key) => ({key, code: '', ctrlKey: false, altKey: false, shiftKey: false, metaKey: false, repeat: false});

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      $('stage').requestFullscreen().catch(() => {});
    }
  }

  document.addEventListener('keydown', (e) => {
    speaker.wake();
    if (e.key === 'Enter' && e.altKey && !e.ctrlKey && !e.metaKey) {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if (!current || !current.running) return;
    if (e.target instanceof HTMLButtonElement && (e.key === 'Enter' || e.key === ' ')) return;
    const use = keyUse(e);
    if (!use) return;
    if (use === 'take') e.preventDefault();
    give(asKey(e));
  });

  // The phone's keyboard writes into a field the page keeps out of sight; what it writes (often
  // whole composed words) is given to the game one character at a time. One blank always stays
  // in the field so that Backspace on an "empty" field still sends something.
  const KEEP = ' ';
  const resetTyping = () => {
    typing.value = KEEP;
    typing.setSelectionRange(KEEP.length, KEEP.length);
  };
  typing.addEventListener('beforeinput', (e) => {
    if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
      e.preventDefault();
      give(plainKey('Enter'));
    }
  });
  // While the phone's keyboard composes a word, the field shows the word so far and each input
  // changes it; the game gets what changed (Backspace for what the keyboard took back), and the
  // field is emptied only when the composition ends.
  let composed = [];
  const written = () => [...(typing.value.startsWith(KEEP) ? typing.value.slice(KEEP.length) : typing.value)];
  const giveText = (chars) => chars.forEach((ch) => give(plainKey(ch === '\n' ? 'Enter' : ch)));
  typing.addEventListener('input', (e) => {
    if (e.isComposing || e.inputType === 'insertCompositionText') {
      const now = written();
      let same = 0;
      while (same < composed.length && same < now.length && composed[same] === now[same]) ++same;
      for (let i = same; i < composed.length; ++i) give(plainKey('Backspace'));
      giveText(now.slice(same));
      composed = now;
      return;
    }
    if (e.inputType && e.inputType.startsWith('delete') && typing.value.length < KEEP.length) {
      give(plainKey('Backspace'));
    } else {
      giveText(written());
    }
    resetTyping();
  });
  typing.addEventListener('compositionend', () => {
    composed = [];
    resetTyping();
  });
  $('frame').addEventListener('click', () => {
    speaker.wake();
    if (!current || !current.running) return;
    resetTyping();
    typing.focus({preventScroll: true});
  });
  for (const button of $('keys').querySelectorAll('button')) {
    // pointerdown, kept from the browser, so that the field keeps the focus and the keyboard
    // stays up.
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      speaker.wake();
      give(plainKey(button.dataset.key));
    });
    button.addEventListener('click', (e) => {
      if (e.detail === 0) give(plainKey(button.dataset.key));  // from the keyboard
    });
  }

  // --- The controls.
  function showNote(message) {
    $('note').textContent = message;
    $('note').hidden = false;
  }
  function hideNote() {
    $('note').hidden = true;
  }
  function label() {
    document.documentElement.lang = settings.lang;
    document.title = text('title');
    $('again').textContent = text('again');
    $('mute').textContent = settings.muted ? text('soundOff') : text('soundOn');
    $('mute').setAttribute('aria-pressed', String(settings.muted));
    $('fullscreen').textContent = text('fullscreen');
    $('offer-text').textContent = text('offer');
    $('resume').textContent = text('resume');
    $('restart').textContent = text('restart');
    typing.setAttribute('aria-label', text('keyboard'));
    $('keys').setAttribute('aria-label', text('keys'));
    const arrows = text('arrows').split(' ');
    $('keys').querySelectorAll('[data-key^=Arrow]').forEach((b, i) => b.setAttribute('aria-label', arrows[i]));
    for (const b of $('language').querySelectorAll('button')) {
      b.setAttribute('aria-pressed', String(b.dataset.lang === settings.lang));
    }
  }
  const afterClick = (button, action) =>
    button.addEventListener('click', () => {
      speaker.wake();
      button.blur();  // the keys go to the game again, not to the button
      action();
    });
  afterClick($('mute'), () => {
    settings.muted = !settings.muted;
    if (settings.muted) speaker.silence();
    saveSettings();
    label();
  });
  afterClick($('fullscreen'), toggleFullscreen);
  afterClick($('again'), () => {
    hideNote();
    newGame();
  });
  for (const b of $('language').querySelectorAll('button')) {
    afterClick(b, () => {
      if (settings.lang === b.dataset.lang) return;
      settings.lang = b.dataset.lang;
      saveSettings();
      label();
      if (current && current.running) showNote(text('languageLater'));
    });
  }

  async function boot() {
    label();
    $('language').hidden = languages.length < 2;
    if (typeof WebAssembly !== 'object') return;  // the page says so already
    if (typeof createJorkki !== 'function') {
      showNote(text('failed'));
      return;
    }
    if (globalThis.jorkkiOffline && (await jorkkiOffline.takeUpdate())) return;  // a newer release kept
    const unfinished = await findUnfinished();
    if (!unfinished) {
      newGame();
      return;
    }
    const offer = $('offer');
    offer.hidden = false;
    $('resume').focus();
    const choose = (action) => () => {
      offer.hidden = true;
      action();
    };
    $('resume').onclick = choose(() => resume(unfinished));
    $('restart').onclick = choose(() => {
      storage.remove(unfinished.key);
      unfinished.lock.release();
      newGame();
    });
  }

  boot();
})();

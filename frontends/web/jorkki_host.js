// The page's side of the game's wait point and host calls (see HOST_API.md). The keys the
// page hands over wait here until the game takes them; a key wakes a game that waits.
mergeInto(LibraryManager.library, {
  jorkki_now__sig: 'd',
  jorkki_now: function() {
    return performance.now();
  },

  // Sleeps until a key arrives or `ms` pass (a negative `ms`: until a key). The game is
  // unwound meanwhile (Asyncify), so the browser runs on. The game looks at its keys before it
  // sleeps, so a key that wakes it is one given after that.
  jorkki_wait__sig: 'vd',
  jorkki_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      var timer = null;
      Module['jorkkiWake'] = function() {
        if (timer !== null) clearTimeout(timer);
        Module['jorkkiWake'] = null;
        try {
          wakeUp();
        } catch (fault) {  // what the game ran into after it woke (see pre.js)
          Module['jorkkiStopped']();
          throw fault;
        }
      };
      if (ms >= 0) timer = setTimeout(function() { Module['jorkkiWake'](); }, ms);
    });
  },

  jorkki_seed__sig: 'i',
  jorkki_seed: function() {
    return (Number(Module['jorkkiSeed']) || 0) >>> 0;
  },

  // The language the page asks for (jorkkiLanguage), copied into the program's memory; 0 when
  // it names none.
  jorkki_language__deps: ['malloc'],
  jorkki_language__sig: 'i',
  jorkki_language: function() {
    var language = Module['jorkkiLanguage'];
    if (language === undefined || language === null) return 0;
    var text = String(language);
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    if (!buffer) return 0;
    stringToUTF8(text, buffer, size);
    return buffer;
  },

  // The saved game (jorkkiJournal: {version, entries}), handed over a piece at a time so that
  // the program bounds it before it copies it: the number of entries, -1 for no saved game,
  // -2 for one that is not {version, entries}.
  jorkki_saved_count__sig: 'i',
  jorkki_saved_count: function() {
    var saved = Module['jorkkiJournal'];
    if (saved === undefined || saved === null) return -1;
    if (typeof saved !== 'object' || !Array.isArray(saved.entries)) return -2;
    return Math.min(saved.entries.length, 0x7fffffff);
  },

  // Its version, copied into the program's memory; 0 when it is not a string.
  jorkki_saved_version__deps: ['malloc'],
  jorkki_saved_version__sig: 'i',
  jorkki_saved_version: function() {
    var version = Module['jorkkiJournal'].version;
    if (typeof version !== 'string') return 0;
    var size = lengthBytesUTF8(version) + 1;
    var buffer = _malloc(size);
    if (!buffer) return 0;
    stringToUTF8(version, buffer, size);
    return buffer;
  },

  // The size of an entry in UTF-8 bytes, -1 when it is not a string; then its bytes (a NUL in
  // it included) into `buffer`, which holds `size` bytes: its own and one more.
  jorkki_saved_entry_size__sig: 'ii',
  jorkki_saved_entry_size: function(index) {
    var entry = Module['jorkkiJournal'].entries[index];
    return typeof entry === 'string' ? lengthBytesUTF8(entry) : -1;
  },
  jorkki_saved_entry__sig: 'viii',
  jorkki_saved_entry: function(index, buffer, size) {
    stringToUTF8(Module['jorkkiJournal'].entries[index], buffer, size);
  },

  // The size of the language pack the page fetched (an ArrayBuffer), -1 when it gave none;
  // then its bytes into `buffer`.
  jorkki_language_pack_size__sig: 'i',
  jorkki_language_pack_size: function() {
    var pack = Module['jorkkiLanguagePack'];
    return pack instanceof ArrayBuffer ? pack.byteLength : -1;
  },
  jorkki_language_pack__sig: 'vi',
  jorkki_language_pack: function(buffer) {
    HEAPU8.set(new Uint8Array(Module['jorkkiLanguagePack']), buffer);
  },

  jorkki_language_rejected__sig: 'vi',
  jorkki_language_rejected: function(reason) {
    var host = Module['jorkkiHost'];
    if (host && host.languageRejected) host.languageRejected(UTF8ToString(reason));
  },

  // The whole picture, and the areas of it that changed (`count` of them, four numbers each
  // at `areas`: x, y, width, height).
  jorkki_present__sig: 'viiiii',
  jorkki_present: function(rgba, width, height, areas, count) {
    var host = Module['jorkkiHost'];
    if (!host || !host.present) return;
    var changed = [];
    for (var i = 0; i < count; ++i) {
      var at = (areas >> 2) + i * 4;
      changed.push(
          {x: HEAP32[at], y: HEAP32[at + 1], width: HEAP32[at + 2], height: HEAP32[at + 3]});
    }
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    host.present(pixels, width, height, changed);
  },

  jorkki_tone__sig: 'vid',
  jorkki_tone: function(frequency, ms) {
    var host = Module['jorkkiHost'];
    if (host && host.tone) host.tone(frequency, ms);
  },

  jorkki_silence__sig: 'v',
  jorkki_silence: function() {
    var host = Module['jorkkiHost'];
    if (host && host.silence) host.silence();
  },

  // The lines, and how they stand to the screen by name: 'screen', 'more' or 'aside'.
  jorkki_text__sig: 'vii',
  jorkki_text: function(lines, part) {
    var host = Module['jorkkiHost'];
    if (host && host.text) host.text(UTF8ToString(lines).split('\n'), UTF8ToString(part));
  },

  // What the game waits for, by name: 'key', 'line' or 'time'.
  jorkki_waiting__sig: 'vi',
  jorkki_waiting: function(what) {
    var host = Module['jorkkiHost'];
    if (host && host.waiting) host.waiting(UTF8ToString(what));
  },

  jorkki_journal_entry__sig: 'vi',
  jorkki_journal_entry: function(entry) {
    var host = Module['jorkkiHost'];
    if (host && host.journal) host.journal(UTF8ToString(entry));
  },

  jorkki_journal_rejected__sig: 'vi',
  jorkki_journal_rejected: function(reason) {
    var host = Module['jorkkiHost'];
    if (host && host.journalRejected) host.journalRejected(UTF8ToString(reason));
  },

  jorkki_ended__sig: 'vi',
  jorkki_ended: function(status) {
    Module['jorkkiEnded'] = true;
    var host = Module['jorkkiHost'];
    if (host && host.ended) host.ended(status);
  },
});

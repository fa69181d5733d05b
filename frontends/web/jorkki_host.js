// The page's side of the game's wait point and host calls (see HOST_API.md). The keys the
// page hands over wait here until the game takes them; a key wakes a game that waits.
mergeInto(LibraryManager.library, {
  jorkki_now__sig: 'd',
  jorkki_now: function() {
    return performance.now();
  },

  // Sleeps until a key arrives or `ms` pass (a negative `ms`: until a key). The game is
  // unwound meanwhile (Asyncify), so the browser runs on.
  jorkki_wait__sig: 'vd',
  jorkki_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      if (Module['jorkkiKeys'].length > 0) {
        wakeUp();
        return;
      }
      var timer = null;
      Module['jorkkiWake'] = function() {
        if (timer !== null) clearTimeout(timer);
        Module['jorkkiWake'] = null;
        wakeUp();
      };
      if (ms >= 0) timer = setTimeout(function() { Module['jorkkiWake'](); }, ms);
    });
  },

  // The next key: its DOM name into `buffer` and its modifiers as the result (bit 0 Ctrl,
  // 1 Alt, 2 Shift, 3 Meta, 4 repeat, 8 a key was there).
  jorkki_next_key__sig: 'iii',
  jorkki_next_key: function(buffer, size) {
    var down = Module['jorkkiKeys'].shift();
    if (!down) return 0;
    stringToUTF8(down.key, buffer, size);
    return 0x100 | (down.ctrl ? 1 : 0) | (down.alt ? 2 : 0) | (down.shift ? 4 : 0) |
        (down.meta ? 8 : 0) | (down.repeat ? 16 : 0);
  },

  jorkki_seed__sig: 'i',
  jorkki_seed: function() {
    return (Number(Module['jorkkiSeed']) || 0) >>> 0;
  },

  // The journal to play back, its entries one a line (an entry holds no line break).
  jorkki_journal__deps: ['malloc'],
  jorkki_journal__sig: 'i',
  jorkki_journal: function() {
    var entries = Module['jorkkiJournal'];
    var text = Array.isArray(entries) ? entries.map(String).join('\n') : '';
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  },

  // The language pack the page fetched (an ArrayBuffer), copied into the program's memory, its
  // size in `size`; 0 when the page gave none.
  jorkki_language_pack__deps: ['malloc'],
  jorkki_language_pack__sig: 'ii',
  jorkki_language_pack: function(size) {
    var pack = Module['jorkkiLanguagePack'];
    if (!(pack instanceof ArrayBuffer)) return 0;
    var bytes = new Uint8Array(pack);
    var buffer = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, buffer);
    HEAP32[size >> 2] = bytes.length;
    return buffer;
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

  jorkki_text__sig: 'vi',
  jorkki_text: function(lines) {
    var host = Module['jorkkiHost'];
    if (host && host.text) host.text(UTF8ToString(lines).split('\n'));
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
    var host = Module['jorkkiHost'];
    if (host && host.ended) host.ended(status);
  },
});

// The saved games: each tab keeps its game's journal under a key of its own and holds that
// key's lock while it lives, so two tabs never write one journal. A journal whose lock nobody
// holds was left by a tab that has gone (closed, reloaded); a new tab may take it over: it
// copies it to a key of its own and removes the old one. Without Web Locks (a page not served
// securely) a journal still open in another tab may be offered too, but taking it over copies
// it, so neither tab spoils the other.

export const JOURNAL_PREFIX = 'jorkki.journal.';
// A saved game that could not be played back is kept under a key of its own, never offered
// again and never deleted by the page.
export const SET_ASIDE_PREFIX = 'jorkki.set-aside.';

const NO_LOCK = {release() {}};

/// A journal as stored ({version, seed, language, entries, updated}), or null where it cannot be
/// read. Whether it is this build's game is for the game to say.
export function parseJournal(raw) {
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
    (journal.language === undefined || typeof journal.language === 'string');
  if (!fine) return null;
  journal.language ??= 'fi';
  return journal;
}

/// The saved games in `storage` (see storage.js), with `locks` (navigator.locks or undefined).
export function createSaves({storage, locks, randomWord, now = Date.now}) {
  const uniqueName = () => now().toString(36) + '-' + randomWord().toString(36);
  const newKey = () => JOURNAL_PREFIX + uniqueName();

  /// Resolves to a handle with release() while this tab holds the lock, or null when another
  /// tab holds it.
  function claim(key) {
    if (!locks) return Promise.resolve(NO_LOCK);
    return new Promise((resolve) => {
      locks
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

  const updated = (raw) => {
    try {
      return JSON.parse(raw).updated || 0;
    } catch {
      return 0;
    }
  };

  return {
    newKey,
    claim,
    /// Stores the journal under `key`, stamped with the time.
    save(key, journal) {
      journal.updated = now();
      storage.set(key, JSON.stringify(journal));
    },
    remove: (key) => storage.remove(key),
    /// Keeps `raw`, stored under `key`, aside: out of the games offered. Where storage is too
    /// full for it, it stays under `key` (kept, if offered again) and the answer is false.
    setAside(key, raw) {
      storage.remove(key);  // first, so that its room is there for its copy
      if (storage.set(SET_ASIDE_PREFIX + uniqueName(), raw)) return true;
      storage.set(key, raw);
      return false;
    },
    /// The newest unfinished game no living tab holds, with its lock held, or null. A journal
    /// that cannot be read is set aside (`onSetAside` is told), an empty one removed.
    async findUnfinished(onSetAside) {
      const found = storage
        .keys(JOURNAL_PREFIX)
        .map((key) => ({key, raw: storage.get(key)}))
        .filter((j) => j.raw !== null)
        .sort((a, b) => updated(b.raw) - updated(a.raw));
      for (const {key, raw} of found) {
        const lock = await claim(key);
        if (!lock) continue;
        const journal = parseJournal(raw);
        if (!journal) {
          this.setAside(key, raw);
          onSetAside();
        } else if (journal.entries.length === 0) {
          storage.remove(key);
        } else {
          return {key, journal, lock};
        }
        lock.release();
      }
      return null;
    },
    /// Takes a claimed game over under a key of this tab's own, the old one removed; resolves to
    /// {key, lock}.
    async takeOver({key: oldKey, journal, lock: oldLock}) {
      const key = newKey();
      const lock = (await claim(key)) || NO_LOCK;
      storage.set(key, JSON.stringify(journal));
      storage.remove(oldKey);
      oldLock.release();
      return {key, lock};
    },
    /// A key and its lock for a new game.
    async fresh() {
      const key = newKey();
      return {key, lock: (await claim(key)) || NO_LOCK};
    },
  };
}

// The browser's local storage, for the settings and the journals. A browser may refuse storage
// altogether (a private window, a full quota): then nothing is kept, and the game is played
// without a journal.

/// Storage over `backing` (a Storage, such as localStorage) that never throws.
export function safeStorage(backing) {
  const attempt = (action, otherwise) => {
    try {
      return action();
    } catch {
      return otherwise;
    }
  };
  return {
    get: (key) => attempt(() => backing.getItem(key), null),
    /// Whether `value` was stored (a full quota refuses it).
    set: (key, value) => attempt(() => (backing.setItem(key, value), true), false),
    remove: (key) => attempt(() => backing.removeItem(key)),
    keys: (prefix) => attempt(() => Object.keys(backing).filter((k) => k.startsWith(prefix)), []),
  };
}

export function browserStorage() {
  try {
    return safeStorage(globalThis.localStorage);
  } catch {
    return safeStorage(null);  // even reading localStorage may throw where storage is denied
  }
}

// The keys the page gives the game: from the keyboard, the key row and the phone's keyboard.

// Only the keys the game reads are taken from the browser; its own shortcuts (reload, new tab,
// zoom, F12, Alt with a letter for its menus) keep working. Shift, Ctrl or Alt alone end a pause
// as on the PC, so they go to the game too, but the browser keeps them.
const NAMED_KEYS = new Set(['Enter', 'Backspace', 'Delete', 'Home', 'End', 'ArrowLeft', 'ArrowRight',
  'ArrowUp', 'ArrowDown', 'Insert', 'Escape', 'Pause', 'Cancel']);
const CTRL_KEYS = new Set(['c', 'C', 'Pause', 'Cancel', 'ArrowLeft', 'ArrowRight', 'End']);
// Keys that only end a pause: the game hears them, the browser keeps them.
const SHARED_KEYS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'CapsLock', 'NumLock', 'ScrollLock',
  'PageUp', 'PageDown', 'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'F11', 'F12']);
const isCharacter = (key) => [...key].length === 1;

/// 'take' (the game's, kept from the browser), 'share' (the game's and the browser's), or null.
export function keyUse(e) {
  if (e.isComposing || e.metaKey) return null;
  if (SHARED_KEYS.has(e.key)) return 'share';
  if (e.ctrlKey && e.altKey) return isCharacter(e.key) ? 'take' : null;  // AltGr's characters
  if (e.altKey) return null;
  if (e.ctrlKey) return CTRL_KEYS.has(e.key) ? 'take' : null;
  return NAMED_KEYS.has(e.key) || isCharacter(e.key) ? 'take' : null;
}

export const asKey = (e) => ({key: e.key, code: e.code, ctrlKey: e.ctrlKey, altKey: e.altKey, shiftKey: e.shiftKey,
  metaKey: e.metaKey, repeat: e.repeat});
export const plainKey = (key) => ({key, code: '', ctrlKey: false, altKey: false, shiftKey: false, metaKey: false,
  repeat: false});

/// Alt+Enter switches the full screen, as in the window; it is no key of the game's.
export const isFullscreenSwitch = (e) => e.key === 'Enter' && e.altKey && !e.ctrlKey && !e.metaKey;

// The phone's keyboard writes into a field the page keeps out of sight; what it writes (often
// whole composed words) is given to the game one character at a time. One blank always stays
// in the field so that Backspace on an "empty" field still sends something.
export const KEEP = ' ';

/// What the field holds beyond the blank kept in it, as characters.
export const written = (value) => [...(value.startsWith(KEEP) ? value.slice(KEEP.length) : value)];

/// The keys that turn the characters `before` into `now`: Backspace for each one taken back
/// from where the two part, then what is new (a line break is Enter).
export function keysBetween(before, now) {
  let same = 0;
  while (same < before.length && same < now.length && before[same] === now[same]) ++same;
  return [
    ...Array(before.length - same).fill('Backspace'),
    ...now.slice(same).map((ch) => (ch === '\n' ? 'Enter' : ch)),
  ];
}

// The keys the page gives the game: from the keyboard, the key row and the phone's keyboard.

// Which keys are the game's is the game's to say: each keydown goes to it, and its answer tells
// whether the browser keeps it too ('share': Shift alone, F5), loses it ('take') or is left
// alone with it (''). Two kinds never reach it: a key that belongs to a word the phone's
// keyboard composes (its field's input events carry the word), and the keys that work a
// control, such as a button, that has the focus.

/// A keydown that is part of a composed word.
export const isComposing = (e) => e.isComposing || e.key === 'Process';

/// A keydown that works the control it was pressed on (Tab moves on from it).
export const worksControl = (e, gameFields) =>
  ['Enter', ' ', 'Tab'].includes(e.key) && e.target instanceof HTMLElement &&
  e.target.matches('button, a, select, textarea, input') && !gameFields.includes(e.target);

export const asKey = (e) => ({key: e.key, code: e.code, ctrlKey: e.ctrlKey, altKey: e.altKey, shiftKey: e.shiftKey,
  metaKey: e.metaKey, repeat: e.repeat});
export const plainKey = (key) => ({key, code: '', ctrlKey: false, altKey: false, shiftKey: false, metaKey: false,
  repeat: false});

/// F6 (or Shift+F6) moves the focus from the game to the page's controls and back: the game keeps
/// Tab as its own, so this is the keyboard's way out of it, as F6 moves between a window's parts.
export const isControlsSwitch = (e) => e.key === 'F6' && !e.ctrlKey && !e.altKey && !e.metaKey;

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

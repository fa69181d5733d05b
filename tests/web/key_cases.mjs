// The keys the tests press, each with the game's answer for it: 'take' (the game's alone: the
// page keeps it from the browser), 'share' (the game hears it and the browser acts on it too)
// or '' (left to the browser). The module's test holds the game's key table to them; the page's
// test, that the page gives the game and keeps from the browser each as the game says.
export const KEY_CASES = [
  ['a', {}, 'take'], ['ä', {}, 'take'], ['Ö', {shiftKey: true}, 'take'], [' ', {}, 'take'],
  ['Enter', {}, 'take'], ['Backspace', {}, 'take'], ['Delete', {}, 'take'], ['Home', {}, 'take'],
  ['End', {}, 'take'], ['ArrowLeft', {}, 'take'], ['Insert', {}, 'take'], ['Escape', {}, 'take'],
  ['Tab', {}, 'take'],  // the line editor's blanks up to the next multiple of 8
  ['Tab', {shiftKey: true}, 'take'],
  ['c', {ctrlKey: true}, 'take'],  // Break
  ['ArrowLeft', {ctrlKey: true}, 'take'],  // a word to the left
  ['@', {ctrlKey: true, altKey: true}, 'take'],  // AltGr+2 on a Finnish keyboard
  ['Shift', {shiftKey: true}, 'share'],  // ends a pause, but stays the browser's too
  ['Control', {ctrlKey: true}, 'share'],
  ['F5', {}, 'share'],  // ends a pause, and still reloads
  ['F12', {}, 'share'], ['PageDown', {}, 'share'],
  ['r', {ctrlKey: true}, ''],  // reload
  ['t', {ctrlKey: true}, ''],  // new tab
  ['+', {ctrlKey: true}, ''],  // zoom
  ['d', {altKey: true}, ''],  // the browser's menus
  ['F5', {metaKey: true}, ''], ['v', {metaKey: true}, ''], ['Meta', {metaKey: true}, ''],  // the computer's own
  ['PrintScreen', {}, ''], ['ContextMenu', {}, ''], ['Dead', {}, ''], ['Unidentified', {}, ''],
  ['a', {isComposing: true}, ''],  // an input method's
];

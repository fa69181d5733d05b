// The reading panel: what the current screen says, in a readable font under the picture (or
// beside it), with each numbered choice as a button to tap, one "Jatka ▶" at a screen that
// waits for a key, and the field the phone's keyboard types into at a question that takes a
// word. Its text is the line-by-line text a screen reader gets: the lines told since the
// current screen started make the screen shown; what the game tells aside for a reader
// ("[Paina Enteriä]") is not on it.
import {readScreen} from './reading.js';

const MOST_LINES = 200;

/// `elements`: {panel, reading, answer, typing, frame}; `give(keyName)` types one key as the
/// keyboard would; `text(name)` a word of the page's.
export function createPanel({elements, give, text}) {
  const {panel, reading, answer, typing, frame} = elements;
  let lines = [];
  let fresh = true;  // a key was given: the wait it ended is over, the next has not told yet
  let awaiting = null;  // what the game waits for: 'key', 'line' or 'time' (null: not told)

  const button = (label, className, keys) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.className = className;
    b.textContent = label;
    b.addEventListener('click', () => {
      b.blur();  // the keys go to the game again, not to the button
      keys.forEach(give);
    });
    return b;
  };

  /// The field for the phone's keyboard: in the panel, with the focus, at a question that takes
  /// a word; out of sight on the screen otherwise, and while the panel is not shown (a tap on
  /// the screen brings it up then).
  function placeField(asked) {
    const inPanel = asked && getComputedStyle(panel).display !== 'none';
    const home = inPanel ? answer : frame;
    typing.classList.toggle('asked', inPanel);
    if (typing.parentElement !== home) home.append(typing);
    if (inPanel) typing.focus({preventScroll: true});
  }

  function show() {
    const screen = readScreen(lines, awaiting);
    reading.replaceChildren(...screen.lines.map((line) => {
      const row = document.createElement('div');
      row.textContent = line || ' ';
      if (line === screen.prompt) row.className = 'prompt';
      return row;
    }));
    // The panel, not its text, is what scrolls: each screen is read from its top line.
    panel.scrollTop = 0;
    const buttons = screen.waitsForKey
      ? [button(`${text('resume')} ▶`, 'go-on', ['Shift'])]  // ends the wait and types nothing
      : screen.choices.map((c) => button(c.label, 'choice', [...c.answer, 'Enter']));
    answer.replaceChildren(...buttons);
    placeField(screen.asksWord);
  }

  return {
    /// Lines the game told, and how they stand to the screen: 'screen' (a new one starts with
    /// them), 'more' or 'aside'.
    told(newLines, part) {
      if (part === 'screen') lines = [];
      if (part !== 'aside') lines = [...lines, ...newLines].slice(-MOST_LINES);
      fresh = false;
      show();
    },
    /// What the game waits for from now on; told before that wait's lines.
    waiting(what) {
      awaiting = what;
      if (!fresh) show();  // the lines shown are this wait's: only what it offers changes
    },
    keyGiven() {
      fresh = true;
    },
    /// A new game: nothing told yet.
    clear() {
      lines = [];
      fresh = true;
      awaiting = null;
      show();
    },
    /// The end of the game: its last screen stays, with nothing to answer.
    ended() {
      answer.replaceChildren();
      placeField(false);
    },
    /// The page's language or the panel's showing changed.
    relabel: show,
  };
}

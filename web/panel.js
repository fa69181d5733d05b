// The reading panel: what the current screen says, in a readable font under the picture (or
// beside it), with each numbered choice as a button to tap, one "Jatka ▶" at a screen that
// waits for a key, one "Ohita ▶" while an animation plays, the field the phone's keyboard
// types into at a question that takes a word, and what is typed at the prompt. Its text is the line-by-line text a screen reader gets: the lines told since the
// current screen started make the screen shown; what the game tells aside for a reader
// ("Paina Enteriä.") is not on it.
import {readScreen, drawsColumns} from './reading.js';

const MOST_LINES = 200;
const touchScreen = matchMedia('(pointer: coarse)');

/// `elements`: {panel, told (what scrolls), reading, answer, typing, frame}; `give(keyName)`
/// types one key as the keyboard would; `text(name)` a word of the page's; `backToTheGame(event)`
/// hands the keys back to the game after one of the panel's buttons.
export function createPanel({elements, give, text, backToTheGame}) {
  const {panel, told, reading, answer, typing, frame} = elements;
  let lines = [];
  let fresh = true;  // a key was given: the wait it ended is over, the next has not told yet
  let awaiting = null;  // what the game waits for: 'key', 'line', 'time', 'animation' (null: not told)
  let typed = '';  // what the player typed at the question shown, since its prompt
  let started = false;  // the game under way has told something

  const button = (label, className, keys) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.className = className;
    b.textContent = label;
    b.addEventListener('click', (event) => {
      keys.forEach(give);
      backToTheGame(event);
    });
    return b;
  };

  /// The field for the phone's keyboard: in the panel, with the focus, at a question that takes
  /// a word; out of sight on the screen otherwise, and while the panel is not shown (a tap on
  /// the screen brings it up then). Moved, it keeps the focus it had, but on a touch screen,
  /// where the keyboard goes down once no word is asked.
  function placeField(asked, focused) {
    const inPanel = asked && getComputedStyle(panel).display !== 'none';
    const home = inPanel ? answer : frame;
    typing.classList.toggle('asked', inPanel);
    document.documentElement.classList.toggle('asking', inPanel);  // the key row under the field
    if (typing.parentElement !== home) home.append(typing);
    if (inPanel || (focused && !touchScreen.matches)) typing.focus({preventScroll: true});
  }

  const row = (line, prompt) => {
    const div = document.createElement('div');
    div.textContent = line || ' ';
    if (line === prompt) {
      div.className = 'prompt';
      const answered = document.createElement('span');
      answered.className = 'typed';
      answered.textContent = typed;
      div.append(answered);
    } else if (drawsColumns(line)) {
      div.className = 'columns';
    }
    return div;
  };

  function show() {
    const focused = document.activeElement === typing;  // the field may be among the answers
    const screen = readScreen(lines, awaiting);
    const showText = (shown) => reading.replaceChildren(...shown.map((line) => row(line, screen.prompt)));
    // Till the game tells its first words (its program still on the way), the game's name.
    showText(lines.length || started ? screen.spare : [text('title')]);
    // Each screen is read from its top line; the answers under it stay where they are.
    told.scrollTop = 0;
    // "Jatka ▶" ends the wait and types nothing; "Ohita ▶" ends the animation as a key does.
    const buttons = screen.waitsForKey ? [button(`${text('resume')} ▶`, 'go-on', ['Shift'])]
      : awaiting === 'animation' ? [button(`${text('skip')} ▶`, 'go-on skip', ['Shift'])]
      : screen.choices.map((c) => button(c.label, 'choice', [...c.answer, 'Enter']));
    answer.replaceChildren(...buttons);
    answer.className = '';
    placeField(screen.asksWord, focused);
    if (screen.choices.length > 2 && getComputedStyle(panel).display !== 'none') fitChoices(screen, showText);
  }

  /// The choices, each a button with its words, one a row; two a row where one a row would
  /// leave the words above them less than three lines and two a row keeps each in two lines of
  /// its own; else (a small phone, a long question) the choices stay in the words and their
  /// buttons are their numbers, side by side.
  function fitChoices(screen, showText) {
    const lineHeight = parseFloat(getComputedStyle(reading).lineHeight);
    const roomy = () => told.clientHeight >= 3 * lineHeight;
    if (roomy()) return;
    answer.className = 'two';
    const buttonLines = parseFloat(getComputedStyle(answer.firstElementChild).lineHeight);
    const short = [...answer.children].every((b) => b.offsetHeight <= 2 * buttonLines + 16);
    if (short && roomy()) return;
    answer.className = 'numbers';
    screen.choices.forEach((c, i) => {
      answer.children[i].textContent = c.answer;
      answer.children[i].setAttribute('aria-label', c.label);
    });
    showText(screen.lines);
  }

  return {
    /// Lines the game told, and how they stand to the screen: 'screen' (a new one starts with
    /// them), 'more' or 'aside'.
    told(newLines, part) {
      if (part === 'screen') lines = [];
      if (part !== 'aside') typed = '';
      started = true;
      if (part !== 'aside') lines = [...lines, ...newLines].slice(-MOST_LINES);
      fresh = false;
      show();
    },
    /// What the game waits for from now on; told before that wait's lines.
    waiting(what) {
      awaiting = what;
      typed = '';
      if (!fresh) show();  // the lines shown are this wait's: only what it offers changes
    },
    /// A key the game took (its name), which at a question adds to what is typed at its prompt.
    keyGiven(key) {
      fresh = true;
      if (awaiting !== 'line') return;
      if (key === 'Enter') typed = '';
      else if (key === 'Backspace') typed = [...typed].slice(0, -1).join('');
      else if ([...key].length === 1) typed += key;
      else return;
      const shown = reading.querySelector('.prompt .typed');
      if (shown) shown.textContent = typed;
    },
    /// A new game: nothing told yet.
    clear() {
      lines = [];
      started = false;
      fresh = true;
      awaiting = null;
      show();
    },
    /// The end of the game: its last screen stays, with nothing to answer.
    ended() {
      const focused = document.activeElement === typing;
      answer.replaceChildren();
      placeField(false, focused);
    },
    /// The page's language, the panel's showing or its size changed.
    relabel: show,
  };
}

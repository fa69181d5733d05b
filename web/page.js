// The game's page: starts the compiled game, shows its pictures on the canvas, gives it the keys
// it reads (from the keyboard, the phone's keyboard or the key row), plays its tones, keeps its
// journal so that a closed tab can go on where it stopped, and offers a new game at the end.
import {browserStorage} from './storage.js';
import {createSaves} from './saves.js';
import {asKey, plainKey, isFullscreenSwitch, isControlsSwitch, isComposing, worksControl, KEEP, written, keysBetween} from './keys.js';
import {createScreen} from './screen.js';
import {createSpeaker} from './speaker.js';
import {createGames} from './lifecycle.js';
import {createPanel} from './panel.js';
import {textIn, languages} from './texts.js';
import {takeUpdate} from './offline.js';
import {createLiveRegion} from './live_region.js';

const $ = (id) => document.getElementById(id);
const canvas = $('screen');
const typing = $('typing');
const transcript = $('transcript');
const region = createLiveRegion(transcript);
const storage = browserStorage();
const randomWord = () => crypto.getRandomValues(new Uint32Array(1))[0];

const SETTINGS_KEY = 'jorkki.settings';
const settings = (() => {
  try {
    const saved = JSON.parse(storage.get(SETTINGS_KEY) || '{}');
    return {muted: saved.muted === true, lang: typeof saved.lang === 'string' ? saved.lang : 'fi',
      reading: typeof saved.reading === 'boolean' ? saved.reading : null};
  } catch {
    return {muted: false, lang: 'fi', reading: null};
  }
})();
const saveSettings = () => storage.set(SETTINGS_KEY, JSON.stringify(settings));
if (!languages.includes(settings.lang)) settings.lang = 'fi';
const text = (name) => textIn(settings.lang, name);

const speaker = createSpeaker(() => settings.muted);
const panel = createPanel({
  elements: {panel: $('panel'), told: $('told'), reading: $('reading'), answer: $('answer'), typing, frame: $('frame')},
  give: (name) => give(plainKey(name)),
  // The panel is a view of the game: its words are in the game's language.
  text: (name) => textIn(games.language(), name),
  backToTheGame: (event) => backToTheGame(event),
});
const saves = createSaves({storage, locks: navigator.locks, randomWord});

function showNote(message) {
  $('note').textContent = message;
  $('note').hidden = false;
}
const hideNote = () => {
  $('note').hidden = true;
};

// The reading panel shows itself where the picture's letters are too small to read (a touch
// screen, a narrow window); elsewhere the switch "Teksti" shows it, and the page remembers.
// On touch the controls under the screen stand at the end of the panel's words, where they
// take none of the room the answers need.
const smallScreen = matchMedia('(pointer: coarse), (max-width: 639px)');
const touch = matchMedia('(pointer: coarse)');
const reading = () => settings.reading ?? smallScreen.matches;
function showReading() {
  document.documentElement.classList.toggle('reading', reading());
  if (reading() && touch.matches) $('told').append($('bar'));
  else $('stage').insertBefore($('bar'), $('note'));
  $('reading-switch').setAttribute('aria-pressed', String(reading()));
  panel.relabel();
}
smallScreen.addEventListener('change', showReading);
window.addEventListener('resize', () => panel.relabel());  // the answers fitted again
touch.addEventListener('change', showReading);

// The line-by-line text, for a screen reader and the reading panel: `part` says how the lines
// stand to the screen ('screen' begins one, 'more' goes on with it, 'aside' is on none).
function addText(lines, part) {
  panel.told(lines, part);
  region.tell(lines, part);
}

const games = createGames({
  saves,
  randomWord,
  language: () => settings.lang,
  page: {
    screen: createScreen(canvas),
    speaker,
    addText,
    waiting: (what) => panel.waiting(what),
    note(name) {
      label();  // the game's language may have changed with it (a pack that did not load)
      showNote(text(name));
    },
    started() {
      $('again').hidden = true;
      region.clear();
      panel.clear();
      label();  // the page is in the new game's language
    },
    ended() {
      panel.ended();
      offerAgain('again');
      region.tell([text('ended')], 'screen', settings.lang);  // in the words of the button it names
    },
    failed() {
      showNote(text('failed'));
      offerAgain('retry');
    },
    // The game's language could not be had: another try, or a new game in Finnish.
    languageFailed({retry, inFinnish}) {
      offerChoice('noLanguage', ['retry', retry], ['finnishGame', inFinnish]);
    },
  },
});

/// The end of a game, or a start that failed: the last screen stays, with a button for a new
/// game ("again") or another try ("retry"). On a touch screen the keyboard goes down.
function offerAgain(name) {
  if (document.activeElement === typing && touch.matches) typing.blur();
  $('again').textContent = text(name);
  $('again').dataset.text = name;
  $('again').hidden = false;
}

/// Gives a key to the game under way; the game's answer ('take', 'share' or '').
function give(key) {
  if (!games.running()) return '';
  const use = games.give(key);
  if (use) {
    hideNote();
    panel.keyGiven(key.key);
  }
  return use;
}

/// After any of the page's controls the keys go to the game again: the focus goes to its field,
/// where a screen reader types (on the page's body it browses, and 1 to 6 jump between
/// headings). A tap on a touch screen leaves the field alone, so that the phone's keyboard
/// comes up only where a word is asked.
function backToTheGame(event) {
  if (event?.pointerType === 'touch') {
    if (document.activeElement !== typing) document.activeElement?.blur();
    return;
  }
  resetTyping();
  typing.focus({preventScroll: true});
}

// --- Keys.
function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else if (document.documentElement.requestFullscreen) {
    $('stage').requestFullscreen().catch(() => {});
  }
}

// Every input the page takes may start the sound: whichever the browser counts as a gesture.
for (const type of ['keydown', 'keyup', 'pointerdown', 'pointerup', 'touchend', 'click']) {
  window.addEventListener(type, () => speaker.wake(), {capture: true, passive: true});
}

// F6 leaves the game for the page's controls (the first one shown under the screen), and
// comes back from any of them; Tab and Shift+Tab move among the controls meanwhile.
const inControls = () => $('stage').contains(document.activeElement) &&
  document.activeElement.matches('button, a, input:not(#typing)');
function switchFocus() {
  if (inControls()) {
    backToTheGame();
    return;
  }
  const first = [...$('bar').querySelectorAll('button')].find((b) => b.offsetParent !== null);
  first?.focus();
}

document.addEventListener('keydown', (e) => {
  if (isFullscreenSwitch(e)) {
    e.preventDefault();
    if (!e.repeat) toggleFullscreen();
    return;
  }
  if (isControlsSwitch(e)) {
    e.preventDefault();
    if (!e.repeat) switchFocus();
    return;
  }
  if (!games.running() || isComposing(e) || worksControl(e, [typing])) return;
  if (give(asKey(e)) === 'take') e.preventDefault();
});

const resetTyping = () => {
  typing.value = KEEP;
  typing.setSelectionRange(KEEP.length, KEEP.length);
};
const giveKeys = (keys) => keys.forEach((key) => give(plainKey(key)));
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
typing.addEventListener('input', (e) => {
  if (e.isComposing || e.inputType === 'insertCompositionText') {
    const now = written(typing.value);
    giveKeys(keysBetween(composed, now));
    composed = now;
    return;
  }
  if (e.inputType && e.inputType.startsWith('delete') && typing.value.length < KEEP.length) {
    give(plainKey('Backspace'));
  } else {
    giveKeys(keysBetween([], written(typing.value)));
  }
  resetTyping();
});
typing.addEventListener('compositionend', () => {
  composed = [];
  resetTyping();
});
$('frame').addEventListener('click', () => {
  if (!games.running()) return;
  resetTyping();
  typing.focus({preventScroll: true});
});
for (const button of $('keys').querySelectorAll('button')) {
  // pointerdown, kept from the browser, so that the field keeps the focus and the keyboard
  // stays up.
  button.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    give(plainKey(button.dataset.key));
  });
  button.addEventListener('click', (e) => {
    if (e.detail !== 0) return;
    give(plainKey(button.dataset.key));  // from the keyboard
    backToTheGame(e);
  });
}

// --- The controls.
/// The page's words in the language chosen; the page itself, the screen's text and the field
/// typed into in the language of the game under way, which a choice changes only from the
/// next game on: a screen reader speaks each in its own.
function label() {
  const game = games.language();
  document.documentElement.lang = game;
  transcript.lang = game;
  for (const id of ['bar', 'note', 'offer', 'keys']) $(id).lang = settings.lang;
  document.title = text('title');
  $('again').textContent = text($('again').dataset.text || 'again');
  // The switch's label says its state; it has no pressed state besides, to contradict it.
  $('mute').textContent = settings.muted ? text('soundOff') : text('soundOn');
  $('fullscreen').textContent = text('fullscreen');
  $('reading-switch').textContent = text('readingSwitch');
  $('way-out').textContent = text('wayOut');
  panel.relabel();
  for (const [id, name] of [['offer-text', 'offer'], ['resume', 'resume'], ['restart', 'restart']]) {
    $(id).textContent = text($(id).dataset.text || name);
  }
  typing.setAttribute('aria-label', textIn(game, 'keyboard'));
  transcript.setAttribute('aria-label', textIn(game, 'reading'));
  $('keys').setAttribute('aria-label', text('keys'));
  for (const b of $('keys').querySelectorAll('[data-key^=Arrow]')) {
    b.setAttribute('aria-label', text(b.dataset.key.slice('Arrow'.length).toLowerCase()));
  }
  for (const b of $('language').querySelectorAll('button')) {
    b.setAttribute('aria-pressed', String(b.dataset.lang === settings.lang));
  }
}
const afterClick = (button, action) =>
  button.addEventListener('click', (event) => {
    action();
    backToTheGame(event);
  });
afterClick($('mute'), () => {
  settings.muted = !settings.muted;
  if (settings.muted) speaker.silence();
  saveSettings();
  label();
});
afterClick($('fullscreen'), toggleFullscreen);
afterClick($('reading-switch'), () => {
  settings.reading = !reading();
  saveSettings();
  showReading();
});
afterClick($('again'), () => {
  hideNote();
  // Where the game's script did not load, another try is another load of the page.
  if (typeof globalThis.createJorkki !== 'function') location.reload();
  else games.newGame();
});
// The language switch: each language the build has, by its own name.
for (const code of languages) {
  const b = document.createElement('button');
  b.type = 'button';
  b.dataset.lang = code;
  b.lang = code;
  b.textContent = textIn(code, 'languageName');
  $('language').append(b);
  afterClick(b, () => {
    if (settings.lang === b.dataset.lang) return;
    settings.lang = b.dataset.lang;
    saveSettings();
    label();
    if (games.running()) showNote(text('languageLater'));
  });
}

async function boot() {
  showReading();
  label();
  $('language').hidden = languages.length < 2;
  if (typeof WebAssembly !== 'object') return;  // the page says so already
  if (typeof globalThis.createJorkki !== 'function') {
    showNote(text('failed'));
    offerAgain('retry');
    return;
  }
  if (await takeUpdate()) return;  // a newer release, kept whole, is taken before a game starts
  const unfinished = await saves.findUnfinished(() => showNote(text('setAside')));
  if (!unfinished) {
    games.newGame();
    return;
  }
  offerChoice('offer', ['resume', () => games.resume(unfinished)], ['restart', () => {
    saves.remove(unfinished.key);
    unfinished.lock.release();
    games.newGame();
  }]);
}

/// The page's question over the screen (its words by name) with two answers, each [the
/// button's words by name, what it does]; the first has the focus.
function offerChoice(question, ...answers) {
  const offer = $('offer');
  $('offer-text').dataset.text = question;
  ['resume', 'restart'].forEach((id, i) => {
    const [name, action] = answers[i];
    $(id).dataset.text = name;
    $(id).onclick = (event) => {
      offer.hidden = true;
      action();
      backToTheGame(event);
    };
  });
  label();
  offer.hidden = false;
  $('resume').focus();
}

boot();

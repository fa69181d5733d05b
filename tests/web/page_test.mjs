// The page itself in the real browser, over a stand-in for the compiled game (fixtures/jorkki.js):
// the picture, the keys it takes and those it leaves to the browser, the journal through a reload,
// a damaged journal, two tabs, the end and a new game, the sound switch, the language switch,
// the full screen, and a phone.
import {test, before, after, afterEach} from 'node:test';
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {mkdtemp, readFile, writeFile, copyFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {KEY_CASES} from './key_cases.mjs';
import {serve, startBrowser, watchedPage, canvasPixels, until, journals, transcript, shown, repository, here, pageTexts,
  pageTextsFile} from './harness.mjs';

/// The game's key table, as the build writes it for the stand-in (tests/web/key_uses.cpp).
const keyUsesFile = process.env.JORKKI_KEY_USES || join(repository, 'build', 'tests', 'web', 'key_uses.json');

let site;
let browser;
let made;  // what the build makes beside web/: the page's words from po/
const pages = [];
const contexts = [];

before(async () => {
  made = await mkdtemp(join(tmpdir(), 'jorkki-page-'));
  await copyFile(pageTextsFile, join(made, 'page_texts.js'));
  await copyFile(keyUsesFile, join(made, 'key_uses.json'));
  // The page as the build writes it, its icon the file beside it.
  const page = await readFile(join(repository, 'web', 'index.html'), 'utf8');
  await writeFile(join(made, 'index.html'), page.replace('@JORKKI_ICON@', 'jorkki.svg'));
  site = await serve([made, join(repository, 'web'), join(here, 'fixtures'), join(repository, 'docs')]);
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
  if (made) await rm(made, {recursive: true, force: true});
});
afterEach(async () => {
  const problems = pages.splice(0).flatMap((page) => page.problems());
  for (const context of contexts.splice(0)) await context.close();
  assert.deepEqual(problems, [], 'nothing from outside and no console errors');
});

/// Each test in a browser context of its own: its own storage, its own locks.
async function freshContext() {
  const context = await browser.createBrowserContext();
  contexts.push(context);
  return context;
}

async function open({context, phone = false, landscape = false, settings = null} = {}) {
  const page = await watchedPage(browser, site.url, {context: context || (await freshContext())});
  pages.push(page);
  if (settings) {
    await page.evaluateOnNewDocument((saved) => location.protocol === 'http:' && localStorage.setItem('jorkki.settings', saved),
      JSON.stringify(settings));
  }
  if (phone) {
    const [width, height] = landscape ? [740, 360] : [360, 740];
    await page.emulate({
      viewport: {width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: landscape},
      userAgent: 'Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
    });
  } else {
    await page.setViewport({width: 1024, height: 768});
  }
  await page.goto(site.url);
  return page;
}

const ready = (page) => until(page, () => globalThis.mockJorkkiDrawn === true);
async function typeLine(page, text) {
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}
/// Waits for the game after "Pelaa uudelleen" to be under way.
const newGameShown = (page) => until(page, () => document.getElementById('again').hidden &&
  document.getElementById('transcript').textContent.includes('JORKKI (koe)'));
const setAside = (page) => page.evaluate(() =>
  Object.keys(localStorage).filter((k) => k.startsWith('jorkki.set-aside.')).map((k) => localStorage.getItem(k)));
/// What the live region was told, once it can be heard: each announcement's text, and the
/// language it is spoken in.
const told = async (page) => {
  await until(page, () => 'heard' in document.getElementById('transcript').dataset);
  return page.$$eval('#transcript > *', (all) => all.map((e) => ({text: e.textContent, lang: e.closest('[lang]').lang})));
};
const entryCount = async (page) => (await journals(page)).reduce((n, j) => n + j.entries.length, 0);

test('the game starts on its own page, draws on the canvas and reads typed lines', async () => {
  const page = await open();
  await ready(page);
  await typeLine(page, 'abc');
  await until(page, () => document.getElementById('transcript').textContent.includes('? abc'));
  const [journal] = await journals(page);
  assert.deepEqual(journal.entries, ['key:a', 'key:b', 'key:c', 'key:Enter']);
  assert.equal(journal.version, 'mock-1');
  assert.ok(Number.isSafeInteger(journal.seed));
  const picture = await canvasPixels(page);
  assert.deepEqual([picture.width, picture.height], [640, 400]);
  const style = await page.$eval('#screen', (c) => {
    const box = c.getBoundingClientRect();
    return {ratio: box.width / box.height, rendering: getComputedStyle(c).imageRendering};
  });
  assert.ok(Math.abs(style.ratio - 4 / 3) < 0.01, `4:3, not ${style.ratio}`);
  assert.equal(style.rendering, 'pixelated');
});

test('each key goes to the game, and the browser keeps only those the game leaves it', async () => {
  const page = await open();
  await ready(page);
  // The stand-in answers from the game's own key table.
  const cases = KEY_CASES;
  const results = await page.evaluate((cases) =>
    cases.map(([key, modifiers]) => {
      const before = globalThis.mockJorkkiKeys.length;
      const event = new KeyboardEvent('keydown', {key, ...modifiers, bubbles: true, cancelable: true});
      document.body.dispatchEvent(event);
      return [globalThis.mockJorkkiKeys.length > before, event.defaultPrevented];
    }), cases);
  cases.forEach(([key, modifiers, use], i) =>
    assert.deepEqual(results[i], [use !== '', use === 'take'], `${JSON.stringify(modifiers)} ${key}`));
});

test('on a phone the offer stands alone: the panel shows none of its words behind it', async () => {
  const page = await open({phone: true});
  await ready(page);
  await typeLine(page, 'eka');
  await page.reload();
  await until(page, () => !document.getElementById('offer').hidden);
  const visibility = () => page.$eval('#reading', (e) => getComputedStyle(e).visibility);
  assert.equal(await visibility(), 'hidden');
  await page.click('#resume');
  await ready(page);
  assert.equal(await visibility(), 'visible');
});

test('a reload in the middle offers to go on, and going on lands on the same screen', async () => {
  const page = await open();
  await ready(page);
  await typeLine(page, 'eka');
  await page.keyboard.type('to');
  await until(page, () => globalThis.mockJorkkiKeys.length === 6);
  const before = await canvasPixels(page);
  const [{seed, entries}] = await journals(page);
  await page.reload();
  await until(page, () => !document.getElementById('offer').hidden);
  assert.equal(await page.$eval('#offer-text', (e) => e.textContent), 'Edellinen peli jäi kesken.');
  assert.equal(await page.$eval('#resume', (e) => e.textContent), 'Jatka');
  await page.click('#resume');
  await ready(page);
  await until(page, () => performance.getEntriesByName('jorkki-first-frame').length > 0);  // replayed
  assert.deepEqual(await canvasPixels(page), before);
  assert.deepEqual(await page.evaluate(() => globalThis.mockJorkkiOptions),
    {language: 'fi', seed, journal: {version: 'mock-1', entries}});
  const after = await journals(page);
  assert.equal(after.length, 1, 'the journal moved to the new page instead of being copied');
  assert.deepEqual(after[0].entries, entries);

  // The next reload offers it again; a new game this time forgets it.
  await page.reload();
  await until(page, () => !document.getElementById('offer').hidden);
  await page.click('#restart');
  await ready(page);
  assert.equal(await page.evaluate(() => globalThis.mockJorkkiOptions.journal), null);
  const fresh = await journals(page);
  assert.equal(fresh.length, 1);
  assert.deepEqual(fresh[0].entries, []);
});

test('a journal that cannot be read, or is of an earlier story, is set aside with a note saying which, and a new game starts', async () => {
  const page = await open();
  await ready(page);
  // [the journal, offered first, the note]
  const unreadable = /ei voitu lukea/;
  const damaged = [
    ['{"version": "mock-1", "seed": 7, "entries": ["key:a"', false, unreadable],  // cut short
    ['{"version": "mock-1", "seed": "7", "entries": []}', false, unreadable],  // not a seed
    ['{"version": "mock-1", "seed": 7, "entries": [1, 2]}', false, unreadable],  // not entries
    // Another build's story: the game says so, and the note says what it is.
    ['{"version": "mock-0", "seed": 7, "entries": ["key:a"]}', true, /^Tallennettu peli on tarinan aiemmasta versiosta/],
    ['{"version": "mock-1", "seed": 7, "entries": ["nonsense"]}', true, unreadable],  // the game cannot replay it
  ];
  for (const [raw, offered, note] of damaged) {
    await page.evaluate((raw) => {
      localStorage.clear();
      localStorage.setItem('jorkki.journal.old', raw);
    }, raw);
    await page.reload();
    if (offered) {
      await until(page, () => !document.getElementById('offer').hidden);
      await page.click('#resume');
    }
    await until(page, () => !document.getElementById('note').hidden);
    await ready(page);
    assert.match(await page.$eval('#note', (e) => e.textContent), note, raw);
    const [kept, ...more] = await setAside(page);
    assert.equal(more.length, 0);
    if (offered) assert.deepEqual(JSON.parse(kept).entries, JSON.parse(raw).entries);
    else assert.equal(kept, raw);
    assert.equal(await shown(page, '#offer'), false);
    await typeLine(page, 'x');
    await until(page, () => document.getElementById('transcript').textContent.includes('? x'));
    const [journal, ...others] = await journals(page);
    assert.deepEqual([journal.entries, others], [['key:x', 'key:Enter'], []], raw);
  }
});

test('Tab at a question is the game\'s: the focus stays, and the Enter after it is the game\'s too', async () => {
  const page = await open();
  await ready(page);
  await page.keyboard.type('1');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await until(page, () => document.getElementById('transcript').textContent.includes('? 1'));
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
  assert.equal(await page.$eval('#mute', (e) => e.textContent), 'Ääni päällä', 'the sound is still on');
  assert.deepEqual((await journals(page))[0].entries, ['key:1', 'key:Tab', 'key:Enter']);
});

test('F6 leaves the game for every control of the page and comes back; Tab stays the game\'s', async () => {
  const page = await open();
  await ready(page);
  await page.keyboard.type('1');
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.dataset.lang ||
    document.activeElement.tagName);
  const languages = await page.$$eval('#language button', (bs) => bs.map((b) => b.dataset.lang));
  const controls = ['mute', 'fullscreen', 'reading-switch', ...languages];
  await page.keyboard.press('F6');
  const reached = [await focused()];
  for (let i = 1; i < controls.length; ++i) {
    await page.keyboard.press('Tab');
    reached.push(await focused());
  }
  assert.deepEqual(reached, controls, 'each control in turn');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(), controls.at(-2), 'and back');
  await page.keyboard.press('F6');
  assert.equal(await focused(), 'typing', 'back in the game, in its text field, where a screen reader types');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await until(page, () => document.getElementById('transcript').textContent.includes('? 1'));
  assert.deepEqual((await journals(page))[0].entries, ['key:1', 'key:Tab', 'key:Enter'], 'F6 is no key of the game');
  const hint = await page.$eval('#way-out', (e) => [e.textContent, e.getBoundingClientRect().height > 10]);
  assert.deepEqual(hint, ['Sarkain kuuluu pelille: F6 vie sivun painikkeisiin ja takaisin peliin.', true], 'told on a computer');
});

test('a start that fails keeps the saved game aside, says so, and offers to try again', async () => {
  const page = await open();
  await ready(page);
  // [what goes wrong, the saved game or null, what to do to the page]
  const failures = [
    ['the start-up throws', ['key:a', 'fail:throw']],
    ['the game ends before it shows anything', ['key:a', 'fail:end']],
    ['its WebAssembly cannot be fetched', null],
  ];
  let wasmMissing = false;
  await page.setRequestInterception(true);
  page.on('request', (request) =>
    wasmMissing && request.url().endsWith('/jorkki.wasm') ? request.respond({status: 503, body: ''}) : request.continue());
  for (const [what, entries] of failures) {
    await page.evaluate((entries) => {
      localStorage.clear();
      if (entries) localStorage.setItem('jorkki.journal.old', JSON.stringify({version: 'mock-1', seed: 7, entries}));
    }, entries);
    wasmMissing = entries === null;
    await page.reload();
    if (entries) {
      await until(page, () => !document.getElementById('offer').hidden);
      await page.click('#resume');
    }
    await until(page, () => !document.getElementById('again').hidden);
    assert.equal(await page.$eval('#note', (e) => e.textContent), 'Peli ei käynnistynyt.', what);
    assert.equal(await page.$eval('#again', (e) => e.textContent), 'Yritä uudelleen', what);
    const kept = await setAside(page);
    assert.deepEqual(kept.map((raw) => JSON.parse(raw).entries), entries ? [entries] : [], what);
    assert.deepEqual(await journals(page), [], `${what}: nothing left to offer`);
    wasmMissing = false;
    await page.click('#again');
    await newGameShown(page);
    await typeLine(page, 'x');
    await until(page, () => document.getElementById('transcript').textContent.includes('? x'));
    assert.deepEqual((await setAside(page)).length, kept.length, `${what}: the saved game is still kept`);
  }
  page.problems = () => [];  // the failures are told in the console on purpose
});

test('the WebAssembly is fetched once: a new game after the end needs no network', async () => {
  const page = await open();
  const fetched = [];
  page.on('request', (request) => request.url().endsWith('/jorkki.wasm') && fetched.push(request.url()));
  await page.reload();
  await ready(page);
  // Counted from here: the first page's own fetch may still be told after the listener is on.
  fetched.length = 0;
  await typeLine(page, 'end');
  await until(page, () => !document.getElementById('again').hidden);
  await page.setOfflineMode(true);
  await page.click('#again');
  await newGameShown(page);
  await typeLine(page, 'x');
  await until(page, () => document.getElementById('transcript').textContent.includes('? x'));
  await page.setOfflineMode(false);
  assert.deepEqual(fetched, [], 'the new game was made from the module kept');
});

test('two tabs keep a journal each, and a closed tab leaves its game to the next', async () => {
  const context = await freshContext();
  const typed = (entries) => entries.filter((e) => e !== 'key:Enter').map((e) => e.slice('key:'.length)).join('');
  const first = await open({context});
  await ready(first);
  await typeLine(first, 'yksi');
  const second = await open({context});
  await ready(second);  // not offered the first tab's game: that tab still has it
  assert.equal(await shown(second, '#offer'), false);
  await typeLine(second, 'kaksi');
  await typeLine(first, 'taas');
  await until(first, () => globalThis.mockJorkkiKeys.length === 10);
  await until(second, () => globalThis.mockJorkkiKeys.length === 6);
  assert.deepEqual((await journals(first)).map((j) => typed(j.entries)).sort(), ['kaksi', 'yksitaas']);
  await first.close();
  const third = await open({context});
  await until(third, () => !document.getElementById('offer').hidden);
  await third.click('#resume');
  await ready(third);
  assert.equal(typed(await third.evaluate(() => globalThis.mockJorkkiOptions.journal.entries)), 'yksitaas');
});

test('at the end the last screen stays, and "Pelaa uudelleen" starts a new game', async () => {
  const page = await open();
  await ready(page);
  await typeLine(page, 'end');
  await until(page, () => !document.getElementById('again').hidden);
  assert.equal(await page.$eval('#again', (e) => e.textContent), 'Pelaa uudelleen');
  assert.deepEqual((await told(page)).slice(-2), [{text: '? end', lang: 'fi'},
    {text: 'Peli päättyi. Uusi peli alkaa painikkeesta "Pelaa uudelleen".', lang: 'fi'}], 'a screen reader is told the end');
  assert.deepEqual(await journals(page), [], 'an ended game is not offered again');
  const lastScreen = await canvasPixels(page);
  await page.keyboard.press('x');
  assert.deepEqual(await canvasPixels(page), lastScreen);
  const oldSeed = await page.evaluate(() => globalThis.mockJorkkiOptions.seed);
  await page.click('#again');
  await newGameShown(page);
  await typeLine(page, 'uusi');
  await until(page, () => document.getElementById('transcript').textContent.includes('? uusi'));
  const [journal] = await journals(page);
  assert.notEqual(journal.seed, oldSeed);
  assert.equal(journal.entries.length, 5);
});

test('the first screen reaches the live region only once the page has loaded, as one announcement', async () => {
  const page = await watchedPage(browser, site.url, {context: await freshContext()});
  pages.push(page);
  await page.evaluateOnNewDocument(() => {
    const log = (globalThis.regionLog = []);
    window.addEventListener('load', () => log.push('the page loaded'));
    new MutationObserver((changes) => {
      for (const change of changes) {
        if (change.target.id !== 'transcript') continue;
        if (change.type === 'attributes') log.push('heard');
        for (const added of change.addedNodes) log.push(added.textContent);
      }
    }).observe(document, {subtree: true, childList: true, attributes: true, attributeFilter: ['data-heard']});
  });
  await page.goto(site.url);
  await ready(page);
  await until(page, () => globalThis.regionLog.length >= 3);
  assert.deepEqual(await page.evaluate(() => globalThis.regionLog),
    ['the page loaded', 'heard', 'JORKKI (koe)\n1 = UIMAAN\n2 = HOTELLIIN\n?']);
  assert.equal(await page.$eval('#transcript > div', (e) => e.innerText), 'JORKKI (koe)\n1 = UIMAAN\n2 = HOTELLIIN\n?',
    'its lines parted by line breaks where it is read out');
});

test('after each of the page\'s controls the focus is on the game\'s field, and a number typed reaches the game', async () => {
  const context = await freshContext();
  const page = await watchedPage(browser, site.url, {context});
  pages.push(page);
  await page.setViewport({width: 1280, height: 800});
  await page.evaluateOnNewDocument(() => localStorage.setItem('jorkki.settings', '{"reading":true}'));
  await page.goto(site.url);
  await ready(page);
  const focus = () => page.evaluate(() => {
    const e = document.activeElement;
    return e.matches('input[type=text]') ? `text field ${e.id}` : `${e.tagName} ${e.id}`;
  });
  /// The key 2 and Enter, as a screen reader's user types them: each a key of the game's.
  async function typeTwo(what) {
    assert.equal(await focus(), 'text field typing', what);
    const before = await page.evaluate(() => globalThis.mockJorkkiKeys.length);
    await typeLine(page, '2');
    await until(page, (n) => globalThis.mockJorkkiKeys.slice(n).map((k) => k.key).join() === '2,Enter', before)
      .catch((error) => assert.fail(`${what}: the game did not get 2 and Enter (${error.message})`));
  }
  /// Works a control by the keyboard (its focus and Enter), by Space, or by the mouse.
  const work = async (selector, how) => {
    await until(page, (s) => { const e = document.querySelector(s); return e && !e.hidden && e.offsetParent; }, selector);
    if (how === 'mouse') return page.click(selector);
    await page.focus(selector);
    await page.keyboard.press(how === 'space' ? ' ' : 'Enter');
  };
  // [the control, how it is worked, what to do first]
  const controls = [
    ['#mute', 'keyboard'], ['#mute', 'mouse'], ['#reading-switch', 'keyboard'], ['#reading-switch', 'space'],
    ['#language [data-lang="sv"]', 'keyboard'], ['#language [data-lang="fi"]', 'mouse'],
    ['#fullscreen', 'keyboard'], ['#fullscreen', 'keyboard'],
    ['#answer .choice', 'keyboard', () => typeLine(page, 'pitka')], ['#answer .choice', 'mouse', () => typeLine(page, 'pitka')],
    ['#answer .go-on', 'keyboard', () => typeLine(page, 'viesti')],
    ['#again', 'keyboard', () => typeLine(page, 'end')],
    ['#again', 'mouse', () => typeLine(page, 'end')],
  ];
  for (const [selector, how, first] of controls) {
    await first?.();
    await work(selector, how);
    if (selector === '#again') await newGameShown(page);
    await typeTwo(`${selector} worked by ${how}`);
  }
  // A word typed in the panel's own field, then a screen that asks none: the field goes back
  // under the screen, the focus with it.
  await typeLine(page, 'sana');
  await until(page, () => document.getElementById('typing').parentElement.id === 'answer');
  await typeLine(page, 'viesti');
  await until(page, () => document.getElementById('typing').parentElement.id === 'frame');
  await typeTwo('after a word typed in the panel');
  // The offer of a game left unfinished: both its buttons.
  for (const choice of ['#resume', '#restart']) {
    await page.reload();
    await until(page, () => !document.getElementById('offer').hidden);
    assert.equal(await focus(), 'BUTTON resume', 'the offer has the focus');
    await work(choice, 'keyboard');
    await ready(page);
    await typeTwo(choice);
  }
});

/// A page whose audio is watched: each AudioContext made (and whether a gesture was under way
/// then), each oscillator's type, and each value set on an audio parameter at a time.
async function listeningPage(options, settings) {
  const page = await watchedPage(browser, site.url, {context: await freshContext()});
  pages.push(page);
  if (options) await page.emulate(options);
  if (settings) {
    await page.evaluateOnNewDocument((saved) => location.protocol === 'http:' && localStorage.setItem('jorkki.settings', saved),
      JSON.stringify(settings));
  }
  await page.evaluateOnNewDocument(() => {
    globalThis.audio = {contexts: [], waves: [], events: []};
    const Real = AudioContext;
    globalThis.AudioContext = class extends Real {
      constructor(...args) {
        super(...args);
        globalThis.audio.contexts.push({context: this, gesture: navigator.userActivation.isActive});
      }
    };
    const create = Real.prototype.createOscillator;
    Real.prototype.createOscillator = function () {
      const wave = create.call(this);
      globalThis.audio.waves.push(wave);
      return wave;
    };
    const params = new WeakMap();
    const set = AudioParam.prototype.setValueAtTime;
    AudioParam.prototype.setValueAtTime = function (value, time) {
      if (!params.has(this)) params.set(this, params.size ?? 0);
      globalThis.audio.events.push({param: this === globalThis.audio.waves[0]?.frequency ? 'frequency' : 'gain', value, time});
      return set.call(this, value, time);
    };
  });
  await page.goto(site.url);
  return page;
}
const running = (page) => page.evaluate(() => globalThis.audio.contexts.map((c) => [c.context.state, c.gesture]));

/// The tones the audio clock was given: [frequency, start, end] each, from the frequency set at
/// each start and the gate opened then and shut at the end.
const scheduled = (page) => page.evaluate(() => {
  const tones = [];
  for (const e of globalThis.audio.events) {
    if (e.param === 'frequency') tones.push([e.value, e.time, null]);
    else if (e.value === 0 && tones.length && tones.at(-1)[2] === null) tones.at(-1)[2] = e.time;
  }
  return tones;
});

test('tones play as square waves from the first key on, and the sound switch is remembered', async () => {
  const page = await listeningPage();
  await ready(page);
  await typeLine(page, 'tone');
  await until(page, () => globalThis.audio.events.length >= 6);
  assert.deepEqual(await page.evaluate(() => globalThis.audio.waves.map((w) => w.type)), ['square']);
  const tones = await scheduled(page);
  assert.deepEqual(tones.map(([f]) => f), [440, 660, 880]);
  tones.forEach(([, start, end]) => assert.ok(Math.abs(end - start - 0.1) < 1e-6, 'a tenth of a second each'));

  // The switch's label says its state, and nothing else does: a pressed state beside it was
  // read as "Ääni päällä, not pressed".
  assert.deepEqual(await page.$eval('#mute', (e) => [e.textContent, e.getAttribute('aria-pressed')]), ['Ääni päällä', null]);
  await page.click('#mute');
  assert.deepEqual(await page.$eval('#mute', (e) => [e.textContent, e.getAttribute('aria-pressed')]), ['Ääni pois', null]);
  await typeLine(page, 'tone');
  await until(page, () => document.getElementById('transcript').textContent.split('? tone').length === 3);
  assert.equal((await scheduled(page)).length, 3, 'none while muted');
  await page.reload();
  await until(page, () => !document.getElementById('offer').hidden);
  assert.equal(await page.$eval('#mute', (e) => e.textContent), 'Ääni pois');
  await page.click('#mute');  // back on for the next tests
});

test('tones handed over one by one follow each other on the audio clock with no gap', async () => {
  const page = await listeningPage();
  await ready(page);
  await typeLine(page, 'sweep');
  await until(page, () => globalThis.audio.events.filter((e) => e.param === 'frequency').length === 20);
  const tones = await scheduled(page);
  assert.deepEqual(tones.map(([f]) => f), Array.from({length: 20}, (_, n) => 200 + 10 * n));
  for (let i = 1; i < tones.length; ++i) {
    assert.equal(tones[i][1], tones[i - 1][2], `tone ${i + 1} starts as tone ${i} ends`);
  }
  // And the gate stays open at each join: the last value set at that time opens it.
  const gate = await page.evaluate(() => globalThis.audio.events.filter((e) => e.param === 'gain' && e.value <= 1));
  for (const [, start] of tones.slice(1)) {
    assert.equal(gate.filter((e) => e.time === start).at(-1).value, 1, `open at ${start}`);
  }
});

test('the sound starts with the first gesture, however the player begins', async () => {
  const phone = {viewport: {width: 360, height: 740, isMobile: true, hasTouch: true}, userAgent: 'Mozilla/5.0 (Linux; Android 13) Mobile'};
  // [what the player does first, then what, the page's settings]
  const beginnings = [
    ['Shift alone, then a letter', null, async (page) => {
      await page.keyboard.press('Shift');
      await page.keyboard.press('a');
    }],
    ['Ctrl alone, then a click', null, async (page) => {
      await page.keyboard.press('Control');
      await page.click('#screen');
    }],
    ['a touch on the key row, the panel off', phone, (page) => page.tap('#keys [data-key="Escape"]'), {reading: false}],
    ['a tap on a choice', phone, (page) => page.tap('#answer button')],
  ];
  for (const [what, emulation, begin, settings] of beginnings) {
    const page = await listeningPage(emulation, settings);
    await ready(page);
    await begin(page);
    await until(page, () => globalThis.audio.contexts.some((c) => c.context.state === 'running'));
    assert.deepEqual(await running(page), [['running', true]], what);
  }
});

/// The languages a screen reader speaks: the page's, the screen's text (the live region) and
/// its label, the field typed into and its label, and the page's own controls.
const languagesSpoken = (page) => page.evaluate(() => {
  const [region, field] = [document.getElementById('transcript'), document.getElementById('typing')];
  const spokenIn = (e) => e.closest('[lang]').lang;
  return {page: document.documentElement.lang, region: [spokenIn(region), region.getAttribute('aria-label')],
    field: [spokenIn(field), field.getAttribute('aria-label')], controls: spokenIn(document.getElementById('mute'))};
});

test('the language switch is remembered for the next game; till then the game\'s text is spoken in its own', async () => {
  const context = await freshContext();
  const page = await watchedPage(browser, site.url, {context});
  pages.push(page);
  await page.goto(site.url);
  await ready(page);
  assert.equal(await shown(page, '#language'), true);
  await typeLine(page, 'x');
  await page.click('#language [data-lang="en"]');
  await until(page, () => !document.getElementById('note').hidden);
  assert.equal(await page.$eval('#note', (e) => e.textContent), 'The language changes in the next game.');
  assert.equal(await page.evaluate(() => globalThis.mockJorkkiOptions.language), 'fi', 'the game goes on as it was');
  const finnishGame = {page: 'fi', region: ['fi', 'Ruudun teksti'], field: ['fi', 'Näppäimistö'], controls: 'en'};
  assert.deepEqual(await languagesSpoken(page), finnishGame);
  await typeLine(page, 'end');
  await until(page, () => !document.getElementById('again').hidden);
  assert.equal(await page.$eval('#again', (e) => e.textContent), 'Play again');
  assert.deepEqual(await told(page).then((t) => t.at(-1)),
    {text: 'The game has ended. The button "Play again" starts a new game.', lang: 'en'}, 'the end in the button\'s words');
  assert.deepEqual(await languagesSpoken(page), finnishGame, 'the last screen is still the Finnish game\'s');
  await page.click('#again');
  await until(page, () => globalThis.mockJorkkiOptions.language === 'en');
  assert.equal(await page.evaluate(() => globalThis.mockJorkkiOptions.pack), 'stand-in pack\n', 'the language pack, fetched first');
  const englishGame = {page: 'en', region: ['en', 'The screen\'s text'], field: ['en', 'Keyboard'], controls: 'en'};
  assert.deepEqual(await languagesSpoken(page), englishGame);
  await page.reload();
  await ready(page);
  assert.deepEqual(await languagesSpoken(page), englishGame);
});

test('a language pack that cannot be loaded keeps the saved game in its language: another try, or a new game in Finnish', async () => {
  const context = await freshContext();
  const page = await watchedPage(browser, site.url, {context});
  pages.push(page);
  const saved = {version: 'mock-1', seed: 7, language: 'en', entries: ['key:a']};
  await page.evaluateOnNewDocument((saved) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('jorkki.settings', JSON.stringify({muted: false, lang: 'en'}));
    localStorage.setItem('jorkki.journal.old', saved);
  }, JSON.stringify(saved));
  let packMissing = true;
  await page.setRequestInterception(true);
  page.on('request', (request) =>
    packMissing && request.url().endsWith('/lang-en.bin') ? request.respond({status: 404, body: ''}) : request.continue());
  const refused = async () => {
    await until(page, () => !document.getElementById('offer').hidden &&
      document.getElementById('restart').textContent === 'New game in Finnish');
    assert.deepEqual(await page.$$eval('#offer p, #offer button', (es) => es.map((e) => e.textContent)),
      ["The game's language could not be loaded.", 'Try again', 'New game in Finnish']);
    assert.deepEqual((await journals(page)).map((j) => [j.language, j.entries]), [['en', ['key:a']]], 'kept as it was');
  };
  await page.goto(site.url);
  await until(page, () => !document.getElementById('offer').hidden);
  await page.click('#resume');  // the English game left unfinished
  await refused();
  assert.equal(await page.evaluate(() => globalThis.mockJorkkiOptions), undefined, 'no game in Finnish behind it');

  // Another try, with the pack there this time: the game goes on in English.
  packMissing = false;
  await page.click('#resume');
  await ready(page);
  const options = await page.evaluate(() => globalThis.mockJorkkiOptions);
  assert.deepEqual([options.language, options.pack, options.journal.entries], ['en', 'stand-in pack\n', ['key:a']]);

  // Refused again after a reload, the player chooses a new game in Finnish: the English one stays.
  packMissing = true;
  await page.reload();
  await until(page, () => !document.getElementById('offer').hidden);
  await page.click('#resume');
  await refused();
  await page.click('#restart');
  await ready(page);
  assert.deepEqual(await page.evaluate(() => [globalThis.mockJorkkiOptions.language, globalThis.mockJorkkiOptions.journal]),
    ['fi', null]);
  await typeLine(page, 'x');
  await until(page, () => document.getElementById('transcript').textContent.includes('? x'));
  const kept = (await journals(page)).map((j) => [j.language, j.entries]).sort();
  assert.deepEqual(kept, [['en', ['key:a']], ['fi', ['key:x', 'key:Enter']]]);
  page.problems = () => [];  // the missing pack is told in the console on purpose
});

test('a language one more file in po/ brings is on the page, in its own words', async () => {
  // po/ as the build finds it, with a stand-in third language: the English, each word marked.
  const po = await mkdtemp(join(tmpdir(), 'jorkki-po-'));
  const third = await mkdtemp(join(tmpdir(), 'jorkki-page-'));
  let server;
  try {
    for (const file of ['jorkki.pot', 'en.po']) await copyFile(join(repository, 'po', file), join(po, file));
    const english = await readFile(join(repository, 'po', 'en.po'), 'utf8');
    await writeFile(join(po, 'xx.po'), english.replace(/^msgstr "(.+)"$/gm, 'msgstr "[xx] $1"'));
    await writeFile(join(third, 'page_texts.js'), await pageTexts(po, ['en', 'xx']));
    server = await serve([third, made, join(repository, 'web'), join(here, 'fixtures'), join(repository, 'docs')]);
    const page = await watchedPage(browser, server.url, {context: await freshContext()});
    pages.push(page);
    await page.goto(server.url);
    await ready(page);
    const names = await page.$$eval('#language button', (bs) => bs.map((b) => b.textContent));
    assert.deepEqual(names, ['Suomi', 'English', '[xx] English']);
    await page.click('#language [data-lang="xx"]');
    assert.equal(await page.$eval('#mute', (b) => b.textContent), '[xx] Sound on');
    assert.equal(await page.title(), '[xx] Jorkki Pölhölläinen: Sunscreen Odyssey');
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.getElementById('bar').lang]),
      ['fi', 'xx'], 'the page\'s words in the language chosen, the page in the game\'s');
  } finally {
    await server?.close();
    await rm(po, {recursive: true, force: true});
    await rm(third, {recursive: true, force: true});
  }
});

test('Alt+Enter and the button switch to the full screen and back', async () => {
  const page = await open();
  await ready(page);
  const fullscreen = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await until(page, () => document.fullscreenElement !== null);
  assert.equal(await fullscreen(), 'stage');
  await page.click('#fullscreen');
  await until(page, () => document.fullscreenElement === null);
  assert.equal(await page.evaluate(() => globalThis.mockJorkkiKeys.filter((k) => k.key === 'Enter').length), 0,
    'Alt+Enter is no Enter for the game');
});

test('without JavaScript or WebAssembly the page says so in one line', async () => {
  const page = await watchedPage(browser, site.url, {context: await freshContext()});
  pages.push(page);
  await page.setJavaScriptEnabled(false);
  await page.goto(site.url);
  assert.match(await page.$eval('body', (b) => b.innerText), /tarvitsee JavaScriptin/);
  await page.setJavaScriptEnabled(true);
  await page.evaluateOnNewDocument(() => delete globalThis.WebAssembly);
  await page.goto(site.url);
  await until(page, () => !document.getElementById('unsupported').hidden);
  assert.match(await page.$eval('#unsupported', (e) => e.textContent), /WebAssembly/);
});

test('a phone with the panel off: a tap brings up the keyboard field, its typing reaches the game, the screen fits', async () => {
  const page = await open({phone: true, settings: {reading: false}});
  await ready(page);
  const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  assert.ok(Math.abs(box.width - 360) < 1, `the screen fills the width: ${box.width}`);
  assert.ok(box.height < 740 - 50, 'with room for the key row');
  assert.equal(await shown(page, '#keys'), true);
  await page.tap('#screen');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
  const field = await page.$eval('#typing', (t) =>
    [t.autocomplete, t.getAttribute('autocorrect'), t.autocapitalize, t.spellcheck].join());
  assert.equal(field, 'off,off,none,false');
  await page.keyboard.type('ab');
  // A phone's keyboard sends whole composed words through input events, with no key of its own.
  await page.evaluate(() => {
    const t = document.getElementById('typing');
    t.value += 'cd';
    t.dispatchEvent(new InputEvent('input', {inputType: 'insertText', data: 'cd'}));
    t.value = '';
    t.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward'}));
  });
  // A word composed as it is typed, the keyboard changing its mind on the way: "ef", then "eg".
  await page.evaluate(() => {
    const t = document.getElementById('typing');
    t.dispatchEvent(new CompositionEvent('compositionstart'));
    for (const word of ['e', 'ef', 'eg']) {
      t.value = ' ' + word;
      t.dispatchEvent(new InputEvent('input', {inputType: 'insertCompositionText', data: word, isComposing: true}));
    }
    t.dispatchEvent(new CompositionEvent('compositionend', {data: 'eg'}));
  });
  await page.tap('#keys [data-key="Enter"]');
  await until(page, () => document.getElementById('transcript').textContent.includes('? abceg'));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typing', 'the keyboard stays up');
  const [journal] = await journals(page);
  assert.deepEqual(journal.entries, ['key:a', 'key:b', 'key:c', 'key:d', 'key:Backspace', 'key:e', 'key:f',
    'key:Backspace', 'key:g', 'key:Enter']);
  assert.equal(await page.$eval('#typing', (t) => t.value), ' ', 'the field is emptied after the word');
});

test('a phone on its side: the screen fills the height', async () => {
  const page = await open({phone: true, landscape: true});
  await ready(page);
  const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  assert.ok(Math.abs(box.height - 360) < 1, `the screen fills the height: ${box.height}`);
  assert.ok(box.right <= 740, 'and stays on the screen');
});

test('on a phone the panel reads the screen: a tap a choice, "Jatka ▶" at a message, the field at a word', async () => {
  const page = await open({phone: true});
  await ready(page);
  const panel = () => page.evaluate(() => ({
    reading: [...document.querySelectorAll('#reading div')].map((d) => [d.textContent, d.className]),
    buttons: [...document.querySelectorAll('#answer button')].map((b) => b.textContent),
    field: document.getElementById('typing').parentElement.id,
    focused: document.activeElement.id,
  }));
  const first = await panel();
  assert.deepEqual(first.reading, [['JORKKI (koe)', ''], ['?', 'prompt']], 'the choices shown once, as buttons');
  assert.deepEqual(first.buttons, ['1 = UIMAAN', '2 = HOTELLIIN']);
  assert.equal(await shown(page, '#keys'), false, 'no key row where none is needed');
  const size = await page.$eval('#answer button', (b) => [b.getBoundingClientRect().height, getComputedStyle(b).fontSize]);
  assert.ok(size[0] >= 44 && parseFloat(size[1]) >= 16, `a button to tap: ${size}`);

  // A tap types the number and Enter, as the keyboard would.
  await page.tap('#answer button:nth-child(2)');
  await until(page, () => document.getElementById('transcript').textContent.includes('? 2'));
  assert.deepEqual((await journals(page))[0].entries, ['key:2', 'key:Enter']);
  assert.deepEqual((await panel()).reading, [['? 2', 'prompt']], 'the screen after the answer');

  // A message that waits for a key: one button, which ends the wait and types nothing.
  await page.tap('#screen');
  await typeLine(page, 'viesti');
  await until(page, () => document.querySelector('#answer .go-on'));
  assert.deepEqual((await panel()).buttons, ['Jatka ▶']);
  await page.tap('#answer .go-on');
  await until(page, () => document.getElementById('reading').textContent.includes('JATKUU'));
  assert.deepEqual((await journals(page))[0].entries.slice(-1), ['key:Shift']);
  assert.deepEqual((await panel()).buttons, ['1 = JUU', '2 = EI']);

  // A question that takes a word: its field, focused so that the phone's keyboard comes up.
  await typeLine(page, 'sana');
  await until(page, () => document.getElementById('typing').parentElement.id === 'answer');
  const word = await panel();
  assert.deepEqual([word.buttons, word.field, word.focused], [[], 'answer', 'typing']);
  assert.equal(await shown(page, '#typing'), true);
  assert.equal(await shown(page, '#keys'), true, 'the key row under the field');
  // What is typed shows at the prompt, in the panel's letters, a Backspace taking it back.
  const prompt = () => page.$eval('#reading .prompt', (p) => [p.textContent, parseFloat(getComputedStyle(p.lastChild).fontSize)]);
  await page.keyboard.type('NEI');
  assert.deepEqual(await prompt(), ['sinä -NEI', 16]);
  for (let i = 0; i < 3; ++i) await page.keyboard.press('Backspace');
  assert.deepEqual(await prompt(), ['sinä -', 16]);
  await typeLine(page, 'ja');
  await until(page, () => document.getElementById('transcript').textContent.includes('? ja'));
  await typeLine(page, 'viesti');
  await until(page, () => document.querySelector('#answer .go-on'));
  assert.equal((await panel()).field, 'frame', 'out of sight again where no word is asked');

  // A screen longer than the panel is read from its top, even after the one before it was
  // scrolled down to its buttons.
  await page.tap('#answer .go-on');
  await typeLine(page, 'pitka');
  await until(page, () => document.getElementById('reading').textContent.includes('RIVI 30'));
  await page.$eval('#told', (p) => { p.scrollTop = p.scrollHeight; });
  await typeLine(page, 'pitka');
  await until(page, () => document.getElementById('reading').firstElementChild.textContent === '? pitka');
  const top = await page.$eval('#told', (p) => [p.scrollTop, p.scrollHeight > p.clientHeight]);
  assert.deepEqual(top, [0, true], 'the long screen starts at its first line');
});

test('the panel at phone, tablet-like and computer sizes: readable, nothing sideways, the screen in view with a note', async () => {
  // [width, height, touch, the panel shown]
  const sizes = [[320, 568, true, true], [360, 740, true, true], [740, 360, true, true], [1280, 800, false, true],
    [1280, 800, false, false], [1024, 768, false, false]];
  for (const [width, height, touch, reading] of sizes) {
    const context = await freshContext();
    const page = await watchedPage(browser, site.url, {context});
    pages.push(page);
    await page.emulate({
      viewport: {width, height, deviceScaleFactor: 2, isMobile: touch, hasTouch: touch, isLandscape: width > height},
      userAgent: touch ? 'Mozilla/5.0 (Linux; Android 13) Mobile' : 'Mozilla/5.0 (X11; Linux x86_64)',
    });
    if (!touch) {
      await page.evaluateOnNewDocument((reading) =>
        localStorage.setItem('jorkki.settings', JSON.stringify({reading})), reading);
    }
    await page.goto(site.url);
    await ready(page);
    await typeLine(page, 'x');
    await page.click('#language [data-lang="en"]');  // a note: the language changes in the next game
    await until(page, () => !document.getElementById('note').hidden);
    const seen = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      const inView = (b) => b.left >= 0 && b.top >= 0 && b.right <= innerWidth + 0.5 && b.bottom <= innerHeight + 0.5;
      return {
        sideways: document.scrollingElement.scrollWidth - innerWidth,
        screen: inView(box('screen')),
        note: inView(box('note')),
        panel: box('panel').width > 0 && inView(box('panel')),
        font: Math.min(...[...document.querySelectorAll('#reading div, #answer button')].map((e) => parseFloat(getComputedStyle(e).fontSize))),
      };
    });
    const size = `${width} x ${height}`;
    assert.deepEqual(seen, {sideways: 0, screen: true, note: true, panel: reading, font: seen.font}, size);
    if (reading) assert.ok(seen.font >= 16, `${size}: text of ${seen.font} px`);
  }
});

test('a phone with the panel switched off: a question of words still brings up the keyboard on a tap', async () => {
  const context = await freshContext();
  const page = await watchedPage(browser, site.url, {context});
  pages.push(page);
  await page.emulate({viewport: {width: 360, height: 740, isMobile: true, hasTouch: true},
    userAgent: 'Mozilla/5.0 (Linux; Android 13) Mobile'});
  await page.evaluateOnNewDocument(() => localStorage.setItem('jorkki.settings', '{"reading":false}'));
  await page.goto(site.url);
  await ready(page);
  assert.equal(await shown(page, '#panel'), false);
  await page.tap('#screen');
  await typeLine(page, 'sana');
  await until(page, () => document.getElementById('transcript').textContent.includes('sinä -'));
  assert.equal(await page.evaluate(() => document.getElementById('typing').parentElement.id), 'frame');
  await page.tap('#screen');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
  await page.tap('#reading-switch');
  await until(page, () => document.activeElement.id === 'typing' &&
    document.getElementById('typing').parentElement.id === 'answer');
});

test('on a computer the panel waits behind the switch "Teksti", which the page remembers', async () => {
  const page = await open();
  await ready(page);
  assert.equal(await shown(page, '#panel'), false);
  const before = await page.$eval('#screen', (c) => c.getBoundingClientRect().width);
  await page.click('#reading-switch');
  assert.equal(await shown(page, '#panel'), true);
  assert.equal(await page.$eval('#reading-switch', (b) => b.getAttribute('aria-pressed')), 'true');
  assert.ok(await page.$eval('#screen', (c) => c.getBoundingClientRect().width) < before, 'the screen makes room');
  await page.reload();
  await ready(page);
  assert.equal(await shown(page, '#panel'), true);
  await page.click('#language [data-lang="en"]');
  assert.equal(await page.$eval('#reading-switch', (b) => b.textContent), 'Text');
});

// The real game in the browser, as the web build leaves its site (JORKKI_WEB_SITE): the winning
// road played with real keys to its end, the canvas compared pixel for pixel with the headless
// drawing of the same steps (PICTURE_PREVIEW) at the title, the beach, the police car, the
// rocket and the closing screen; the intro moving; a reload in the middle landing on the same
// screen; a phone's typing reaching the game; what a Finnish game loads (at most 128 KB
// gzip-compressed, no language pack); each translated game chosen on the page and kept
// over a reload; and the module alone (tests/web/module/module.html), handed what a page may
// hand it: a saved game too large, with a time past any game's, a NUL, entries the game never
// reaches or of another version; a language pack of another language or build; arguments; and
// its key table. Skipped (77) where the site is not built.
import {test, before, after, afterEach} from 'node:test';
import assert from 'node:assert/strict';
import {existsSync, readFileSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';
import {serve, startBrowser, watchedPage, canvasPixels, until, journals, transcript, here, pageTextsFile} from './harness.mjs';
import {siteFolder, removePictures, assertShows, play, tapped} from './screens.mjs';
import {ANIMATION, winningRoad, toTheClosingScreen, toTheLaunch, toThePoliceCar} from './winning_road.mjs';

let site;
let browser;
const contexts = [];
const pages = [];

before(async () => {
  site = await serve([siteFolder, join(here, 'module')]);
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
  await removePictures();
});
afterEach(async () => {
  const problems = pages.splice(0).flatMap((page) => page.problems());
  for (const context of contexts.splice(0)) await context.close();
  assert.deepEqual(problems, [], 'nothing from outside and no console errors');
});

async function open({phone = false} = {}) {
  const context = await browser.createBrowserContext();
  contexts.push(context);
  const page = await watchedPage(browser, site.url, {context});
  pages.push(page);
  if (phone) {
    await page.emulate({
      viewport: {width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
      userAgent: 'Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
    });
  } else {
    await page.setViewport({width: 1024, height: 768});
  }
  await page.goto(site.url);
  return page;
}

test('the winning road to its end, the canvas as the headless drawing shows it', async () => {
  const page = await open();
  await until(page, () => document.getElementById('screen').width > 0);
  // The intro moves.
  const first = await canvasPixels(page);
  await new Promise((r) => setTimeout(r, 400));
  assert.notEqual((await canvasPixels(page)).data, first.data, 'the intro moves');

  const done = await play(page, [ANIMATION]);
  await assertShows(page, [], 'the title');
  assert.match(await transcript(page), /1 = Aloita peli/, 'the line-by-line text for a screen reader');
  await play(page, ['1'], done);
  await assertShows(page, ['1'], 'the beach');
  const toTheLaunchFromTheBeach = toTheLaunch.slice(1);
  await play(page, toTheLaunchFromTheBeach, done);
  await assertShows(page, [...toTheLaunch, '!'], 'the rocket');
  await play(page, toTheClosingScreen.slice(toTheLaunch.length), done);
  await assertShows(page, toTheClosingScreen, 'the closing screen');
  await play(page, winningRoad.slice(-1), done);
  await until(page, () => !document.getElementById('again').hidden);
  await assertShows(page, toTheClosingScreen, 'the closing screen, still');
  assert.deepEqual(await journals(page), [], 'a game played to its end is not offered again');

  // The next game needs no network: the compiled game is kept.
  await page.setOfflineMode(true);
  await page.click('#again');
  await until(page, () => document.getElementById('again').hidden &&
    /\[Animaatio: alku\]/.test(document.getElementById('transcript').textContent));
  await play(page, [ANIMATION]);
  await assertShows(page, [], 'the title of the next game');
  await page.setOfflineMode(false);
});

test('the winning road on a phone by taps alone, the words typed only where a word is asked', async () => {
  const page = await open({phone: true});
  const done = await play(page, [ANIMATION], undefined, tapped);
  await assertShows(page, [], 'the title');
  await play(page, ['1'], done, tapped);
  await assertShows(page, ['1'], 'the beach');
  await play(page, toTheClosingScreen.slice(1), done, tapped);
  await assertShows(page, toTheClosingScreen, 'the closing screen');
  await play(page, winningRoad.slice(-1), done, tapped);
  await until(page, () => !document.getElementById('again').hidden);
  assert.match(await transcript(page), /\[Paina Enteriä\]/, 'a screen reader is told where a key is awaited');
});

test('on a phone the panel keeps the beach across an answer refused: its choices stay, no keyboard comes up', async () => {
  const page = await open({phone: true});
  await play(page, [ANIMATION, '1'], undefined, tapped);
  const panel = () => page.evaluate(() => ({
    reading: document.getElementById('reading').textContent,
    choices: [...document.querySelectorAll('#answer .choice')].map((b) => b.textContent),
    field: document.getElementById('typing').parentElement.id,
  }));
  const beach = await panel();
  assert.ok(beach.choices.length >= 3, `the beach's choices: ${beach.choices}`);
  await page.keyboard.type('1,2');
  await page.keyboard.press('Enter');
  await until(page, () => /Redo from start/.test(document.getElementById('reading').textContent));
  const after = await panel();
  assert.deepEqual([after.choices, after.field], [beach.choices, 'frame']);
  assert.ok(after.reading.startsWith(beach.reading.slice(0, 40)), 'the screen is read from its top still');
});

test('the police car, and a reload in the middle that goes on where the game was', async () => {
  const page = await open();
  const done = await play(page, [ANIMATION, '1', '2']);
  await assertShows(page, ['1', '2'], 'the hotel');
  await page.reload();
  await until(page, () => !document.getElementById('offer').hidden);
  await page.click('#resume');
  await assertShows(page, ['1', '2'], 'the hotel again');
  await play(page, toThePoliceCar.slice(2), done);
  await assertShows(page, [...toThePoliceCar, '!'], 'the police car');
});

test('a phone: a tap brings up the keyboard field, and what it types reaches the game', async () => {
  const page = await open({phone: true});
  await play(page, [ANIMATION]);
  const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  assert.ok(Math.abs(box.width - 360) < 1, `the screen fills the width: ${box.width}`);
  await page.tap('#screen');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  await assertShows(page, ['1'], 'the beach');
});

test('a saved game the game cannot play back is set aside with a note, and a new game starts', async () => {
  const page = await open();
  await play(page, [ANIMATION]);
  const [{version}] = await journals(page);
  for (const {note, ...saved} of [
    {version, seed: 1, entries: ['no entry of this game']},
    {version: `${version}-older`, seed: 1, entries: ['p6000000'], note: /^Tallennettu peli on tarinan aiemmasta versiosta/},
    {version, seed: 1, entries: ['p41425', 'w62614:49\0', 'w68517:Enter']},  // a NUL cuts no journal short
    {version, seed: 1, entries: ['p41425', '', 'w68517:Enter']},
    {version, seed: 1, entries: ['p41425', ...Array(300000).fill('w62614:Mod')]},  // too large to play back
  ]) {
    await page.evaluate((saved) => {
      localStorage.clear();
      localStorage.setItem('jorkki.journal.old', JSON.stringify(saved));
    }, saved);
    await page.reload();
    await until(page, () => !document.getElementById('offer').hidden || !document.getElementById('note').hidden);
    if (await page.$eval('#note', (e) => e.hidden)) await page.click('#resume');
    await until(page, () => !document.getElementById('note').hidden);
    const aside = await page.evaluate(() =>
      Object.keys(localStorage).filter((k) => k.startsWith('jorkki.set-aside.')).map((k) => localStorage.getItem(k)));
    assert.deepEqual(aside.map((raw) => JSON.parse(raw).entries.length), [saved.entries.length], 'kept aside');
    assert.match(await page.$eval('#note', (e) => e.textContent), note ?? /ei voitu lukea/);
    await play(page, [ANIMATION]);
    await assertShows(page, [], 'the title of a new game');
    const [journal, ...others] = await journals(page);
    assert.deepEqual([journal.version, journal.entries.length, others], [version, 1, []]);
  }
});

test('a Finnish game loads at most 128 KB gzip-compressed, its service worker and manifest included, no language pack among it', async () => {
  const page = await open();
  const files = new Set();
  page.on('request', (request) => files.add(new URL(request.url()).pathname.replace(/^\//, '') || 'index.html'));
  await page.setCacheEnabled(false);
  await page.reload();  // every request from the start, as a first visit makes them
  await play(page, [ANIMATION]);
  await assertShows(page, [], 'the title');
  const loaded = [...files].filter((file) => existsSync(join(siteFolder, file)));
  for (const file of ['index.html', 'page.js', 'page.css', 'jorkki.js', 'jorkki.wasm']) assert.ok(loaded.includes(file), file);
  assert.ok(!loaded.some((file) => file.startsWith('lang-')), loaded.join(' '));
  // The service worker and the manifest, which the browser fetches for itself, count too.
  const counted = [...new Set([...loaded, 'service-worker.js', 'manifest.webmanifest'])];
  const bytes = counted.reduce((sum, file) => sum + gzipSync(readFileSync(join(siteFolder, file)), {level: 9}).length, 0);
  assert.ok(bytes <= 128 * 1024, `${bytes} bytes gzip-compressed: ${counted.join(' ')}`);
});

/// Each translation the build makes (po/, in the order the page offers them), with the page's
/// words in it: the translation of a Finnish message.
const {LANGUAGES, TRANSLATIONS} = await import(pathToFileURL(pageTextsFile));
const translations = LANGUAGES.filter((code) => code !== 'fi').map((code) => ({code, tr: (finnish) => TRANSLATIONS[code][finnish]}));

for (const {code, tr} of translations) {
  test(`${code} chosen on the page: its intro plays, its title is drawn, and a reload goes on in it`, async () => {
    const page = await open();
    const packs = [];  // the language packs the page asks for: only the chosen language's
    page.on('request', (request) => {
      const file = request.url().replace(/.*\//, '');
      if (file.startsWith('lang-')) packs.push(file);
    });
    await play(page, [ANIMATION]);  // a Finnish game under way, to be offered again
    assert.deepEqual(packs, [], 'a Finnish game loads no language pack');
    await page.click(`#language [data-lang="${code}"]`);
    assert.equal(await page.evaluate(() => document.documentElement.lang), code);
    await until(page, () => !document.getElementById('note').hidden);  // the game under way stays Finnish
    assert.equal(await page.$eval('#mute', (b) => b.textContent), tr('Ääni päällä'));
    assert.equal(await page.title(), tr('Jorkki Pölhölläinen: Aurinkorasvaretki'));

    // The switch is remembered: the next visit's new game is in the language chosen.
    await page.reload();
    await until(page, () => !document.getElementById('offer').hidden);
    assert.equal(await page.$eval('#restart', (b) => b.textContent), tr('Uusi peli'));
    await page.click('#restart');
    // The intro is named in the language, not in Finnish.
    await until(page, () => /^\[.+\]/.test(document.getElementById('transcript').textContent));
    assert.doesNotMatch(await transcript(page), /\[Animaatio: alku\]/);
    const first = await canvasPixels(page);
    await new Promise((r) => setTimeout(r, 400));
    assert.notEqual((await canvasPixels(page)).data, first.data, `the intro moves (${code})`);
    const done = await play(page, [ANIMATION]);
    await assertShows(page, [], `the title (${code})`, code);
    await play(page, ['1'], done);
    await assertShows(page, ['1'], `the beach (${code})`, code);

    await page.reload();
    await until(page, () => !document.getElementById('offer').hidden);
    await page.click('#resume');
    await assertShows(page, ['1'], `the beach again (${code})`, code);
    assert.equal((await journals(page))[0].language, code);
    assert.ok(packs.length > 0 && packs.every((p) => p === `lang-${code}.bin`), packs.join(' '));
  });
}

test('the page takes from the browser exactly the keys the game says it takes', async () => {
  const context = await browser.createBrowserContext();
  contexts.push(context);
  const page = await watchedPage(browser, site.url, {context});
  pages.push(page);
  // Each answer of the game's key policy, as the page got it.
  await page.evaluateOnNewDocument(() => {
    globalThis.keyAnswers = [];
    let factory;
    Object.defineProperty(globalThis, 'createJorkki', {
      configurable: true,
      get: () => factory,
      set(real) {
        factory = async (options) => {
          const game = await real(options);
          const give = game.jorkkiKey;
          game.jorkkiKey = (e) => {
            const answer = give.call(game, e);
            globalThis.keyAnswers.push(answer);
            return answer;
          };
          return game;
        };
        factory.jorkkiJournalVersion = real.jorkkiJournalVersion;
      },
    });
  });
  await page.goto(site.url);
  await play(page, [ANIMATION]);
  // [key, modifiers, the game's answer]
  const cases = [
    ['a', {}, 'take'], ['Tab', {}, 'take'], ['Enter', {}, 'take'], ['Escape', {}, 'take'],
    ['ArrowLeft', {ctrlKey: true}, 'take'], ['@', {ctrlKey: true, altKey: true}, 'take'],
    ['Shift', {shiftKey: true}, 'share'], ['F5', {}, 'share'],
    ['PageDown', {}, 'share'], ['r', {ctrlKey: true}, ''], ['d', {altKey: true}, ''], ['v', {metaKey: true}, ''],
    ['Dead', {}, ''], ['Unidentified', {}, ''],
  ];
  const results = await page.evaluate((cases) =>
    cases.map(([key, modifiers]) => {
      const before = globalThis.keyAnswers.length;
      const event = new KeyboardEvent('keydown', {key, ...modifiers, bubbles: true, cancelable: true});
      document.body.dispatchEvent(event);
      return [globalThis.keyAnswers.slice(before).join(), event.defaultPrevented];
    }), cases);
  cases.forEach(([key, modifiers, answer], i) =>
    assert.deepEqual(results[i], [answer, answer === 'take'], `${JSON.stringify(modifiers)} ${key}`));
});

/// The pack with another language's code in it, its hash made right again: a pack the game
/// reads, but not of the language asked for.
function packOfAnotherLanguage(pack, code) {
  const bytes = Buffer.from(pack);
  const codeAt = 16 + bytes.readUInt32LE(12);  // after the story's version
  const length = bytes.readUInt32LE(codeAt);
  bytes.write(code.padEnd(length).slice(0, length), codeAt + 4, 'latin1');
  let hash = 0x811c9dc5;
  for (let i = 12; i < bytes.length; ++i) hash = Math.imul(hash ^ bytes[i], 0x01000193) >>> 0;
  bytes.writeUInt32LE(hash, 8);
  return bytes;
}

test('a language pack of another language is refused with a note, and the game is played in Finnish', async () => {
  const context = await browser.createBrowserContext();
  contexts.push(context);
  const page = await watchedPage(browser, site.url, {context});
  pages.push(page);
  const pack = packOfAnotherLanguage(await readFile(join(siteFolder, 'lang-en.bin')), 'sv');
  await page.evaluateOnNewDocument(() => localStorage.setItem('jorkki.settings', JSON.stringify({lang: 'en'})));
  await page.setRequestInterception(true);
  page.on('request', (request) =>
    request.url().endsWith('/lang-en.bin') ? request.respond({status: 200, body: pack}) : request.continue());
  await page.goto(site.url);
  await until(page, () => !document.getElementById('note').hidden);
  assert.equal(await page.$eval('#note', (e) => e.textContent), "The game's language could not be loaded: it is played in Finnish.");
  await play(page, [ANIMATION]);
  await assertShows(page, [], 'the Finnish title');
  assert.equal((await journals(page))[0].language, 'fi');
  page.problems = () => [];  // the refusal is told in the console on purpose
});

/// Makes an instance of the module alone with `options` and a host that records what it is told,
/// and resolves once it has ended or shown its first picture (the intro of a new game). The
/// `pack` option names a change to lang-en.bin: {code} or {version} replaced, resealed.
async function moduleRun(page, options) {
  return page.evaluate(async (options) => {
    const log = {presents: 0, journalRejected: [], languageRejected: [], ended: [], journal: [], text: []};
    if (options.pack) {
      const bytes = new Uint8Array(await (await fetch('lang-en.bin')).arrayBuffer());
      const view = new DataView(bytes.buffer);
      const versionLength = view.getUint32(12, true);
      if (options.pack.version) bytes[16 + versionLength - 1] ^= 1;
      if (options.pack.code) bytes.set(new TextEncoder().encode(options.pack.code), 16 + versionLength + 4);
      let hash = 2166136261;
      for (let i = 12; i < bytes.length; ++i) hash = Math.imul(hash ^ bytes[i], 16777619) >>> 0;
      view.setUint32(8, hash, true);
      options.jorkkiLanguagePack = bytes.buffer;
      delete options.pack;
    }
    const failIn = options.failIn;
    delete options.failIn;
    let done;
    const finished = new Promise((resolve) => (done = resolve));
    options.jorkkiHost = {
      present: () => ++log.presents && done(),
      tone() {},
      silence() {},
      text: (lines) => log.text.push(...lines),
      journal: (entry) => log.journal.push(entry),
      journalRejected: (reason) => log.journalRejected.push(reason),
      languageRejected: (reason) => log.languageRejected.push(reason),
      ended: (status) => log.ended.push(status) && done(),
    };
    if (failIn) {
      const own = options.jorkkiHost[failIn];
      options.jorkkiHost[failIn] = (...args) => {
        own(...args);
        throw new Error(`the page's ${failIn} failed`);
      };
    }
    await createJorkki(options).catch((error) => log.ended.length || log.ended.push(`not made: ${error}`));
    await Promise.race([finished, new Promise((resolve) => setTimeout(resolve, 10000))]);
    return log;
  }, options);
}

test('the module alone refuses what it cannot play with a reason, and a new game starts', async () => {
  const page = await watchedPage(browser, site.url);
  pages.push(page);
  await page.goto(site.url + 'module.html');
  const version = await page.evaluate(() => createJorkki.jorkkiJournalVersion);
  const many = (count, entry) => ['p41425', ...Array(count).fill(entry)];
  const cases = [
    ['a saved game too large', {jorkkiJournal: {version, entries: many(300000, 'w62614:Mod')}},
      {journal: 'the saved game is larger than 1048576 bytes'}],
    ['many short entries', {jorkkiJournal: {version, entries: many(700000, 'w5')}},
      {journal: 'the saved game is larger than 1048576 bytes'}],
    ['a time near the largest number', {jorkkiJournal: {version, entries: ['p9223372036854775000', 'w9223372036854775100:49']}},
      {journal: 'entry 1 cannot be read'}],
    ['a NUL in an entry', {jorkkiJournal: {version, entries: ['p41425', 'w62614:49\0', 'w68517:Enter']}},
      {journal: 'entry 2 holds a NUL'}],
    ['an empty entry', {jorkkiJournal: {version, entries: ['p41425', '', 'w68517:Enter']}},
      {journal: 'entry 2 is empty'}],
    ['an entry that is not text', {jorkkiJournal: {version, entries: ['p41425', 7]}},
      {journal: 'entry 2 is not text'}],
    ['entries past the end of the game',
      {jorkkiJournal: {version, entries: ['p41425', 'w62614:51', 'w68517:Enter', ...Array(40).fill('w999999999')]}},
      {journal: /^the game ended with \d+ of its 43 entries not played back$/}],
    ['another version', {jorkkiJournal: {version: `${version}-older`, entries: ['p41425']}},
      {journal: 'the saved game is of another version of the game'}],
    ['no journal at all', {jorkkiJournal: ['p41425']}, {journal: 'the saved game is not a journal'}],
    ['a language the build lacks', {jorkkiLanguage: 'xx'},
      {language: 'no language pack was given for the language asked for'}],
    ['the pack of another language', {jorkkiLanguage: 'sv', pack: {}},
      {language: 'the language pack is of another language than the one asked for'}],
    ['a pack whose code was changed', {jorkkiLanguage: 'en', pack: {code: 'sv'}},
      {language: 'the language pack is of another language than the one asked for'}],
    ['a pack of another build', {jorkkiLanguage: 'en', pack: {version: true}},
      {language: 'the language pack was made for another version of the game'}],
    ['arguments, which the program does not take', {arguments: ['--bogus', '--help', '--plain']}, {}],
  ];
  for (const [what, options, refused] of cases) {
    const log = await moduleRun(page, {jorkkiSeed: 1, ...options});
    const journal = refused.journal ? [refused.journal] : [];
    assert.equal(log.journalRejected.length, journal.length, `${what}: ${log.journalRejected}`);
    if (refused.journal instanceof RegExp) assert.match(log.journalRejected[0], refused.journal, what);
    else assert.deepEqual(log.journalRejected, journal, what);
    assert.deepEqual(log.languageRejected, refused.language ? [refused.language] : [], what);
    assert.deepEqual([log.ended, log.presents > 0], [[], true], `${what}: a new game is shown`);
    assert.equal(log.text[0], '[Animaatio: alku]', `${what}: in Finnish, from its intro`);
  }
});

test("the module's key table: what the page keeps from the browser, shares with it or leaves", async () => {
  const page = await watchedPage(browser, site.url);
  pages.push(page);
  await page.goto(site.url + 'module.html');
  const cases = [
    ['a', {}, 'take'], ['Ä', {shiftKey: true}, 'take'], ['Enter', {}, 'take'], ['Tab', {}, 'take'],
    ['Tab', {shiftKey: true}, 'take'], ['Escape', {}, 'take'], ['c', {ctrlKey: true}, 'take'],
    ['ArrowLeft', {ctrlKey: true}, 'take'], ['@', {ctrlKey: true, altKey: true}, 'take'],
    ['Shift', {shiftKey: true}, 'share'], ['F5', {}, 'share'], ['PageDown', {}, 'share'],
    ['r', {ctrlKey: true}, ''], ['d', {altKey: true}, ''], ['v', {metaKey: true}, ''], ['Meta', {metaKey: true}, ''],
    ['PrintScreen', {}, ''], ['ContextMenu', {}, ''], ['Dead', {}, ''], ['a', {isComposing: true}, ''],
  ];
  const uses = await page.evaluate(async (cases) => {
    const game = await createJorkki({jorkkiSeed: 1, jorkkiHost: {}});
    return cases.map(([key, modifiers]) => game.jorkkiKeyPolicy({key, ...modifiers}));
  }, cases);
  cases.forEach(([key, modifiers, use], i) => assert.equal(uses[i], use, `${JSON.stringify(modifiers)} ${key}`));
});

test('whatever stops the program short still ends the game, once', async () => {
  // An error thrown by the page's own host stands for any fault the C++ cannot catch: before the
  // game first waits (the intro's first picture) and after it has woken (its first tone).
  const page = await watchedPage(browser, site.url);  // its errors are the point here
  await page.goto(site.url + 'module.html');
  for (const [failIn, options] of [['present', {}], ['text', {}]]) {
    const log = await moduleRun(page, {jorkkiSeed: 1, failIn, ...options});
    assert.deepEqual(log.ended, [1], `a failing ${failIn}`);
  }
  await page.close();
});

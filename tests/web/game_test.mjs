// The real game in the browser, as the web build leaves its site (JORKKI_WEB_SITE): the winning
// road played in real time by the keyboard, to its end, the canvas compared pixel for
// pixel with the headless drawing of the same steps (PICTURE_PREVIEW) at the title, the beach,
// the rocket and the closing screen, and the next game started offline; the intro moving; the
// panel keeping a screen across a refused answer; the police car and a reload in the middle
// landing on the same screen; a phone's typing reaching the game; a saved game set aside with
// its note; what a Finnish game loads (at most 128 KB gzip-compressed, no language pack); each
// translated game chosen on the page and kept over a reload; a refused pack; and the module
// alone (tests/web/module/module.html) stopped short by its page. What the module refuses and
// its key table are module_test.mjs's, in node. Skipped (77) where the site is not built.
import {test, before, after, afterEach} from 'node:test';
import assert from 'node:assert/strict';
import {existsSync, readFileSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {execFileSync} from 'node:child_process';
import {readFile} from 'node:fs/promises';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';
import {serve, startBrowser, watchedPage, canvasPixels, until, journals, transcript, here, repository, pageTextsFile} from './harness.mjs';
import {siteFolder, removePictures, assertShows, play, tapped, jorkki} from './screens.mjs';
import {ANIMATION, ANIMATION_SKIPPED, winningRoad, toTheClosingScreen, toTheLaunch, toThePoliceCar} from './winning_road.mjs';

/// What the line-by-line game writes at each wait of the winning road, as strace sees its
/// writes (the answers it echoes left out), each without the line break it ends in.
function plainWaits() {
  const work = mkdtempSync(join(tmpdir(), 'jorkki-plain-'));
  try {
    execFileSync('strace', ['-o', join(work, 'writes'), '-e', 'trace=write', '-e', 'signal=none', '-s', '100000', '-xx',
      jorkki, '--plain'], {input: readFileSync(join(repository, 'tests', 'plain', 'roads', 'winning_road.txt')),
      stdio: ['pipe', 'ignore', 'inherit']});
    const writes = readFileSync(join(work, 'writes'), 'latin1').split('\n')
      .map((line) => /^write\(1, "((?:\\x[0-9a-f]{2})*)", \d+\)/.exec(line)?.[1])
      .filter((hex) => hex !== undefined)
      .map((hex) => Buffer.from(hex.replaceAll('\\x', ''), 'hex').toString('utf8'));
    // An answer is echoed behind the question it answers, which ends in no line break.
    return writes.filter((text, i) => i === 0 || writes[i - 1].endsWith('\n')).map((text) => text.replace(/\n$/, ''));
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
}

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

// The road played in real time with its animations played to their ends, on a computer by its
// keyboard: the phone's roads by taps are road_test.mjs's, and the module's own test
// (module_test.mjs) plays the road on the game's clock.
test('the winning road to its end, the canvas as the headless drawing shows it, and the next game offline', async () => {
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
  await play(page, toTheLaunch.slice(1), done);
  await assertShows(page, [...toTheLaunch, '!'], 'the rocket');
  await play(page, toTheClosingScreen.slice(toTheLaunch.length), done);
  await assertShows(page, toTheClosingScreen, 'the closing screen');
  await play(page, winningRoad.slice(-1), done);
  await until(page, () => !document.getElementById('again').hidden);
  await assertShows(page, toTheClosingScreen, 'the closing screen, still');
  assert.match(await transcript(page), /Paina Enteriä\./, 'a screen reader is told where a key is awaited');
  assert.deepEqual(await journals(page), [], 'a game played to its end is not offered again');
  // A screen reader hears each of the road's screens as one announcement, its lines in the
  // screen's order: what --plain writes at each wait, then the end.
  const announcements = await page.$$eval('#transcript > div', (all) => all.map((e) => e.textContent));
  assert.deepEqual(announcements, [...plainWaits(), 'Peli päättyi. Uusi peli alkaa painikkeesta "Pelaa uudelleen".']);

  // The next game needs no network: the compiled game is kept.
  await page.setOfflineMode(true);
  await page.click('#again');
  await until(page, () => document.getElementById('again').hidden &&
    /Animaatio: alku\./.test(document.getElementById('transcript').textContent));
  await play(page, [ANIMATION_SKIPPED]);  // the intro, ended by a key
  await assertShows(page, [], 'the title of the next game');
  await page.setOfflineMode(false);
});

test('on a phone the panel keeps the beach across an answer refused: its choices stay, no keyboard comes up', async () => {
  const page = await open({phone: true});
  const done = await play(page, [ANIMATION_SKIPPED]);  // the intro, ended by a key
  await play(page, ['1'], done, tapped);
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
  const done = await play(page, [ANIMATION_SKIPPED, '1', '2']);  // the intro ended by a key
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
  await play(page, [ANIMATION_SKIPPED]);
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
  await play(page, [ANIMATION_SKIPPED]);  // the intro, ended by a key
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
    await play(page, [ANIMATION_SKIPPED]);  // the intro, ended by a key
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
  await play(page, [ANIMATION_SKIPPED]);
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
    await play(page, [ANIMATION_SKIPPED]);  // a Finnish game under way, to be offered again
    assert.deepEqual(packs, [], 'a Finnish game loads no language pack');
    await page.click(`#language [data-lang="${code}"]`);
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.getElementById('bar').lang]),
      ['fi', code], 'the page\'s words in the language chosen, the page still in the Finnish game\'s');
    await until(page, () => !document.getElementById('note').hidden);  // the game under way stays Finnish
    assert.equal(await page.$eval('#mute', (b) => b.textContent), tr('Ääni päällä'));
    assert.equal(await page.title(), tr('Jorkki Pölhölläinen: Aurinkorasvaretki'));

    // The switch is remembered: the next visit's new game is in the language chosen.
    await page.reload();
    await until(page, () => !document.getElementById('offer').hidden);
    assert.equal(await page.$eval('#restart', (b) => b.textContent), tr('Uusi peli'));
    await page.click('#restart');
    // The intro is named in the language, not in Finnish.
    await until(page, () => /^Animation: .+\./.test(document.getElementById('transcript').textContent));
    assert.doesNotMatch(await transcript(page), /Animaatio: alku\./);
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
    assert.equal(await page.evaluate(() => document.documentElement.lang), code);
    assert.equal((await journals(page))[0].language, code);
    assert.ok(packs.length > 0 && packs.every((p) => p === `lang-${code}.bin`), packs.join(' '));
  });
}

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

test('a language pack of another language is refused: the game stays in its language, and a new one in Finnish is offered', async () => {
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
  await until(page, () => !document.getElementById('offer').hidden);
  assert.deepEqual(await page.$$eval('#offer p, #offer button', (es) => es.map((e) => e.textContent)),
    ["The game's language could not be loaded.", 'Try again', 'New game in Finnish']);
  await page.click('#restart');
  await play(page, [ANIMATION_SKIPPED]);
  await assertShows(page, [], 'the Finnish title');
  assert.deepEqual((await journals(page)).map((j) => j.language), ['fi']);
  page.problems = () => [];  // the refusal is told in the console on purpose
});

/// Makes an instance of the module alone with `options` and a host that records what it is told,
/// and resolves once it has ended or shown its first picture. `failIn` names a host call that
/// throws after it has recorded.
async function moduleRun(page, options) {
  return page.evaluate(async ({failIn, ...options}) => {
    const log = {presents: 0, ended: []};
    let done;
    const finished = new Promise((resolve) => (done = resolve));
    options.jorkkiHost = {
      present: () => ++log.presents && done(),
      tone() {},
      silence() {},
      text() {},
      journal() {},
      journalRejected() {},
      languageRejected() {},
      ended: (status) => log.ended.push(status) && done(),
    };
    const own = options.jorkkiHost[failIn];
    options.jorkkiHost[failIn] = (...args) => {
      own(...args);
      throw new Error(`the page's ${failIn} failed`);
    };
    await createJorkki(options).catch((error) => log.ended.length || log.ended.push(`not made: ${error}`));
    await Promise.race([finished, new Promise((resolve) => setTimeout(resolve, 10000))]);
    return log;
  }, options);
}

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

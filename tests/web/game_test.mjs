// The real game in the browser, as the web build leaves its site (JORKKI_WEB_SITE): the winning
// road played with real keys to its end, the canvas compared pixel for pixel with the headless
// drawing of the same steps (PICTURE_PREVIEW) at the title, the beach, the police car, the
// rocket and the closing screen; the intro moving; a reload in the middle landing on the same
// screen; a phone's typing reaching the game; the English game chosen on the page and kept
// over a reload. Skipped (77) where the site is not built.
import {test, before, after, afterEach} from 'node:test';
import assert from 'node:assert/strict';
import {serve, startBrowser, watchedPage, canvasPixels, until, journals, transcript} from './harness.mjs';
import {siteFolder, removePictures, assertShows, play} from './screens.mjs';
import {ANIMATION, winningRoad, toTheClosingScreen, toTheLaunch, toThePoliceCar} from './winning_road.mjs';

let site;
let browser;
const contexts = [];
const pages = [];

before(async () => {
  site = await serve([siteFolder]);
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
  await page.tap('#keys [data-key="Enter"]');
  await assertShows(page, ['1'], 'the beach');
});

test('a saved game the game cannot play back is set aside with a note, and a new game starts', async () => {
  const page = await open();
  await play(page, [ANIMATION]);
  const [{version}] = await journals(page);
  for (const saved of [
    {version, seed: 1, entries: ['no entry of this game']},
    {version: `${version}-older`, seed: 1, entries: ['p6000000']},
  ]) {
    await page.evaluate((saved) => {
      localStorage.clear();
      localStorage.setItem('jorkki.journal.old', JSON.stringify(saved));
    }, saved);
    await page.reload();
    await until(page, () => !document.getElementById('offer').hidden || !document.getElementById('note').hidden);
    if (await page.$eval('#note', (e) => e.hidden)) await page.click('#resume');
    await until(page, () => !document.getElementById('note').hidden);
    assert.deepEqual(JSON.parse(await page.evaluate(() => localStorage.getItem('jorkki.set-aside'))).entries, saved.entries);
    await play(page, [ANIMATION]);
    await assertShows(page, [], 'the title of a new game');
    const [journal, ...others] = await journals(page);
    assert.deepEqual([journal.version, journal.entries.length, others], [version, 1, []]);
  }
});

test('English chosen on the page: its intro plays, its title is drawn, and a reload goes on in English', async () => {
  const page = await open();
  await play(page, [ANIMATION]);  // a Finnish game under way, to be offered again
  await page.click('#language [data-lang="en"]');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  await until(page, () => !document.getElementById('note').hidden);  // the game under way stays Finnish
  assert.equal(await page.$eval('#mute', (b) => b.textContent), 'Sound on');
  assert.equal(await page.title(), 'Jorkki Pölhölläinen: Sunscreen Odyssey');

  // The switch is remembered: the next visit's new game is English.
  await page.reload();
  await until(page, () => !document.getElementById('offer').hidden);
  assert.equal(await page.$eval('#restart', (b) => b.textContent), 'New game');
  await page.click('#restart');
  await until(page, () => /\[Animation: intro\]/.test(document.getElementById('transcript').textContent));
  const first = await canvasPixels(page);
  await new Promise((r) => setTimeout(r, 400));
  assert.notEqual((await canvasPixels(page)).data, first.data, 'the English intro moves');
  const done = await play(page, [ANIMATION]);
  await assertShows(page, [], 'the English title', 'en');
  await play(page, ['1'], done);
  await assertShows(page, ['1'], 'the English beach', 'en');

  await page.reload();
  await until(page, () => !document.getElementById('offer').hidden);
  await page.click('#resume');
  await assertShows(page, ['1'], 'the English beach again', 'en');
  assert.deepEqual((await journals(page))[0].arguments, ['--lang', 'en']);
});

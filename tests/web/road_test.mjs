// The real game on phones, played by taps to its end as the web build leaves its site
// (JORKKI_WEB_SITE): upright at 320 × 568 and 360 × 740 and on its side at 740 × 360, each with
// 56 px less height for the browser's own bar. At every step of the winning road, before any
// scroll, each answer the reading panel offers (every choice, "Jatka ▶", the field and the key
// row under it at a word) lies inside the viewport, every control shown is a finger's size
// with letters of at least 16 px, and the closing screen's frame keeps its columns. During the
// intro the panel asks nothing, and its "Ohita ▶" ends it. Loaded as Lighthouse loads a phone,
// the layout shifts by at most 0.01. Skipped (77) where the site is not built.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {serve, startBrowser, watchedPage, until} from './harness.mjs';
import {siteFolder, play, answerable, answer, assertShows} from './screens.mjs';
import {ANIMATION, winningRoad} from './winning_road.mjs';

const BROWSER_BAR = 56;
let site;
let browser;

before(async () => {
  site = await serve([siteFolder]);
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

/// What is amiss with the answers on show: those not wholly in view, the page or the panel
/// scrolled, controls smaller than a finger or with smaller letters.
const amiss = (page) => page.evaluate(() => {
  const faults = [];
  const shown = (e) => e.offsetParent !== null && getComputedStyle(e).visibility !== 'hidden';
  const name = (e) => e.textContent || e.id || e.dataset.key;
  if (document.scrollingElement.scrollTop !== 0) faults.push('the page is scrolled');
  if (document.getElementById('reading').scrollTop !== 0) faults.push('the panel is scrolled');
  const answers = [...document.querySelectorAll('#answer button, #answer #typing.asked, #keys button')].filter(shown);
  for (const e of answers) {
    const box = e.getBoundingClientRect();
    if (box.top < 0 || box.left < 0 || box.bottom > innerHeight + 0.5 || box.right > innerWidth + 0.5) {
      faults.push(`${name(e)} out of view at ${Math.round(box.left)},${Math.round(box.top)}`);
    }
  }
  for (const e of [...document.querySelectorAll('button')].filter(shown)) {
    const box = e.getBoundingClientRect();
    const font = parseFloat(getComputedStyle(e).fontSize);
    if (box.width < 44 || box.height < 44 || font < 16) {
      faults.push(`${name(e)}: ${Math.round(box.width)} x ${Math.round(box.height)} px, letters of ${font} px`);
    }
  }
  // A frame of asterisks keeps its columns: each of its rows as wide as the others.
  const frame = [...document.querySelectorAll('#reading div')].filter((row) => /^\*.*\*$/.test(row.textContent));
  const widths = new Set(frame.map((row) => {
    const range = document.createRange();
    range.selectNodeContents(row);
    return Math.round(range.getBoundingClientRect().width);
  }));
  if (widths.size > 1) faults.push(`a frame's rows of ${[...widths].join(', ')} px`);
  return faults;
});

/// A phone's page of the site, `width` × `height` less the browser's bar, in a context of its own.
async function phone(context, width, height) {
  const page = await watchedPage(browser, site.url, {context});
  await page.emulate({
    viewport: {width, height: height - BROWSER_BAR, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
      isLandscape: width > height},
    userAgent: 'Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
  });
  await page.goto(site.url);
  return page;
}

async function playByTaps(width, height) {
  const context = await browser.createBrowserContext();
  try {
    const page = await phone(context, width, height);
    const faults = [];
    let questions = 0;
    await play(page, winningRoad, undefined, async (page, step) => {
      const button = await answerable(page, step);
      ++questions;
      faults.push(...(await amiss(page)).map((fault) => `step ${questions} (${step}): ${fault}`));
      await answer(page, step, button);
    });
    assert.ok(questions > 40 && !(await page.$eval('#again', (e) => e.hidden)), 'the road played to its end');
    assert.deepEqual([...faults, ...page.problems()], [], `${width} x ${height}`);
  } finally {
    await context.close();
  }
}

test('the winning road by taps at three sizes: every answer in view before any scroll, every control a finger\'s size', async () => {
  // One browser plays the three at once: the road's waits are the game's own, not the machine's.
  await Promise.all([[320, 568], [360, 740], [740, 360]].map(([width, height]) => playByTaps(width, height)));
});

test('the intro asks nothing: no field, no focus on one, and "Ohita ▶" ends it as a key does', async () => {
  const context = await browser.createBrowserContext();
  try {
    const page = await phone(context, 360, 740);
    await page.waitForSelector('#answer .skip');
    await new Promise((r) => setTimeout(r, 500));  // the intro under way
    const during = await page.evaluate(() => ({
      field: document.getElementById('typing').classList.contains('asked'),
      focused: document.activeElement.id,
      buttons: [...document.querySelectorAll('#answer button')].map((b) => [b.textContent, b.getBoundingClientRect().height >= 50]),
    }));
    assert.deepEqual(during, {field: false, focused: '', buttons: [['Ohita ▶', true]]});
    const tapped = Date.now();
    await page.tap('#answer .skip');
    await play(page, [ANIMATION]);
    assert.ok(Date.now() - tapped < 3000, 'ended at the tap, not by itself');
    await assertShows(page, [], 'the title');
    assert.equal(await page.$eval('#answer .choice', (b) => b.textContent), '1 = Aloita peli');
    assert.deepEqual(page.problems(), []);
  } finally {
    await context.close();
  }
});

test('the first paint is the final layout: a phone loading as Lighthouse loads one shifts it by at most 0.01', async () => {
  const context = await browser.createBrowserContext();
  try {
    const page = await watchedPage(browser, site.url, {context});
    await page.emulate({
      viewport: {width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true},
      userAgent: 'Mozilla/5.0 (Linux; Android 11; moto g power (2022)) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
    });
    // Lighthouse's phone: a processor four times slower, and its slow network.
    await page.emulateCPUThrottling(4);
    await page.emulateNetworkConditions({download: 1474.56 * 1024 / 8, upload: 675 * 1024 / 8, latency: 562.5});
    await page.evaluateOnNewDocument(() => {
      globalThis.shifts = [];
      new PerformanceObserver((list) => {
        // Every shift counts, those after an input too: the page is given none.
        for (const shift of list.getEntries()) {
          globalThis.shifts.push({value: shift.value, at: Math.round(shift.startTime),
            moved: shift.sources.map((s) => s.node?.id || s.node?.nodeName || '?')});
        }
      }).observe({type: 'layout-shift', buffered: true});
    });
    await page.goto(site.url);
    await until(page, () => performance.getEntriesByName('jorkki-first-frame').length > 0, undefined, 60000);
    await new Promise((r) => setTimeout(r, 3000));  // the intro, and the panel's words coming
    const shifts = await page.evaluate(() => globalThis.shifts);
    const total = shifts.reduce((sum, s) => sum + s.value, 0);
    assert.ok(total <= 0.01, `a layout shift of ${total.toFixed(3)}: ${JSON.stringify(shifts)}`);
    assert.deepEqual(page.problems(), []);
  } finally {
    await context.close();
  }
});

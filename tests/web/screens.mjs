// The real game's site in the browser, step by step: the site and picture_preview as the build
// leaves them (JORKKI_WEB_SITE, PICTURE_PREVIEW, JORKKI; a test file that needs them is skipped, 77,
// where they are not built), the winning road's steps played with real keys, and the canvas
// compared with the headless drawing of the same steps.
import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {execFileSync} from 'node:child_process';
import {until, journals, repository} from './harness.mjs';
import {ANIMATION, ANIMATION_SKIPPED} from './winning_road.mjs';

export const siteFolder = process.env.JORKKI_WEB_SITE || join(repository, 'build-web', 'site');
const picturePreview = process.env.PICTURE_PREVIEW || join(repository, 'build', 'bin', 'picture_preview');
/// The game built for the terminal, whose --plain text the page's live region is held to.
export const jorkki = process.env.JORKKI || join(repository, 'build', 'bin', 'jorkki');
for (const [what, path] of [['the web build\'s site', join(siteFolder, 'jorkki.wasm')], ['picture_preview', picturePreview],
  ['jorkki', jorkki]]) {
  if (!existsSync(path)) {
    console.log(`${what} is not built (${path}): the game's browser tests are skipped`);
    process.exit(77);
  }
}

let pictures;
/// Removes the headless drawings made so far.
export async function removePictures() {
  if (pictures) await rm(pictures, {recursive: true, force: true});
  pictures = undefined;
}

/// The headless drawing of the screen the steps lead to, as a PNG in base64. The preview lets
/// the waits that no key ends (the sweep's tones) pass by themselves, as a player does, so the
/// road's timed waits are not its steps.
let drawn = 0;
export async function headlessPicture(steps, lang = 'fi') {
  pictures ??= await mkdtemp(join(tmpdir(), 'jorkki-web-'));
  const file = join(pictures, `${++drawn}.png`);
  const previewSteps = steps.filter((s) => s !== ANIMATION && s !== '~');
  execFileSync(picturePreview, ['--lang', lang, 'screen', 'png', file, ...previewSteps]);
  return (await readFile(file)).toString('base64');
}

/// Waits until the canvas shows the PNG: every cell of it (8 pixels wide, a text row high) the
/// same pixel for pixel at some moment of the last 1.2 s, so that a blinking cell or the cursor
/// may be in its other half meanwhile. Resolves to '' or to what differs at the timeout.
export function showsPicture(page, png, timeout = 15000) {
  return page.evaluate(async (png, timeout) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    const want = scratch.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const [width, height] = [bitmap.width, bitmap.height];
    const cellHeight = height === 350 ? 14 : 16;
    const columns = width / 8;
    const rows = height / cellHeight;
    const lastSeen = new Float64Array(columns * rows).fill(-Infinity);
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d');
    const started = performance.now();
    let differing = [];
    for (;;) {
      const now = performance.now();
      if (canvas.width === width && canvas.height === height) {
        const have = context.getImageData(0, 0, width, height).data;
        for (let cell = 0; cell < columns * rows; ++cell) {
          const x0 = (cell % columns) * 8;
          const y0 = Math.floor(cell / columns) * cellHeight;
          let same = true;
          for (let y = y0; same && y < y0 + cellHeight; ++y) {
            for (let i = (y * width + x0) * 4; i < (y * width + x0 + 8) * 4; ++i) {
              if (have[i] !== want[i]) {
                same = false;
                break;
              }
            }
          }
          if (same) lastSeen[cell] = now;
        }
        differing = [];
        lastSeen.forEach((t, cell) => t < now - 1200 && differing.push(cell));
        if (differing.length === 0 && now - started >= 0) return '';
      } else {
        differing = [`the canvas is ${canvas.width}x${canvas.height}, not ${width}x${height}`];
      }
      if (now - started > timeout) {
        return `${differing.length} cells differ, the first at ${differing.slice(0, 8).map((c) =>
          typeof c === 'string' ? c : `row ${Math.floor(c / columns) + 1} column ${(c % columns) + 1}`).join(', ')}`;
      }
      await new Promise((r) => setTimeout(r, 100));
    }
  }, png, timeout);
}

export async function assertShows(page, steps, what, lang = 'fi') {
  assert.equal(await showsPicture(page, await headlessPicture(steps, lang)), '', `the canvas shows ${what}`);
}

// Each step is one journal entry: each key the game takes, each timed wait that runs out, each
// animation played to its end, or ended by a key once it shows (ANIMATION_SKIPPED: its name is
// the last line told). A step is given only when the game has taken the ones before it, so a
// timed wait runs out with no key waiting, as the headless steps say.
export async function play(page, steps, done = {entries: 0}, give = typed) {
  for (const step of steps) {
    if (step === ANIMATION_SKIPPED) {
      await until(page, () => /(Animaatio|Animation): [^\n]+\.\s*$/.test(document.getElementById('transcript').textContent),
        undefined, 30000);
      await page.keyboard.press('Shift');
    } else if (step !== '~' && step !== ANIMATION) {
      await give(page, step);
    }
    const one = ['.', '~', ANIMATION, ANIMATION_SKIPPED].includes(step);
    done.entries += one ? 1 : [...step].length + 1;
    await until(page, (n) => {
      const key = Object.keys(localStorage).find((k) => k.startsWith('jorkki.journal.'));
      const ended = !document.getElementById('again').hidden;  // and its journal gone with it
      return ended || (key && JSON.parse(localStorage.getItem(key)).entries.length >= n);
    }, done.entries, 30000).catch(async (error) => {
      const entries = (await journals(page))[0]?.entries || [];
      throw new Error(`${error.message} at the step "${step}": ${entries.length} entries, not ${done.entries}, the last ${entries.slice(-5).join(' ')}`);
    });
  }
  return done;
}

/// A step given on the keyboard: Shift for a key that types nothing, an answer typed and Enter.
export async function typed(page, step) {
  if (step === '.') {
    await page.keyboard.press('Shift');
  } else {
    await page.keyboard.type(step);
    await page.keyboard.press('Enter');
  }
}

/// Waits until the reading panel offers the step: the selector of its button ("Jatka ▶", or the
/// answer's choice), or null for a word, once the field for it has the focus.
export async function answerable(page, step) {
  if (step === '.') {
    await until(page, () => document.querySelector('#answer .go-on'), undefined, 30000);
    return '#answer .go-on';
  }
  if (/^[0-9]+$/.test(step)) {
    const choice = await until(page, (answer) => {
      const buttons = [...document.querySelectorAll('#answer .choice')];
      const at = buttons.findIndex((b) => b.textContent === answer || b.textContent.startsWith(`${answer} = `));
      return at >= 0 && at + 1;
    }, step, 30000);
    return `#answer .choice:nth-child(${choice})`;
  }
  await until(page, () => document.activeElement?.id === 'typing' &&
    document.getElementById('typing').parentElement.id === 'answer', undefined, 30000);
  return null;
}

/// Gives the step the panel offers: a tap on its button, or the word typed and Enter.
export async function answer(page, step, button) {
  if (button) {
    await page.tap(button);
  } else {
    await page.keyboard.type(step);
    await page.keyboard.press('Enter');
  }
}

/// A step given as a phone player gives it: a tap on the reading panel's button ("Jatka ▶", or
/// the answer's choice), and a word typed into the field the panel puts forward only where a
/// word is asked.
export const tapped = async (page, step) => answer(page, step, await answerable(page, step));

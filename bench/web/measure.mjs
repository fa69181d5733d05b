// The web page's figures in headless Chromium, for the README's table: what the page transfers
// (gzip-compressed, as a web server sends it), what a first visit transfers with the service
// worker keeping the site (from a host that tags its files, as web hosts do), the start from navigation to the first frame
// (median of several loads), the main thread's busy time while the game waits (at its first
// question, with the cursor blinking, and at a message screen), and the game's WebAssembly
// memory; beside them what js-dos 8.4.1 transfers before
// it has any game (its files' sizes only: it is not run).
//   node bench/web/measure.mjs [SITE]     (SITE: the web build's site, build-web/site)
//   LOADS: how many loads the start is the median of (default 9); IDLE_SECONDS (default 10)
import {readdir, readFile} from 'node:fs/promises';
import {gzipSync} from 'node:zlib';
import {join, relative} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve, startBrowser, repository} from '../../tests/web/harness.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const site = process.argv[2] || join(repository, 'build-web', 'site');
const loads = Number(process.env.LOADS || 9);
const idleSeconds = Number(process.env.IDLE_SECONDS || 10);
const gzipped = (bytes) => gzipSync(bytes, {level: 9}).length;
const kb = (bytes) => (bytes / 1024).toFixed(1);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function filesUnder(folder) {
  const entries = await readdir(folder, {withFileTypes: true, recursive: true});
  return entries.filter((e) => e.isFile()).map((e) => join(e.parentPath ?? e.path, e.name));
}

// The game's memory, however the module gets it: exported by the instance or given to it.
function watchMemory() {
  globalThis.jorkkiMemories = [];
  const note = (result, imports) => {
    const instance = result.instance || result;
    for (const value of Object.values(instance.exports || {})) {
      if (value instanceof WebAssembly.Memory) globalThis.jorkkiMemories.push(value);
    }
    for (const module of Object.values(imports || {})) {
      for (const value of Object.values(module || {})) {
        if (value instanceof WebAssembly.Memory) globalThis.jorkkiMemories.push(value);
      }
    }
    return result;
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = (source, imports) => instantiate(source, imports).then((r) => note(r, imports));
  const streaming = WebAssembly.instantiateStreaming;
  if (streaming) {
    WebAssembly.instantiateStreaming = (source, imports) => streaming(source, imports).then((r) => note(r, imports));
  }
}

async function main() {
  const server = await serve([site]);
  const browser = await startBrowser();
  try {
    // Transfer and start: fresh contexts, so nothing comes from a cache.
    const starts = [];
    let loaded = new Map();
    for (let i = 0; i < loads; ++i) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const responses = new Map();
      page.on('response', async (response) => {
        try {
          responses.set(new URL(response.url()).pathname, await response.buffer());
        } catch {
          // a response without a body
        }
      });
      await page.goto(server.url, {waitUntil: 'load'});
      const start = await page.waitForFunction(
        () => performance.getEntriesByName('jorkki-first-frame')[0]?.startTime, {timeout: 10000, polling: 10});
      starts.push(await start.jsonValue());
      await new Promise((r) => setTimeout(r, 300));
      if (i === 0) loaded = responses;
      await context.close();
    }

    // A first visit from a host that tags its files, as web hosts do: what the page and the
    // service worker that keeps the site fetch; then a second visit, which the worker serves.
    const host = await serve([site], {webHost: true});
    const visits = await browser.createBrowserContext();
    const visitor = await visits.newPage();
    await visitor.goto(host.url);
    await visitor.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated', {timeout: 30000});
    await new Promise((r) => setTimeout(r, 500));
    const firstVisit = host.sent.splice(0);
    await visitor.reload();
    await visitor.waitForFunction(() => performance.getEntriesByName('jorkki-first-frame')[0], {timeout: 10000});
    await new Promise((r) => setTimeout(r, 500));
    const secondVisit = host.sent.splice(0);
    await visits.close();
    await host.close();

    // Idle and memory: at the first question after the intro, where the cursor blinks, and at
    // the hand dryer's note, a message screen where nothing blinks.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(watchMemory);
    await page.goto(server.url);
    const entries = (n) => page.waitForFunction((n) => {
      const key = Object.keys(localStorage).find((k) => k.startsWith('jorkki.journal.'));
      return key && JSON.parse(localStorage.getItem(key)).entries.length >= n;
    }, {timeout: 30000}, n);
    const busyWhileIdle = async () => {
      await new Promise((r) => setTimeout(r, 1000));
      const before = await page.metrics();
      await new Promise((r) => setTimeout(r, idleSeconds * 1000));
      const after = await page.metrics();
      return ((after.TaskDuration - before.TaskDuration) * 10) / idleSeconds;
    };
    await entries(1);  // the intro has played
    const busy = await busyWhileIdle();
    let taken = 1;
    for (const answer of ['1', '2', '3', '2', '2', '3', '1']) {
      await page.keyboard.type(answer);
      await page.keyboard.press('Enter');
      await entries((taken += 2));
    }
    const busyStill = await busyWhileIdle();
    const memory = await page.evaluate(() => Math.max(0, ...globalThis.jorkkiMemories.map((m) => m.buffer.byteLength)));
    await context.close();

    const atStart = [...loaded.entries()].map(([path, bytes]) => ({path, raw: bytes.length, gzip: gzipped(bytes)}));
    const whole = await Promise.all((await filesUnder(site)).map(async (file) => {
      const bytes = await readFile(file);
      return {path: '/' + relative(site, file), raw: bytes.length, gzip: gzipped(bytes)};
    }));
    const anchorFiles = ['dist/emulators/wdosbox.wasm', 'dist/emulators/wdosbox.js', 'dist/js-dos.js', 'dist/js-dos.css'];
    const anchor = await Promise.all(anchorFiles.map(async (file) => {
      const bytes = await readFile(join(here, 'node_modules', 'js-dos', file));
      return {path: file, raw: bytes.length, gzip: gzipped(bytes)};
    }));
    const sum = (files, key) => files.reduce((n, f) => n + f[key], 0);

    console.log('| file | bytes | gzip |\n|---|---:|---:|');
    for (const f of atStart) console.log(`| ${f.path} | ${f.raw} | ${f.gzip} |`);
    console.log(`\nThe page loads to its first question: ${kb(sum(atStart, 'gzip'))} KB gzip (${kb(sum(atStart, 'raw'))} KB)`);
    const visit = (sent) => `${kb(sum(sent, 'bytes'))} KB in ${sent.length} answers (${sent.map((f) => `${f.path} ${f.status === 304 ? '304' : kb(f.bytes)}`).join(', ')})`;
    console.log(`A first visit, the service worker keeping the site included: ${visit(firstVisit)}`);
    console.log(`The second visit: ${visit(secondVisit)}`);
    console.log(`The whole site: ${kb(sum(whole, 'gzip'))} KB gzip (${kb(sum(whole, 'raw'))} KB), ${whole.length} files`);
    console.log(`js-dos 8.4.1 before any game: ${kb(sum(anchor, 'gzip'))} KB gzip (${anchor.map((f) => `${f.path} ${kb(f.gzip)}`).join(', ')})`);
    console.log(`Start to the first frame: median ${median(starts).toFixed(0)} ms of ${loads} loads (${starts.map((s) => s.toFixed(0)).join(' ')})`);
    console.log(`Main thread busy at the first question (the cursor blinking): ${busy.toFixed(3)} s per 10 s`);
    console.log(`Main thread busy at a message screen (nothing blinking): ${busyStill.toFixed(3)} s per 10 s`);
    console.log(`WebAssembly memory: ${(memory / 1048576).toFixed(1)} MB`);
  } finally {
    await browser.close();
    await server.close();
  }
}

await main();

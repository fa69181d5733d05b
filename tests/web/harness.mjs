// What the browser tests share: a local static server for a site (one or more folders, the first
// that has a file wins), the installed Chromium started headless, and a page that records every
// request it makes and every error its console shows.
import {createServer} from 'node:http';
import {gzipSync} from 'node:zlib';
import {createHash} from 'node:crypto';
import {readFile, stat, mkdtemp, rm} from 'node:fs/promises';
import {execFileSync} from 'node:child_process';
import {tmpdir} from 'node:os';
import {join, normalize, extname} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

export const here = fileURLToPath(new URL('.', import.meta.url));
export const repository = join(here, '..', '..');

/// The page's words as the build made them from po/ (page_texts.js).
export const pageTextsFile = process.env.JORKKI_PAGE_TEXTS || join(repository, 'build', 'generated', 'page', 'page_texts.js');

/// page_texts.js as the build's catalogue generator (CATALOG_GENERATOR) makes it from the
/// template and the translations in `po`, the languages `codes` in that order.
export async function pageTexts(po, codes) {
  const generator = process.env.CATALOG_GENERATOR || join(repository, 'build', 'po', 'catalogs', 'catalog_generator');
  const scratch = await mkdtemp(join(tmpdir(), 'jorkki-texts-'));
  try {
    const out = join(scratch, 'page_texts.js');
    execFileSync(generator, ['page', out, join(po, 'jorkki.pot'), ...codes.flatMap((c) => [c, join(po, `${c}.po`)])]);
    return await readFile(out, 'utf8');
  } finally {
    await rm(scratch, {recursive: true, force: true});
  }
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.data': 'application/octet-stream',
};

/// Serves the folders at http://127.0.0.1:PORT/ (a free port), or in the sub-folder `under`
/// ('/games/jorkki/') of it; resolves to {url, folders, close()}. `folders` may be changed to
/// serve another site at the same address; close() cuts every connection, as a network gone.
/// With `webHost`, files are served as a web host serves them: gzip-compressed to a browser that
/// takes it, with an ETag, to be kept by the browser and asked for again with it (answered
/// 304 where unchanged). `sent` lists what went out: {path, status, bytes} (the body as sent).
export async function serve(folders, {under = '/', webHost = false} = {}) {
  const served = {folders, sent: []};
  const server = createServer(async (request, response) => {
    const whole = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (!whole.startsWith(under)) return notFound(response);
    const path = '/' + whole.slice(under.length);
    const relative = normalize(path === '/' ? '/index.html' : path).replace(/^(\.\.[/\\])+/, '');
    for (const folder of served.folders) {
      const file = join(folder, relative);
      if (!file.startsWith(folder)) break;
      try {
        if (!(await stat(file)).isFile()) continue;
        const body = await readFile(file);
        const type = TYPES[extname(file)] || 'application/octet-stream';
        if (!webHost) {
          response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-store'});
          response.end(body);
          return;
        }
        const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
        const compress = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && extname(file) !== '.png';
        const sent = request.headers['if-none-match'] === tag ? null : compress ? gzipSync(body, {level: 9}) : body;
        served.sent.push({path, status: sent ? 200 : 304, bytes: sent ? sent.length : 0});
        response.writeHead(sent ? 200 : 304, {
          'Content-Type': type, 'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding',
          ...(compress && sent ? {'Content-Encoding': 'gzip'} : {}),
        });
        response.end(sent);
        return;
      } catch {
        // not in this folder
      }
    }
    notFound(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  served.url = `http://127.0.0.1:${server.address().port}${under}`;
  served.close = () => {
    const closed = new Promise((resolve) => server.close(resolve));
    server.closeAllConnections();
    return closed;
  };
  return served;
}

function notFound(response) {
  response.writeHead(404, {'Content-Type': 'text/plain'});
  response.end('not found');
}

/// The installed Chromium, headless, with nothing of its own on the network.
export async function startBrowser() {
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-gpu',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
  });
}

/// A new page that notes what it requests outside `origin` and what its console reports as an
/// error; `problems()` lists both.
export async function watchedPage(browser, origin, {context} = {}) {
  const page = await (context || browser).newPage();
  const outside = [];
  const errors = [];
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !url.startsWith('data:') && !url.startsWith('blob:')) outside.push(url);
  });
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  page.problems = () => [...outside.map((u) => `requested from outside: ${u}`), ...errors.map((e) => `console: ${e}`)];
  return page;
}

/// The canvas's pixels: {width, height, data (base64 of RGBA)}.
export function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return {width: canvas.width, height: canvas.height, data: btoa(text)};
  });
}

/// Waits until `probe` (run in the page) gives a truthy value, and returns it.
export async function until(page, probe, arg, timeout = 10000) {
  const handle = await page.waitForFunction(probe, {timeout, polling: 20}, arg);
  return handle.jsonValue();
}

/// The journals the page keeps, as stored.
export function journals(page) {
  return page.evaluate(() =>
    Object.keys(localStorage)
      .filter((k) => k.startsWith('jorkki.journal.'))
      .map((k) => ({key: k, ...JSON.parse(localStorage.getItem(k))})),
  );
}

export const transcript = (page) => page.$eval('#transcript', (t) => t.textContent);
export const shown = (page, selector) => page.$eval(selector, (e) => !e.hidden && e.offsetParent !== null);

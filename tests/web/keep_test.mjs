// The site as one a player keeps, played for real in Chromium: kept on the first visit, it
// starts and plays with the network cut (the English pack too, once fetched, and kept across an
// update); the manifest reads and Chromium finds the page installable; the Content-Security-
// Policy holds and the page never breaks it; the site plays from a sub-folder; a shared link
// shows what it is; and an update is taken whole at the next start: one served halfway is not,
// nor one while another of the site's pages is open; another build of the same story goes on
// with the game under way, a changed story sets the saved game aside with its note. Skipped (77) where the site is not built.
import {test, before, after, afterEach} from 'node:test';
import assert from 'node:assert/strict';
import {cp, mkdir, mkdtemp, readdir, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {execFileSync} from 'node:child_process';
import {serve, startBrowser, watchedPage, until, journals, transcript, repository} from './harness.mjs';
import {siteFolder, removePictures, assertShows, headlessPicture, play} from './screens.mjs';
import {ANIMATION, ANIMATION_SKIPPED, toSwitzerland} from './winning_road.mjs';

let browser;
let scratch;
const servers = [];
const contexts = [];
const pages = [];

before(async () => {
  browser = await startBrowser();
  scratch = await mkdtemp(join(tmpdir(), 'jorkki-keep-'));
});
after(async () => {
  await browser?.close();
  for (const server of servers) await server.close();
  if (scratch) await rm(scratch, {recursive: true, force: true});
  await removePictures();
});
afterEach(async () => {
  const opened = pages.splice(0);
  const violations = [];
  for (const page of opened) {
    if (!page.isClosed()) violations.push(...(await page.evaluate(() => globalThis.cspViolations).catch(() => [])));
  }
  const problems = opened.flatMap((page) => page.problems());
  for (const context of contexts.splice(0)) await context.close();
  assert.deepEqual(problems, [], 'nothing from outside and no console errors');
  assert.deepEqual(violations, [], 'no Content-Security-Policy violation');
});

async function site(folders, options) {
  const served = await serve(folders, options);
  servers.push(served);
  return served;
}

/// A page of the site in a context of its own (or the one given), noting every violation of the
/// page's Content-Security-Policy; each test ends with none and no console error, unless the
/// test looks at them itself (`checked` false).
async function open(served, {context, checked = true} = {}) {
  if (!context) {
    context = await browser.createBrowserContext();
    contexts.push(context);
  }
  const page = await watchedPage(browser, served.url, {context});
  if (checked) pages.push(page);
  await page.setViewport({width: 1024, height: 768});
  await page.evaluateOnNewDocument(() => {
    globalThis.cspViolations = [];
    document.addEventListener('securitypolicyviolation', (e) =>
      globalThis.cspViolations.push(`${e.violatedDirective}: ${e.blockedURI || e.sample}`));
  });
  await page.goto(served.url);
  return page;
}

/// Waits until the site's worker has kept it and controls the page.
const kept = (page) => until(page, () => navigator.serviceWorker.controller?.state === 'activated', undefined, 30000);

const offered = (page) => until(page, () => !document.getElementById('offer').hidden, undefined, 30000);

test('kept on the first visit: with the network cut, a reload and a new tab start and play to the beach', async () => {
  const served = await site([siteFolder]);
  const page = await open(served);
  await kept(page);
  await play(page, [ANIMATION_SKIPPED]);
  await served.close();

  await page.reload();
  await offered(page);
  await page.click('#restart');
  await play(page, [ANIMATION_SKIPPED, '1']);
  await assertShows(page, ['1'], 'the beach, offline');

  const context = page.browserContext();
  await page.close();
  const again = await open(served, {context});
  await offered(again);
  await again.click('#resume');
  await assertShows(again, ['1'], 'the beach again, offline, in a new tab');
});

test('the English pack, once fetched, is kept, across an update too, for a game with the network cut', async () => {
  const served = await site([siteFolder]);
  const page = await open(served);
  await kept(page);
  await page.click('#language [data-lang="en"]');
  await page.reload();
  await until(page, () => !document.getElementById('offer').hidden || /Animation: intro\./.test(document.getElementById('transcript').textContent));
  if (await page.$eval('#offer', (e) => !e.hidden)) await page.click('#restart');
  await play(page, [ANIMATION_SKIPPED]);
  await update(page, served, await anotherBuild(), 'jorkki~');
  await served.close();

  await page.reload();
  await offered(page);
  await page.click('#restart');
  await until(page, () => /Animation: intro\./.test(document.getElementById('transcript').textContent));
  await play(page, [ANIMATION]);  // the pack's own intro, played to its end offline
  await assertShows(page, [], 'the English title, offline', 'en');
  assert.equal(await page.$eval('#note', (e) => e.hidden), true, 'no note that the language could not be loaded');
});

test('the manifest reads, its icons are there at their sizes, and Chromium finds the page installable', async () => {
  const served = await site([siteFolder]);
  // Not in a private context: Chromium installs nothing from one.
  const context = browser.defaultBrowserContext();
  const page = await open(served, {context});
  await kept(page);
  const session = await page.createCDPSession();
  const manifest = await session.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], 'the manifest reads without errors');
  assert.equal(manifest.url, new URL('manifest.webmanifest', served.url).href);
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.display, 'standalone');
  const sizes = await page.evaluate(async (icons) => Promise.all(icons.filter((i) => i.type === 'image/png').map(async (icon) => {
    const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
    return [icon.sizes, `${bitmap.width}x${bitmap.height}`];
  })), parsed.icons);
  assert.deepEqual(sizes, [['192x192', '192x192'], ['512x512', '512x512']]);
  const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'installable');
  // The default context keeps what it is given: the next test starts afresh.
  await session.send('Storage.clearDataForOrigin', {origin: new URL(served.url).origin, storageTypes: 'all'});
});

test('the Content-Security-Policy stops inline scripts and objects, and the game plays within it', async () => {
  const served = await site([siteFolder]);
  const page = await open(served, {checked: false});
  const inlineRan = await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'globalThis.inlineRan = true';
    document.body.append(script);
    const object = document.createElement('object');
    object.data = 'preview.png';
    document.body.append(object);
    return globalThis.inlineRan === true;
  });
  assert.equal(inlineRan, false, 'an inline script does not run');
  const violations = await until(page, () => globalThis.cspViolations.length >= 2 && globalThis.cspViolations.splice(0));
  assert.deepEqual(violations.map((v) => v.split(':')[0]).sort(), ['object-src', 'script-src-elem']);
  assert.equal(page.problems().length, 2, 'the browser says so: ' + page.problems().join('; '));

  const game = await open(served);
  await play(game, [ANIMATION_SKIPPED, '1']);
  await assertShows(game, ['1'], 'the beach');
});

test('served from a sub-folder, the site plays and is kept there', async () => {
  const served = await site([siteFolder], {under: '/games/jorkki/'});
  const page = await open(served);
  await kept(page);
  assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).scope), served.url);
  await play(page, [ANIMATION_SKIPPED, '1']);
  await assertShows(page, ['1'], 'the beach');
  assert.match(await transcript(page), /1 = Aloita peli/);
});

test('a shared link shows a description and the title screen; the page shows its release', async () => {
  const page = await open(await site([siteFolder]));
  const meta = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('meta[name="description"], meta[property^="og:"]')]
    .map((m) => [m.getAttribute('name') || m.getAttribute('property'), m.content])));
  assert.ok(meta.description.length >= 50, `a description: ${meta.description}`);
  assert.equal(meta['og:title'], await page.title());
  assert.ok(meta['og:description']);
  const differing = await page.evaluate(async (address, png) => {
    const pixels = async (blob) => {
      const bitmap = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      canvas.drawImage(bitmap, 0, 0);
      return canvas.getImageData(0, 0, bitmap.width, bitmap.height).data;
    };
    const shared = await pixels(await (await fetch(address)).blob());
    const drawn = await pixels(new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))], {type: 'image/png'}));
    return shared.length !== drawn.length ? 'another size' : shared.filter((v, i) => v !== drawn[i]).length;
  }, meta['og:image'], await headlessPicture([]));
  assert.equal(differing, 0, 'the shared picture is the title screen');
  const [, release] = (await readFile(join(repository, 'CMakeLists.txt'), 'utf8')).match(/project\(jorkki VERSION (\S+)/);
  assert.equal(await page.$eval('#version', (e) => e.textContent), `jorkki ${release}`);
});

/// Another release of the built site in a folder of its own: `change` changes its files, and its
/// service worker is written again for them, as the build writes it.
async function release(name, change) {
  const folder = join(scratch, name);
  await cp(siteFolder, folder, {recursive: true});
  await change(folder);
  execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${join(repository, 'web', 'service-worker.js.in')}`,
    '-P', join(repository, 'cmake', 'web_service_worker.cmake')]);
  return folder;
}

/// Replaces every `from` in the file by `to`, of the same length.
async function replaceIn(file, from, to) {
  const bytes = await readFile(file);
  const [a, b] = [Buffer.from(from), Buffer.from(to)];
  let found = 0;
  for (let at = bytes.indexOf(a); at >= 0; at = bytes.indexOf(a, at + a.length)) {
    b.copy(bytes, at);
    ++found;
  }
  await writeFile(file, bytes);
  return found;
}

/// Serves the next release and waits until the worker has kept it.
async function serveNext(page, served, folder) {
  served.folders = [folder];
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await until(page, async () => (await navigator.serviceWorker.getRegistration()).waiting !== null, undefined, 30000);
}

/// Reloads until the page runs the release whose version line starts with `mark`. A page gives
/// up taking a release whose worker does not answer in time (a busy machine) and plays its
/// own; the next start tries again.
async function reloadInto(page, mark) {
  for (let start = 1; ; ++start) {
    await page.reload();
    const taken = await until(page, (mark) => document.getElementById('version').textContent.startsWith(mark), mark, 15000)
      .catch((error) => (start < 3 ? false : Promise.reject(error)));
    if (taken) return;
  }
}

/// Serves the next release and reloads once it is kept: the page takes it before its game starts.
async function update(page, served, folder, mark) {
  await serveNext(page, served, folder);
  await reloadInto(page, mark);
}

/// Marks a release's page: its version line starts with "jorkki" and `mark`.
const markRelease = async (folder, mark) =>
  assert.equal(await replaceIn(join(folder, 'index.html'), 'id="version">jorkki ', `id="version">${mark}`), 1);

/// Another build of the same story: its page tells it apart ("jorkki~"), its program has other
/// bytes, and its story's version is the same.
let sameStory;
async function anotherBuild() {
  sameStory ??= await release('same-story', async (folder) => {
    await markRelease(folder, 'jorkki~');
    await writeFile(join(folder, 'jorkki.js'), (await readFile(join(folder, 'jorkki.js'), 'utf8')) + '\n// another build\n');
  });
  return sameStory;
}

test('an update: one served halfway is not taken, nor one while another page is open; another build of the same story goes on with the game, a changed story sets it aside', async () => {
  await anotherBuild();
  const served = await site([siteFolder]);
  const page = await open(served);
  await kept(page);
  await play(page, [ANIMATION_SKIPPED, ...toSwitzerland]);
  await assertShows(page, toSwitzerland, 'Switzerland');
  const [{version, entries}] = await journals(page);

  // A host caught halfway through the upload: the new worker and page, the old game beside them.
  // The new release is not kept, and the page plays the old one whole.
  const halfway = join(scratch, 'halfway');
  await mkdir(halfway);
  for (const name of ['service-worker.js', 'index.html']) await cp(join(sameStory, name), join(halfway, name));
  served.folders = [halfway, siteFolder];
  const keptHalf = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    while (registration.installing) await new Promise((r) => setTimeout(r, 50));
    return registration.waiting !== null;
  });
  assert.equal(keptHalf, false, 'a release whose files do not match is not kept');
  await page.reload();
  await offered(page);
  assert.equal(await page.$eval('#version', (e) => e.textContent.startsWith('jorkki~')), false);
  await page.click('#resume');
  await assertShows(page, toSwitzerland, 'Switzerland again, in the old build');

  // With another of the site's pages open, both keep the release they have until it is closed.
  await serveNext(page, served, sameStory);
  const other = await open(served, {context: page.browserContext()});
  await until(other, () => /Animaatio: alku\./.test(document.getElementById('transcript').textContent));  // a game of its own
  await page.reload();
  await offered(page);
  const releases = [page, other].map((p) => p.$eval('#version', (e) => e.textContent.startsWith('jorkki~')));
  assert.deepEqual(await Promise.all(releases), [false, false], 'the old release in both pages');
  await other.close();

  await reloadInto(page, 'jorkki~');
  await offered(page);
  await page.click('#resume');
  await assertShows(page, toSwitzerland, 'Switzerland again, in the other build');
  assert.deepEqual((await journals(page)).map((j) => j.entries), [entries]);

  // Another story: its version differs, in every file that names it.
  const otherStory = await release('other-story', async (folder) => {
    const other = version.slice(0, -1) + (version.endsWith('0') ? '1' : '0');
    let found = 0;
    for (const name of await readdir(folder)) found += await replaceIn(join(folder, name), version, other);
    assert.ok(found > 0, `the story's version ${version} is in a file of the site`);
    await markRelease(folder, 'jorkki^');
  });
  await update(page, served, otherStory, 'jorkki^');
  await until(page, () => !document.getElementById('note').hidden || !document.getElementById('offer').hidden, undefined, 30000);
  if (await page.$eval('#note', (e) => e.hidden)) await page.click('#resume');  // the game finds it does not fit
  await until(page, () => !document.getElementById('note').hidden);
  const aside = await page.evaluate(() =>
    Object.keys(localStorage).filter((k) => k.startsWith('jorkki.set-aside.')).map((k) => JSON.parse(localStorage.getItem(k))));
  assert.deepEqual(aside.map((j) => [j.version, j.entries]), [[version, entries]], 'the old game kept aside, whole');
  assert.match(await page.$eval('#note', (e) => e.textContent), /^Tallennettu peli on tarinan aiemmasta versiosta/);
  await play(page, [ANIMATION_SKIPPED]);
  await assertShows(page, [], 'the title of a new game');
});

test('ten updates in a row: each is taken by the second start at the latest, and no start waits 5 s', async () => {
  const served = await site([siteFolder], {webHost: true});
  const page = await open(served);
  await kept(page);
  const starts = [];
  // A player comes back later: by then the browser has stopped the site's idle worker.
  const session = await page.createCDPSession();
  await session.send('ServiceWorker.enable');
  for (let trial = 0; trial < 10; ++trial) {
    const mark = `jorkki${trial}`;
    const folder = await release(`trial-${trial}`, (folder) => markRelease(folder, mark));
    await serveNext(page, served, folder);  // deployed, and kept by the worker meanwhile
    let taken = false;
    for (let start = 1; start <= 2 && !taken; ++start) {
      await session.send('ServiceWorker.stopAllWorkers');
      const began = Date.now();
      await page.reload();
      // A start ends where a game shows: the intro's first picture, in the release it runs.
      const version = await until(page, () => performance.getEntriesByName('jorkki-first-frame').length > 0 &&
        document.getElementById('version').textContent, undefined, 30000);
      starts.push({trial, start, ms: Date.now() - began, version});
      taken = version.startsWith(mark);
    }
    assert.ok(taken, `release ${trial} taken by the second start: ${JSON.stringify(starts.filter((s) => s.trial === trial))}`);
    await rm(folder, {recursive: true, force: true});
  }
  const slow = starts.filter((s) => s.ms >= 5000);
  assert.deepEqual(slow, [], `no start waits 5 s: ${JSON.stringify(starts)}`);
});

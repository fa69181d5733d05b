// The README's pictures of the page, from headless Chromium: on a computer at the title screen,
// and on a phone (360 x 740) at the beach with the keyboard's key row under the screen.
//   node bench/web/screenshots.mjs [SITE] [FOLDER]   (defaults: build-web/site, docs)
import {join} from 'node:path';
import {serve, startBrowser, repository} from '../../tests/web/harness.mjs';

const site = process.argv[2] || join(repository, 'build-web', 'site');
const folder = process.argv[3] || join(repository, 'docs');
const journalHas = (page, n) => page.waitForFunction((n) => {
  const key = Object.keys(localStorage).find((k) => k.startsWith('jorkki.journal.'));
  return key && JSON.parse(localStorage.getItem(key)).entries.length >= n;
}, {timeout: 30000}, n);

const server = await serve([site]);
const browser = await startBrowser();
try {
  const computer = await (await browser.createBrowserContext()).newPage();
  await computer.setViewport({width: 1024, height: 768});
  await computer.goto(server.url);
  await journalHas(computer, 1);  // the intro has played
  await new Promise((r) => setTimeout(r, 300));
  await computer.screenshot({path: join(folder, 'web-computer.png')});

  const phone = await (await browser.createBrowserContext()).newPage();
  await phone.emulate({
    viewport: {width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
    userAgent: 'Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
  });
  await phone.goto(server.url);
  await journalHas(phone, 1);
  await phone.tap('#screen');
  await phone.keyboard.type('1');
  await phone.tap('#keys [data-key="Enter"]');
  await journalHas(phone, 3);
  await new Promise((r) => setTimeout(r, 300));
  await phone.screenshot({path: join(folder, 'web-phone.png')});
} finally {
  await browser.close();
  await server.close();
}

// Lighthouse's scores for the page, on the installed Chromium, as a phone and as a computer
// (Lighthouse's own throttling of each), the site served gzip-compressed as a web host
// serves it; beside each score the audits that did not pass in full.
//   node bench/web/lighthouse.mjs [SITE]     (SITE: the web build's site, build-web/site)
//   GZIP=0: the files sent as they are, as by a host that compresses nothing (nor tags them)
import {join} from 'node:path';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import {serve, startBrowser, repository} from '../../tests/web/harness.mjs';

const site = process.argv[2] || join(repository, 'build-web', 'site');
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];

async function main() {
  const server = await serve([site], {webHost: process.env.GZIP !== '0'});
  const browser = await startBrowser();
  try {
    const port = Number(new URL(browser.wsEndpoint()).port);
    for (const [form, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
      const {lhr} = await lighthouse(server.url, {port, output: 'json', logLevel: 'error', onlyCategories: CATEGORIES}, config);
      const scores = CATEGORIES.map((c) => Math.round(lhr.categories[c].score * 100));
      console.log(`${form}: ${CATEGORIES.map((c, i) => `${c} ${scores[i]}`).join(', ')} (Lighthouse ${lhr.lighthouseVersion})`);
      const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift', 'speed-index'];
      console.log(`  ${metrics.map((m) => `${m} ${lhr.audits[m].displayValue}`).join(', ')}`);
      for (const category of CATEGORIES) {
        for (const {id, weight} of lhr.categories[category].auditRefs) {
          const audit = lhr.audits[id];
          if (weight > 0 && audit.score !== null && audit.score < 1) {
            console.log(`  ${category}: ${id} ${audit.score} ${audit.displayValue || ''}`);
          }
        }
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

await main();

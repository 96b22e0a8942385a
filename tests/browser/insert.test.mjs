// A menu inserted by `voralune-cli insert` into a realistic existing page (its own styles, script,
// header and footer) works in Debian's Chromium: every submenu opens on hover, nothing fails to load,
// the page's own script still runs, and the page's own text is unchanged around the menu.
//
// Run: `VRLN_CLI=build/asan/src/cli/voralune-cli node --test tests/browser/`.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium, hoverEveryLevel } from './chromium.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const CLI = resolve(ROOT, process.env.VRLN_CLI || 'build/asan/src/cli/voralune-cli');
const FIXTURE = join(ROOT, 'tests', 'browser', 'fixtures', 'site', 'index.html');
const SAMPLE = join(ROOT, 'support', 'samples', 'horizontal-styled.vrlp');

let browser;
let work;

before(async () => {
  assert.ok(existsSync(CLI), `no voralune-cli at ${CLI}`);
  work = mkdtempSync(join(tmpdir(), 'vrln-insert-'));
  browser = await launchChromium();
}, { timeout: 90_000 });

after(async () => {
  if (browser) await browser.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

test('a menu inserted into an existing page works and leaves the page around it as it was', async () => {
  const page = join(work, 'index.html');
  copyFileSync(FIXTURE, page);
  execFileSync(CLI, ['insert', page, SAMPLE, '--subfolder', 'menu']);

  // The page's own text, byte for byte, before and after the inserted code.
  const original = readFileSync(FIXTURE, 'latin1');
  const now = readFileSync(page, 'latin1');
  const at = original.indexOf('<body class="home">') + '<body class="home">'.length;
  assert.equal(now.slice(0, at), original.slice(0, at));
  assert.equal(now.slice(now.length - (original.length - at)), original.slice(at));
  assert.equal(readFileSync(page + '.bak', 'latin1'), original);
  const listId = /<ul id="([A-Za-z][\w-]*vlul_table)"/.exec(now)[1];

  const context = await browser.newContext({ viewport: { width: 1100, height: 700 } });
  await context.route(/^https?:\/\//, (route) => route.abort());
  const tab = await context.newPage();
  const problems = [];
  tab.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  tab.on('pageerror', (e) => problems.push('page error: ' + e));
  tab.on('requestfailed', (r) => {
    if (!/^https?:\/\/fonts\.(googleapis|gstatic)\.com\//.test(r.url())) problems.push('failed: ' + r.url());
  });
  await tab.goto(pathToFileURL(page).href);

  // The page's own script ran and its content is all there.
  assert.equal(await tab.getAttribute('body', 'data-page-script'), 'ran');
  assert.equal(await tab.textContent('#counter'), '3');
  assert.equal(await tab.textContent('header.site h1'), 'Harbour Bakery');
  assert.match(await tab.textContent('header.site p'), /Crème brûlée, sourdough & more since 1987/);
  assert.match(await tab.textContent('footer.site'), /12 Quay Street/);
  assert.equal(await tab.locator('ul.news > li').count(), 3);
  // The page's styles still apply to its own elements.
  assert.equal(await tab.$eval('header.site', (e) => getComputedStyle(e).backgroundColor), 'rgb(107, 62, 38)');

  // The menu works: every submenu opens on hover.
  await hoverEveryLevel(tab, listId);
  await context.close();
  assert.deepEqual(problems, [], 'failed requests and console errors');
});

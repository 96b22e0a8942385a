// Hostile links, hints and targets in an exported menu, in Chromium: none of them may end its
// attribute, add an attribute or an element, or run a script, and each must read back exactly as
// the project holds it; caption markup still renders as markup. The oracle is the same project
// with harmless values in the same places: both pages must have the same elements and attributes.
//
// Run: `VRLN_CLI=build/asan/src/cli/voralune-cli node --test tests/browser/hostile.test.mjs`.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';
import { launchChromium } from './chromium.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const CLI = resolve(ROOT, process.env.VRLN_CLI || 'build/asan/src/cli/voralune-cli');
const SAMPLE = join(ROOT, 'support', 'samples', 'horizontal-styled.vrlp');

const PWN = 'window.__pwned=1';
// [link, hint, target] for one item each.
const HOSTILE = [
  [`x.html" onmouseover="${PWN}`, `"><img src=x onerror="${PWN}">`, `_blank" onclick="${PWN}`],
  [`y.html'><script>${PWN}</script>`, `' onmouseover='${PWN}`, `x'><svg onload=${PWN}>`],
  [`</a><img src=x onerror=${PWN}>`, 'line one\r\nline two " \' < > &amp; &', `</li><script>${PWN}</script>`],
  [`a.html?x=1&y=<b>2</b>#"'`, `</title><script>${PWN}</script><!--`, `_self`],
  ['z.html\r\n" onfocus="' + PWN, 'tab\there\u2028sep\u2029end', 'a\nb'],
];
const HARMLESS = HOSTILE.map((_, k) => [`safe${k}.html`, `Safe hint ${k}`, '_self']);

// The project document's own escape form for every character that is not a letter or digit.
const escapeValue = (s) => [...s].map((c) => {
  const u = c.codePointAt(0);
  if (/[A-Za-z0-9]/.test(c)) return c;
  if (u > 0xffff) throw new Error('keep the table in the basic plane');
  return '&#x' + u.toString(16).toUpperCase().padStart(u <= 0xff ? 2 : 4, '0') + ';';
}).join('');

// The sample with the first item records (separators skipped) given these link, hint and target.
function projectWith(values) {
  const bytes = readFileSync(SAMPLE);
  let text = (bytes.subarray(0, 2).toString('latin1') === 'ZL' ? inflateSync(bytes.subarray(2)) : bytes).toString('utf8');
  let at = 0;
  for (const [link, hint, target] of values) {
    for (;;) {
      at = text.indexOf('<XMLSubmenu>', at);
      assert.ok(at >= 0, 'the sample has enough items');
      const own = text.indexOf('<Submenu>', at); // the record's own fields come before its nested list
      if (!/<IsSeparator>True</.test(text.slice(at, own))) break;
      at = own;
    }
    const own = text.indexOf('<Submenu>', at);
    let head = text.slice(at, own);
    head = head.replace(/<Hint>[^<]*<\/Hint>/, `<Hint>${escapeValue(hint)}</Hint>`)
      .replace(/<Link>[^<]*<\/Link>/, `<Link>${escapeValue(link)}</Link>`)
      .replace(/<LinkTarget>[^<]*<\/LinkTarget>/, `<LinkTarget>${escapeValue(target)}</LinkTarget>`);
    text = text.slice(0, at) + head + text.slice(own);
    at += head.length;
  }
  return text;
}

let browser;
let work;

function exportPage(name, values) {
  const project = join(work, `${name}.vrlp`);
  writeFileSync(project, projectWith(values));
  const page = join(work, name, 'index.html');
  execFileSync(CLI, ['export', project, '--out', page, '--subfolder', 'files', '--short-name', 'mbhostile'], { stdio: 'pipe' });
  return pathToFileURL(page).href;
}

// Hovers every list open, then describes the menu: each element with its attribute names, and the
// link, title and target of each item link in order.
async function inspect(url) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 700 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  const openers = page.locator('#mbhostilevlul_table li:has(> ul)');
  for (let k = 0, n = await openers.count(); k < n; k++) {
    const chain = await openers.nth(k).evaluate((e) => {
      const path = [];
      for (let x = e; x && x.tagName === 'LI'; x = x.parentElement.parentElement) path.unshift(x);
      return path.map((x, i) => { x.dataset.mark = `${i}-${Math.random()}`; return x.dataset.mark; });
    });
    for (const m of chain) await page.locator(`[data-mark="${m}"] a`).first().hover();
  }
  const shape = await page.$$eval('#mbhostilevlul_wrapper *', (els) => els.map((e) =>
    e.tagName + '[' + [...e.attributes].map((a) => a.name).filter((n) => n !== 'data-mark' && n !== 'id' && n !== 'class' && n !== 'style' && n !== 'aria-expanded').sort().join(',') + ']'));
  const links = await page.$$eval('#mbhostilevlul_table ul a', (as) => as.map((a) => [a.getAttribute('href'), a.getAttribute('title'), a.getAttribute('target')]));
  const boldCaptions = await page.$$eval('#mbhostilevlul_table b', (bs) => bs.map((b) => b.textContent));
  const pwned = await page.evaluate(() => window.__pwned === 1);
  await context.close();
  return { shape, links, boldCaptions, pwned, errors };
}

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'vrln-hostile-'));
  browser = await launchChromium();
}, { timeout: 90_000 });

after(async () => {
  if (browser) await browser.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

test('hostile links, hints and targets stay inside their attributes and run nothing', async () => {
  const harmless = await inspect(exportPage('harmless', HARMLESS));
  const hostile = await inspect(exportPage('hostile', HOSTILE));
  assert.equal(hostile.pwned, false, 'no script ran');
  assert.deepEqual(hostile.errors, []);
  assert.deepEqual(hostile.shape, harmless.shape, 'the same elements and attributes as with harmless values');
  assert.deepEqual(hostile.links.slice(0, HOSTILE.length), HOSTILE.map(([link, hint, target]) => [link, hint, target]));
  assert.deepEqual(harmless.links.slice(0, HARMLESS.length), HARMLESS);
  assert.deepEqual(hostile.boldCaptions, ['New'], 'caption markup still renders as markup');
}, { timeout: 120_000 });

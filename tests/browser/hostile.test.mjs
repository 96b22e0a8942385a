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
  for (const [link, hint, target, caption] of values) {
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
    if (caption !== undefined) head = head.replace(/<Caption>[^<]*<\/Caption>/, `<Caption>${escapeValue(caption)}</Caption>`);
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

// Captions keep their formatting markup but nothing that runs, loads or breaks out of the entry.
const HOSTILE_CAPTIONS = [
  `<script>${PWN}</script><img src=x onerror="${PWN}">One`,
  `<a href="javascript:${PWN}">Two</a><b onmouseover="${PWN}">bold</b>`,
  '</a></button></li></ul></li></ul><li>Three',
  `<span style="background:url(javascript:${PWN})">Four</span><img src="data:text/html,x"><svg onload=${PWN}>x</svg>`,
  `<iframe src="javascript:${PWN}"></iframe><b><i>Five<br>line`,
];

async function captionShape(url) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 700 } });
  const page = await context.newPage();
  await page.goto(url);
  // Every submenu open, every element hovered over, every button clicked.
  await page.evaluate(() => {
    for (const li of document.querySelectorAll('#mbhostilevlul_table li')) VRLNMenu.open(li);
    for (const e of document.querySelectorAll('#mbhostilevlul_wrapper *')) {
      e.dispatchEvent(new MouseEvent('mouseover', { bubbles: true }));
      if (e.tagName === 'BUTTON') e.click();
    }
  });
  await page.waitForTimeout(200);
  const result = await page.evaluate(() => {
    const nav = document.getElementById('mbhostilevlul_wrapper');
    const structure = [...nav.querySelectorAll('*')].filter((e) => ['NAV', 'UL', 'LI', 'A', 'BUTTON'].includes(e.tagName))
      .map((e) => e.tagName + ' in ' + (e.parentElement.closest('li,ul,nav')?.tagName ?? ''));
    const risky = [...nav.querySelectorAll('*')].filter((e) => [...e.attributes].some((a) => /^on/i.test(a.name) ||
      (/^(src|href|style)$/i.test(a.name) && /javascript:|data:/i.test(a.value))) || /^(SCRIPT|IFRAME|SVG|svg)$/.test(e.tagName));
    const fifth = [...nav.querySelectorAll('#mbhostilevlul_table ul a, #mbhostilevlul_table ul button')]
      .find((a) => a.textContent.includes('Five'));
    return { structure, risky: risky.map((e) => e.outerHTML), pwned: window.__pwned === 1,
      formatting: fifth ? [!!fifth.querySelector('b > i'), !!fifth.querySelector('br'), fifth.textContent] : null };
  });
  await context.close();
  return result;
}

test('hostile captions run nothing, load nothing and break no structure; formatting stays', async () => {
  const harmless = await captionShape(exportPage('plain-captions', HARMLESS.map((v, k) => [...v, ['One', 'Two', 'Three', 'Four', 'Five'][k]])));
  const hostile = await captionShape(exportPage('hostile-captions', HARMLESS.map((v, k) => [...v, HOSTILE_CAPTIONS[k]])));
  assert.equal(hostile.pwned, false, 'no script ran');
  assert.deepEqual(hostile.risky, [], 'no handler, script URL or script element is left');
  assert.deepEqual(hostile.structure, harmless.structure, 'the same lists, entries and links as with plain captions');
  assert.deepEqual(hostile.formatting, [true, true, 'Fiveline'], 'bold, italic and the line break still render');
}, { timeout: 120_000 });

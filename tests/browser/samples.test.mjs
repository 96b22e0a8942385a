// The sample projects exported by voralune-cli and published in Debian's Chromium: every submenu
// level opens on hover, with and without JavaScript; links, targets and hints land where the
// project puts them; touch opens on the first tap and follows the link on the second; the collapsed
// menu works at a narrow width; nothing fails to load and nothing is logged as an error; the page
// passes html-validate and the style sheet csstree-validator; a second export replaces the first.
//
// Run: `VRLN_CLI=build/asan/src/cli/voralune-cli node --test tests/browser/`. CHROMIUM names the
// browser (default /usr/bin/chromium).

import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname, relative } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';
import { launchChromium, hoverEveryLevel, isShown, waitShown } from './chromium.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const CLI = resolve(ROOT, process.env.VRLN_CLI || 'build/asan/src/cli/voralune-cli');
const SAMPLES = join(ROOT, 'support', 'samples');
const BIN = join(ROOT, 'node_modules', '.bin');

// ---- The project as its document states it ---------------------------------------------------

// The elements of a project document as a tree of { name, text, children } (the document is the
// program's own plain XML: elements, text and the five entities, no attributes).
function parseXml(text) {
  const root = { name: '#root', text: '', children: [] };
  const stack = [root];
  const re = /<(\/?)([A-Za-z_][\w.-]*)[^>]*?(\/?)>|([^<]+)/g;
  let m;
  while ((m = re.exec(text))) {
    const top = stack[stack.length - 1];
    if (m[4] !== undefined) { top.text += m[4]; continue; }
    if (m[1]) { stack.pop(); continue; }
    const node = { name: m[2], text: '', children: [] };
    top.children.push(node);
    if (!m[3]) stack.push(node);
  }
  return root;
}
const decode = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
  .replace(/&#(\d+);/g, (_, d) => String.fromCodePoint(Number(d))).replace(/&amp;/g, '&');
const child = (n, name) => n.children.find((c) => c.name === name);
const field = (n, name) => decode(child(n, name)?.text ?? '');
const records = (n, list, rec) => (child(n, list)?.children ?? []).filter((c) => c.name === rec);

// A project file's document text: plain, or "ZL" followed by a zlib stream.
function projectText(file) {
  const bytes = readFileSync(file);
  return (bytes.subarray(0, 2).toString('latin1') === 'ZL' ? inflateSync(bytes.subarray(2)) : bytes).toString('utf8');
}

// Buttons and items in document order: { kind, caption, link, target, hint, separator, depth }.
function projectEntries(file) {
  const project = child(child(parseXml(projectText(file)), 'XMLProject-list'), 'XMLProject');
  const out = [];
  const items = (n, depth) => {
    for (const it of records(n, 'Submenu', 'XMLSubmenu')) {
      out.push({ kind: 'item', caption: field(it, 'Caption'), link: field(it, 'Link'), target: field(it, 'LinkTarget'),
        hint: field(it, 'Hint'), separator: field(it, 'IsSeparator') === 'True', depth });
      items(it, depth + 1);
    }
  };
  for (const b of records(project, 'Buttons', 'XMLButton')) {
    out.push({ kind: 'button', caption: field(b, 'Caption'), link: field(b, 'Link'), target: field(b, 'LinkTarget'),
      hint: field(b, 'Hint'), separator: false, depth: 0 });
    items(b, 1);
  }
  return { entries: out, vertical: field(project, 'Vertical') === 'True', useCss: field(project, 'UseCSS') === 'True',
    hamburger: field(project, 'HamburgerEnabled') === 'True', hamburgerWidth: Number(field(project, 'HamburgerScreenWidth')) };
}

// ---- Exporting ----------------------------------------------------------------------------------

let browser;
let workRoot;
let exportCount = 0;

function exportSample(name, subfolder = 'menu_files', dir = join(workRoot, `export${exportCount++}`)) {
  const page = join(dir, 'index.html');
  execFileSync(CLI, ['export', join(SAMPLES, name), '--out', page, '--subfolder', subfolder], { stdio: 'pipe' });
  return { dir, page, url: pathToFileURL(page).href };
}

function filesBelow(dir) {
  const out = [];
  const walk = (d) => {
    for (const e of readdirSync(d, { withFileTypes: true })) {
      const p = join(d, e.name);
      if (e.isDirectory()) walk(p); else out.push(relative(dir, p));
    }
  };
  walk(dir);
  return out.sort();
}

// The style sheet keeps vendor-prefixed lines for older browsers beside each standard line; the
// validator knows the -webkit- and -moz- gradients but not these:
const LEGACY_VENDOR_LINES = [
  // the gradient line of old Internet Explorer 10 previews, next to the standard "to bottom" line
  /value: -ms-linear-gradient\((top|left), /,
];

// ---- Browsing -----------------------------------------------------------------------------------

// A page in a fresh context. Web-font requests are refused (the network is closed) and do not
// count; every other failed request and every console error does.
async function open(url, contextOptions = {}) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 700 }, ...contextOptions });
  await context.route(/^https?:\/\//, (route) => route.abort());
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => problems.push('page error: ' + e));
  page.on('requestfailed', (r) => {
    if (!/^https?:\/\/fonts\.(googleapis|gstatic)\.com\//.test(r.url())) problems.push('failed: ' + r.url());
  });
  await page.goto(url);
  return { context, page, problems };
}

async function close({ context, problems }) {
  await context.close();
  assert.deepEqual(problems, [], 'failed requests and console errors');
}

// The anchor of each button and item, in document order, with the nesting of its list.
const anchorsOf = (page, listId) => page.$$eval(`#${listId} li`, (lis) => lis.map((li) => {
  const a = li.querySelector('a'); // its own link comes before its nested list
  let depth = 0;
  for (let e = li.parentElement; e && !e.id.endsWith('vlul_table'); e = e.parentElement) if (e.tagName === 'UL') depth++;
  // A button's hint is its list item's title, an item's hint its link's title.
  const titled = depth === 0 ? li : a;
  return { separator: li.classList.contains('separator'), href: a?.getAttribute('href') ?? null,
    target: a?.getAttribute('target') ?? null, title: titled?.getAttribute('title') ?? null, depth };
}));

before(async () => {
  assert.ok(existsSync(CLI), `no voralune-cli at ${CLI}`);
  workRoot = mkdtempSync(join(tmpdir(), 'vrln-samples-'));
  browser = await launchChromium();
}, { timeout: 90_000 });

after(async () => {
  if (browser) await browser.close();
  if (workRoot) rmSync(workRoot, { recursive: true, force: true });
});

const SAMPLE_NAMES = readdirSync(SAMPLES).filter((f) => f.endsWith('.vrlp')).sort();

test('there are three samples', () => assert.equal(SAMPLE_NAMES.length, 3));

for (const name of SAMPLE_NAMES) {
  describe(name, () => {
    const project = projectEntries(join(SAMPLES, name));
    let exp;
    let listId;
    before(() => {
      exp = exportSample(name);
      const html = readFileSync(exp.page, 'utf8');
      listId = /<ul id="([A-Za-z][\w-]*vlul_table)"/.exec(html)[1];
    });

    test('every submenu level opens on hover, with and without JavaScript', async () => {
      for (const javaScriptEnabled of [true, false]) {
        const s = await open(exp.url, { javaScriptEnabled });
        await hoverEveryLevel(s.page, listId);
        await close(s);
      }
    });

    test('links, targets and hints are where the project puts them', async () => {
      const s = await open(exp.url, { javaScriptEnabled: false });
      const got = await anchorsOf(s.page, listId);
      const want = project.entries.map((e) => ({
        separator: e.separator, href: e.separator || !e.link ? null : e.link, target: e.separator || !e.target ? null : e.target,
        title: e.separator ? null : e.kind === 'item' ? e.hint : (e.hint || null), depth: e.depth,
      }));
      assert.deepEqual(got.map((g) => ({ ...g, title: g.title ?? null })), want);
      await close(s);
    });

    test('touch: the first tap opens a submenu, the second follows the link', async () => {
      const s = await open(exp.url, { hasTouch: true, isMobile: true, viewport: { width: 1100, height: 700 } });
      const first = project.entries.findIndex((e) => e.kind === 'button' && e.link && project.entries.some((x, i) =>
        i === project.entries.indexOf(e) + 1 && x.kind === 'item'));
      assert.ok(first >= 0, 'a button with a link and a submenu');
      const buttonNo = project.entries.slice(0, first + 1).filter((e) => e.kind === 'button').length;
      const li = s.page.locator(`#${listId} > li`).nth(buttonNo - 1);
      const anchor = li.locator('a').first();
      await anchor.tap();
      await waitShown(li.locator(':scope > ul'), 'the tapped submenu');
      assert.equal(s.page.url(), exp.url, 'the first tap stays on the page');
      // The linked pages do not exist beside the sample: the request for one is what counts.
      const navigated = s.page.waitForRequest((r) => r.isNavigationRequest(), { timeout: 5000 });
      await anchor.tap();
      const request = await navigated;
      assert.ok(request.url().endsWith(project.entries[first].link), `followed to ${request.url()}`);
      await s.context.close();
    });

    test('html-validate and csstree-validator accept the page and its style sheet', () => {
      const html = spawnSync(join(BIN, 'html-validate'), ['--config', join(ROOT, 'tests', 'browser', 'htmlvalidate.config.cjs'), exp.page], { encoding: 'utf8' });
      assert.equal(html.status, 0, html.stdout + html.stderr);
      const css = readdirSync(join(exp.dir, 'menu_files')).filter((f) => f.endsWith('.css'));
      assert.equal(css.length, 1);
      const res = spawnSync(join(BIN, 'csstree-validator'), ['--reporter', 'json', join(exp.dir, 'menu_files', css[0])],
        { encoding: 'utf8' });
      const reports = JSON.parse(res.stdout || '[]').filter((r) => !LEGACY_VENDOR_LINES.some((l) => l.test(r.details ?? '')));
      assert.deepEqual(reports, [], 'csstree-validator reports nothing beyond the legacy vendor lines');
    });

    test('the file list names exactly the files written, and a second export replaces them', () => {
      const dir = join(workRoot, `again-${name}`);
      const first = exportSample(name, 'menu_files', dir);
      const listName = readdirSync(join(dir, 'menu_files')).find((f) => f.startsWith('filelist_'));
      const listed = readFileSync(join(dir, 'menu_files', listName), 'utf8').split('\r\n').filter(Boolean)
        .map((l) => join('menu_files', l)).map((p) => relative(dir, join(dir, p))).sort();
      assert.deepEqual(listed, filesBelow(dir));
      const stamps = Object.fromEntries(listed.map((f) => [f, statSync(join(dir, f)).mtimeMs]));
      exportSample(name, 'menu_files', dir);
      assert.deepEqual(filesBelow(dir), listed);
      assert.ok(first.page.endsWith('index.html'));
      for (const f of listed) assert.ok(statSync(join(dir, f)).mtimeMs >= stamps[f], `${f} written anew`);
    });

    if (project.useCss && project.hamburger) {
      test('below its width the collapsed menu shows, opens and closes', async () => {
        const width = project.hamburgerWidth > 0 ? project.hamburgerWidth - 50 : 360;
        const s = await open(exp.url, { viewport: { width, height: 700 } });
        const burger = s.page.locator(`#${listId}_burger`);
        await waitShown(burger.locator('li.hamburger_button'), 'the collapsed menu button');
        assert.equal(await isShown(s.page.locator(`#${listId}`)), false, 'the bar is hidden');
        const firstItem = burger.locator('li.hamburger_button > ul > li[id^="hamitem_"]').first();
        assert.equal(await isShown(firstItem), false, 'closed at first');
        const toggle = burger.locator('li.hamburger_button > div > button');
        await toggle.click();
        await waitShown(firstItem, 'the opened collapsed menu');
        // Its own close button closes the open list.
        await burger.locator('a.hamburger_close_button').first().click();
        for (let k = 0; k < 40 && (await isShown(firstItem)); k++) await new Promise((r) => setTimeout(r, 50));
        assert.equal(await isShown(firstItem), false, 'closed again');
        await close(s);
      });
    }
  });
}

// The menu run-time (support/script.js) and the live-preview additions (support/editscript.js,
// support/editstyles.css) in Debian's Chromium. Each test writes a page the way an export does:
// the hand-written menu fragment of fixtures/menu.html, a small style sheet that opens nested
// lists on hover, and "mbjsmbmcp.js" = the run-time script (plus the preview script) followed by
// an initialisation block. The pages are driven with a mouse, with touch and at narrow widths.
//
// Run: `npm ci && node --test tests/browser/`. CHROMIUM names the browser (default
// /usr/bin/chromium).

import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync, copyFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const SUPPORT = join(ROOT, 'support');
const FIXTURES = join(ROOT, 'tests', 'browser', 'fixtures');
const CRLF = '\r\n';

// Every key of the initialisation block, in the order the program writes them.
const EDIT_KEYS = ['em', 'selbtns', 'selmnuitems', 'openmenus', 'guidelinesvisible', 'guidevertpos',
  'guidehorizpos', 'horizonly', 'fullwidth', 'badge'];
const DEFAULTS = {
  MenuAlpha: 0, FadeEffect: false, ScaleEffect: 0, MenuDirection: 0, MenuName: 'mbmcp',
  DefaultDirectionX: 1, HamburgerEnabled: false, HamburgerFromWidth: -1, HamburgerAtPageTop: true,
};
const EDIT_DEFAULTS = {
  em: true, selbtns: [], selmnuitems: [], openmenus: [], guidelinesvisible: false, guidevertpos: -9999,
  guidehorizpos: -9999, horizonly: false, fullwidth: false,
};

function literal(v) {
  if (Array.isArray(v)) return '[' + v.map((s) => JSON.stringify(s)).join(', ') + ']';
  return typeof v === 'string' ? JSON.stringify(v) : String(v);
}

// The block as the program writes it: one "key: value" line each, CR LF line breaks.
function initBlock(params = {}, edit = false) {
  const all = { ...(edit ? EDIT_DEFAULTS : {}), ...DEFAULTS, ...params };
  const keys = [...EDIT_KEYS.filter((k) => edit && k in all), ...Object.keys(DEFAULTS)];
  const lines = keys.map((k, i) => ' ' + k + ': ' + literal(all[k]) + (i < keys.length - 1 ? ',' : ''));
  return ['VRLNMenu.init({', ...lines, '});', '// Created with Voralune', ''].join(CRLF);
}

let browser;
let workRoot;
let pageCount = 0;

function crlf(text) { return text.replace(/\r?\n/g, CRLF); }

// Writes a page folder and returns the page's file URL.
function writePage({ params = {}, edit = false, markup, html: change = (h) => h, css: moreCss = '' } = {}) {
  const dir = join(workRoot, `page${pageCount++}`);
  mkdirSync(dir);
  let html = readFileSync(join(FIXTURES, 'menu.html'), 'utf8');
  if (markup) html = html.replace(/<nav id="mbmcpvlul_wrapper"[\s\S]*?\n<\/nav>/, markup);
  writeFileSync(join(dir, 'menu.html'), crlf(change(html)));
  writeFileSync(join(dir, 'mbcsmbmcp.css'), readFileSync(join(FIXTURES, 'mbcsmbmcp.css'), 'utf8') + moreCss);
  copyFileSync(join(FIXTURES, 'target.html'), join(dir, 'target.html'));
  let script = readFileSync(join(SUPPORT, 'script.js'), 'utf8');
  if (edit) {
    script += readFileSync(join(SUPPORT, 'editscript.js'), 'utf8');
    const css = readFileSync(join(dir, 'mbcsmbmcp.css'), 'utf8') + readFileSync(join(SUPPORT, 'editstyles.css'), 'utf8');
    writeFileSync(join(dir, 'mbcsmbmcp.css'), css);
  }
  writeFileSync(join(dir, 'mbjsmbmcp.js'), script + initBlock(params, edit));
  return { dir, url: pathToFileURL(join(dir, 'menu.html')).href };
}

// Opens a page in a fresh context; `errors` collects console errors and uncaught exceptions.
async function open(opts = {}, contextOptions = {}) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 600 }, ...contextOptions });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  if (opts.stub) await page.addInitScript(stubEditor);
  const { url, dir } = writePage(opts);
  await page.goto(url);
  return { context, page, errors, url, dir };
}

async function done({ context, errors }) {
  await context.close();
  assert.deepEqual(errors, [], 'console errors');
}

// Stands in for the editor's DMenuEditor object and records the calls.
function stubEditor() {
  const calls = [];
  window.editorCalls = calls;
  const record = (name) => (...args) => calls.push([name, ...args.map((a) => (a && typeof a === 'object' ? a.id : a))]);
  window.DMenuEditor = {};
  for (const n of ['test', 'submenuClose', 'submenuOpen', 'itemClicked', 'guideLineMoved', 'setButtonSize', 'showButtonSize']) {
    window.DMenuEditor[n] = record(n);
  }
}

const visible = (page, sel) => page.locator(sel).isVisible();
const classesOf = (page, sel) => page.$eval(sel, (e) => [...e.classList].sort());
const openState = (page) => page.$$eval('li.expanded, li.subexpanded', (l) => l.map((e) => e.id).sort());
// Hover intent delays opening beside an open list and closing after the pointer left.
async function waitOpenState(page, want) {
  for (let k = 0; k < 40; k++) {
    if (JSON.stringify(await openState(page)) === JSON.stringify(want)) return;
    await page.waitForTimeout(50);
  }
  assert.deepEqual(await openState(page), want);
}
const focusedAt = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return (e.closest('li')?.id ?? '') + ' ' + e.tagName.toLowerCase() + (e.className ? '.' + e.className : '');
});

before(async () => {
  workRoot = mkdtempSync(join(tmpdir(), 'vrln-runtime-'));
  browser = await launchChromium();
}, { timeout: 90_000 });

after(async () => {
  if (browser) await browser.close();
  if (workRoot) rmSync(workRoot, { recursive: true, force: true });
});

const MAIN_IDS = ['item_1', 'item_1_1', 'item_1_1_1', 'item_1_1_2', 'item_1_1_2_1', 'item_1_2', 'item_1_3',
  'item_2', 'item_3', 'item_3_1', 'item_3_2', 'item_3_2_1'];

describe('run-time script', () => {
  test('numbers buttons and items by position, separators included, in both lists', async () => {
    const s = await open({ params: { HamburgerEnabled: true, HamburgerFromWidth: 600 } });
    const ids = await s.page.$$eval('#mbmcpvlul_table li', (l) => l.map((e) => e.id));
    assert.deepEqual(ids, MAIN_IDS);
    const hamIds = await s.page.$$eval('#mbmcpvlul_table_burger li[id]', (l) => l.map((e) => e.id));
    assert.deepEqual(hamIds, MAIN_IDS.map((id) => 'ham' + id));
    // Each id lands on the element at that position.
    const texts = await s.page.evaluate(() => ['item_1_2', 'item_1_1_2_1', 'hamitem_1_1_2_1', 'hamitem_3_2_1', 'item_2']
      .map((id) => { const e = document.getElementById(id); return [e.className, e.textContent.trim()]; }));
    assert.deepEqual(texts, [['separator', ''], ['', 'Disks'], ['', 'Disks'], ['', 'Office hours'], ['', 'News']]);
    // Caption markup and hints reach the collapsed menu.
    assert.equal(await s.page.$eval('#hamitem_3_2_1 b', (b) => b.textContent), 'hours');
    assert.equal(await s.page.$eval('#hamitem_2 > a', (a) => a.title), 'Latest news');
    assert.equal(await s.page.$eval('#hamitem_2 > a', (a) => a.getAttribute('href')), 'target.html?p=news');
    // Wide viewport: the bar shows, the collapsed menu does not.
    assert.equal(await visible(s.page, '#mbmcpvlul_table'), true);
    assert.equal(await visible(s.page, '#mbmcpvlul_table_burger'), false);
    await done(s);
  });

  test('hovering opens each level and sets the state classes; leaving closes them', async () => {
    const s = await open();
    const { page } = s;
    await page.hover('#item_1 > div > a');
    assert.equal(await visible(page, '#item_1 > ul'), true);
    assert.deepEqual(await classesOf(page, '#item_1'), ['expanded', 'itemhot']);
    assert.deepEqual(await classesOf(page, '#item_1 > div > a'), ['itemhot']);
    await page.hover('#item_1_1 > a');
    assert.deepEqual(await classesOf(page, '#item_1_1'), ['subexpanded', 'subitemhot']);
    assert.equal(await visible(page, '#item_1_1 > ul'), true);
    await page.hover('#item_1_1_2 > a');
    assert.equal(await visible(page, '#item_1_1_2_1'), true);
    assert.deepEqual(await openState(page), ['item_1', 'item_1_1', 'item_1_1_2']);
    assert.deepEqual(await classesOf(page, '#item_1_1'), ['subexpanded', 'subitemhot'], 'the path to the pointer stays hot');
    // Resting on a sibling closes the branch beside it.
    await page.hover('#item_1_3 > a');
    await waitOpenState(page, ['item_1']);
    assert.equal(await visible(page, '#item_1_1_2_1'), false);
    await page.mouse.move(900, 500);
    await waitOpenState(page, []);
    assert.equal(await visible(page, '#item_1 > ul'), false);
    assert.equal(await page.$$eval('.itemhot, .subitemhot', (l) => l.length), 0);
    // Pressing a button marks it down until release (the click itself is kept from navigating).
    await page.$eval('#item_2 a', (a) => a.addEventListener('click', (e) => e.preventDefault()));
    await page.hover('#item_2 a');
    await page.mouse.down();
    assert.deepEqual(await classesOf(page, '#item_2'), ['itemdown', 'itemhot']);
    assert.deepEqual(await classesOf(page, '#item_2 a'), ['itemdown', 'itemhot']);
    await page.mouse.up();
    assert.deepEqual(await classesOf(page, '#item_2'), ['itemhot']);
    await done(s);
  });

  test('hover intent: crossing a sibling on the way into an open submenu keeps it open', async () => {
    const s = await open();
    const { page } = s;
    await page.hover('#item_1 > div > a');
    await page.hover('#item_1_1 > a');
    assert.deepEqual(await openState(page), ['item_1', 'item_1_1']);
    const centre = async (sel) => { const b = await page.locator(sel).boundingBox(); return [b.x + b.width / 2, b.y + b.height / 2]; };
    await page.mouse.move(...(await centre('#item_1_3 > a')));
    await page.mouse.move(...(await centre('#item_1_1_2 > a')), { steps: 4 });
    await page.waitForTimeout(450);
    assert.deepEqual(await openState(page), ['item_1', 'item_1_1', 'item_1_1_2']);
    await done(s);
  });

  test('keyboard: submenu buttons toggle with Enter and Space, arrows, Home and End move, Escape closes and returns', async () => {
    const s = await open();
    const { page } = s;
    const key = async (k, want) => { await page.keyboard.press(k); assert.equal(await focusedAt(page), want, `after ${k}`); };
    const expanded = (sel) => page.$eval(sel, (b) => [b.getAttribute('aria-expanded'), b.getAttribute('aria-controls')]);
    await page.focus('#item_1 > div > a');
    assert.deepEqual(await openState(page), [], 'focus alone opens nothing');
    await key('Tab', 'item_1 button.submenu_toggle');
    assert.deepEqual(await expanded('#item_1 > button'), ['false', 'item_1_list']);
    assert.equal(await page.$eval('#item_1 > ul', (u) => u.id), 'item_1_list');
    await page.keyboard.press('Enter');
    assert.deepEqual(await expanded('#item_1 > button'), ['true', 'item_1_list']);
    assert.deepEqual(await openState(page), ['item_1']);
    await key('ArrowDown', 'item_1_1 a.with_arrow');
    await key('ArrowDown', 'item_1_1 button.submenu_toggle');
    await key('ArrowRight', 'item_1_1_1 a');
    assert.deepEqual(await openState(page), ['item_1', 'item_1_1']);
    await key('End', 'item_1_1_2 button.submenu_toggle');
    await key('Home', 'item_1_1_1 a');
    await key('ArrowLeft', 'item_1_1 button.submenu_toggle');
    assert.deepEqual(await openState(page), ['item_1']);
    await page.keyboard.press(' ');
    assert.deepEqual(await openState(page), ['item_1', 'item_1_1'], 'Space opens');
    await page.keyboard.press(' ');
    assert.deepEqual(await openState(page), ['item_1'], 'Space closes');
    await key('End', 'item_1_3 a');
    await key('Escape', 'item_1 button.submenu_toggle');
    assert.deepEqual(await openState(page), []);
    assert.deepEqual(await expanded('#item_1 > button'), ['false', 'item_1_list']);
    await key('ArrowRight', 'item_2 a');
    await key('End', 'item_3 button.submenu_toggle');
    await key('ArrowLeft', 'item_3 a');
    await key('Home', 'item_1 a');
    // Focus moving on closes what it left; Tab leaves the menu.
    await page.focus('#item_3 > button');
    await page.keyboard.press('Enter');
    await key('Tab', 'item_3_1 a');
    await page.focus('#item_1 > div > a');
    assert.deepEqual(await openState(page), []);
    await page.focus('#item_3 > button');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.getElementById('mbmcpvlul_wrapper').contains(document.activeElement)), false);
    await done(s);
  });

  test('touch: the first tap opens, the second follows the link, a tap outside closes', async () => {
    const s = await open({}, { hasTouch: true, isMobile: true, viewport: { width: 800, height: 600 } });
    const { page, url } = s;
    await page.tap('#item_1 > div > a');
    assert.equal(page.url(), url);
    assert.equal(await visible(page, '#item_1 > ul'), true);
    assert.deepEqual(await openState(page), ['item_1']);
    await page.tap('#item_1_1 > a');
    assert.equal(page.url(), url);
    assert.deepEqual(await openState(page), ['item_1', 'item_1_1']);
    assert.equal(await visible(page, '#item_1_1_1'), true);
    // Another button takes over.
    await page.tap('#item_3 > div > a');
    assert.deepEqual(await openState(page), ['item_3']);
    await page.tap('#content');
    assert.deepEqual(await openState(page), []);
    assert.equal(await visible(page, '#item_3 > ul'), false);
    await page.tap('#item_1 > div > a');
    assert.deepEqual(await openState(page), ['item_1']);
    await Promise.all([page.waitForURL(/target\.html\?p=home$/), page.tap('#item_1 > div > a')]);
    await page.goto(url);
    await page.tap('#item_1 > div > a');
    await page.tap('#item_1_1 > a');
    await Promise.all([page.waitForURL(/target\.html\?p=software$/), page.tap('#item_1_1_1 > a')]);
    await done(s);
  });

  test('submenus that would leave the viewport open to the other side', async () => {
    const s = await open({}, { viewport: { width: 420, height: 600 } });
    const { page } = s;
    await page.hover('#item_3 > div > a');
    await page.hover('#item_3_2 > a');
    const [nested, parent] = await page.evaluate(() => ['#item_3_2 > ul', '#item_3_2']
      .map((q) => { const r = document.querySelector(q).getBoundingClientRect(); return { left: r.left, right: r.right }; }));
    assert.ok(nested.right <= 420 && nested.left >= 0, `nested list at ${nested.left}..${nested.right}`);
    assert.ok(nested.right <= parent.left + 1, 'opens to the left of its item');
    // With room to the right the same list opens to the right.
    await page.setViewportSize({ width: 1000, height: 600 });
    await page.mouse.move(900, 500);
    await waitOpenState(page, []);
    await page.hover('#item_3 > div > a');
    await page.hover('#item_3_2 > a');
    const again = await page.$eval('#item_3_2 > ul', (u) => u.getBoundingClientRect().left);
    assert.ok(again >= parent.right - 1, 'opens to the right when it fits');
    await done(s);
  });

  test('a vertical right-aligned menu keeps opening its lists to the left', async () => {
    const vertical = '#mbmcpvlul_wrapper { float: right; width: 110px; }\n'
      + '#mbmcpvlul_table > li { float: none; }\n#mbmcpvlul_table ul, #mbmcpvlul_table ul ul { top: 0; left: auto; right: 100%; }\n';
    const s = await open({ params: { MenuDirection: 1, DefaultDirectionX: -1 }, css: vertical,
      html: (h) => h.replace('style="max-width: 330px;"', 'style="width: 110px;"') });
    const { page } = s;
    await page.hover('#item_3 > div > a');
    await page.hover('#item_3_2 > a');
    const [nested, item] = await page.evaluate(() => ['#item_3_2 > ul', '#item_3_2']
      .map((q) => document.querySelector(q).getBoundingClientRect().toJSON()));
    assert.ok(nested.right <= item.left + 1 && nested.left >= 0, `nested list at ${nested.left}..${nested.right}, item at ${item.left}`);
    await done(s);
  });

  test('a right-aligned menu opens nested lists to the left where they fit', async () => {
    const s = await open({ params: { DefaultDirectionX: -1 }, css: '#mbmcpvlul_wrapper { float: right; }\n' });
    const { page } = s;
    await page.hover('#item_1 > div > a');
    await page.hover('#item_1_1 > a');
    await page.hover('#item_1_1_2 > a');
    const rects = await page.evaluate(() => ['#item_1_1', '#item_1_1 > ul', '#item_1_1_2', '#item_1_1_2 > ul']
      .map((q) => document.querySelector(q).getBoundingClientRect().toJSON()));
    assert.ok(rects[1].right <= rects[0].left + 1, 'second level left of its item');
    assert.ok(rects[3].right <= rects[2].left + 1 && rects[3].left >= 0, 'third level left of its item');
    await done(s);
  });

  test('the button leading to the current page is active', async () => {
    const s = await open({ html: (h) => h.replace('href="target.html?p=email"', 'href="menu.html#top"')
      .replace('href="target.html?p=news"', 'href="#"') });
    assert.deepEqual(await s.page.$$eval('li.active', (l) => l.map((e) => e.id)), ['item_3']);
    await done(s);
  });

  test('fade and scale end at the menu opacity; nested lists do not compound it', async () => {
    const s = await open({ params: { FadeEffect: true, ScaleEffect: 2, MenuAlpha: 0.8 } });
    const { page } = s;
    await page.hover('#item_1 > div > a');
    await page.waitForFunction(() => {
      const st = getComputedStyle(document.querySelector('#item_1 > ul'));
      return st.opacity === '0.8' && st.transform === 'none';
    }, null, { timeout: 5000 });
    await page.hover('#item_1_1 > a');
    await page.waitForFunction(() => getComputedStyle(document.querySelector('#item_1_1 > ul')).opacity === '1',
      null, { timeout: 5000 });
    await done(s);
  });

  test('transparency without an effect', async () => {
    const s = await open({ params: { MenuAlpha: 0.7 } });
    await s.page.hover('#item_3 > div > a');
    assert.equal(await s.page.$eval('#item_3 > ul', (u) => getComputedStyle(u).opacity), '0.7');
    await done(s);
  });

  test('collapsed menu below the configured width: shows, opens and closes', async () => {
    const s = await open({ params: { HamburgerEnabled: true, HamburgerFromWidth: 600, HamburgerAtPageTop: false } },
      { viewport: { width: 500, height: 600 } });
    const { page, url } = s;
    assert.equal(await visible(page, '#mbmcpvlul_table'), false);
    assert.equal(await visible(page, '#mbmcpvlul_table_burger li.hamburger_button div.hamburger_icon'), true);
    assert.equal(await visible(page, '#hamitem_1'), false);
    await page.click('#mbmcpvlul_table_burger li.hamburger_button > div > button');
    assert.equal(await visible(page, '#hamitem_1'), true);
    assert.equal(await page.$eval('li.hamburger_button button', (a) => a.getAttribute('aria-expanded')), 'true');
    // The first click on an entry with a submenu opens it; the link is followed on the second.
    assert.equal(await visible(page, 'li.hamburger_button > ul > li.first_item > a.hamburger_close_button > div.hamburger_close_button'), true);
    await page.click('#hamitem_1 > a');
    assert.equal(page.url(), url);
    assert.equal(await visible(page, '#hamitem_1_1'), true);
    await page.click('#hamitem_1_1 > a');
    assert.equal(await visible(page, '#hamitem_1_1_1'), true);
    assert.deepEqual(await openState(page), ['', 'hamitem_1', 'hamitem_1_1']);
    // Hovering does not open lists in the collapsed menu.
    await page.hover('#hamitem_3 > a');
    assert.equal(await visible(page, '#hamitem_3_1'), false);
    // The arrow closes an open entry; the close row and the menu button close the whole list.
    await page.click('#hamitem_1_1 > button > div.with_arrow');
    assert.equal(await visible(page, '#hamitem_1_1_1'), false);
    await page.click('#hamitem_1_1 > a');
    await page.click('a.hamburger_close_button');
    assert.equal(await visible(page, '#hamitem_1'), false);
    assert.deepEqual(await openState(page), []);
    await page.click('#mbmcpvlul_table_burger li.hamburger_button > div > button');
    assert.equal(await visible(page, '#hamitem_1_1'), false, 'reopens with its entries closed');
    await page.click('#hamitem_3 > a');
    await page.click('#mbmcpvlul_table_burger li.hamburger_button > div > button');
    assert.equal(await visible(page, '#hamitem_1'), false);
    assert.deepEqual(await openState(page), []);
    // Wide again: the bar returns.
    await page.setViewportSize({ width: 800, height: 600 });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('mbmcpvlul_table')).display !== 'none');
    assert.equal(await visible(page, '#mbmcpvlul_table_burger'), false);
    await page.setViewportSize({ width: 500, height: 600 });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('mbmcpvlul_table')).display === 'none');
    await page.click('#mbmcpvlul_table_burger li.hamburger_button > div > button');
    await page.click('#hamitem_2 > a');
    await page.waitForURL(/target\.html\?p=news$/);
    await done(s);
  });

  test('collapsed menu at the page top covers the page width below its toggle', async () => {
    const s = await open({ params: { HamburgerEnabled: true, HamburgerFromWidth: 600 } }, { viewport: { width: 500, height: 600 } });
    await s.page.click('#mbmcpvlul_table_burger li.hamburger_button > div > button');
    const r = await s.page.$eval('#mbmcpvlul_table_burger > li > ul', (u) => u.getBoundingClientRect().toJSON());
    const t = await s.page.$eval('#mbmcpvlul_table_burger li.hamburger_button button', (b) => b.getBoundingClientRect().toJSON());
    assert.deepEqual([r.left, r.top, r.width, r.bottom <= 600], [0, t.bottom, 500, true]);
    await s.page.click('a.hamburger_close_button');
    assert.equal(await visible(s.page, '#hamitem_1'), false);
    await done(s);
  });

  test('automatic width: collapses only when the bar does not fit', async () => {
    const s = await open({ params: { HamburgerEnabled: true, HamburgerFromWidth: -1 } });
    const { page } = s;
    assert.equal(await visible(page, '#mbmcpvlul_table'), true);
    await page.setViewportSize({ width: 300, height: 600 });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('mbmcpvlul_table_burger')).display === 'block');
    assert.equal(await visible(page, '#mbmcpvlul_table'), false);
    await page.setViewportSize({ width: 1000, height: 600 });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('mbmcpvlul_table')).display !== 'none');
    assert.equal(await visible(page, '#mbmcpvlul_table_burger'), false);
    await done(s);
  });

  test('no collapsed menu when it is not enabled', async () => {
    const s = await open({ params: { HamburgerFromWidth: 600 } }, { viewport: { width: 400, height: 600 } });
    assert.equal(await s.page.$('#mbmcpvlul_table_burger'), null);
    assert.equal(await visible(s.page, '#mbmcpvlul_table'), true);
    await done(s);
  });

  test('a page without the menu named in the block stays silent', async () => {
    const s = await open({ params: { MenuName: 'other', HamburgerEnabled: true } });
    assert.equal(await s.page.$('li[id]'), null);
    await done(s);
  });
});

describe('live preview additions', () => {
  const edit = (params = {}, stub = true, ctx = {}) => open({ edit: true, stub, params }, ctx);

  test('clicks select through DMenuEditor and never navigate', async () => {
    const s = await edit();
    const { page, url } = s;
    await page.click('#item_2 a');
    await page.hover('#item_1 > div > a');
    await page.click('#item_1_3 > a', { modifiers: ['Control'] });
    await page.hover('#item_1_1 > a');
    await page.click('#item_1_1_1 > a', { modifiers: ['Shift'] });
    await page.click('#content');
    assert.equal(page.url(), url);
    const calls = await page.evaluate(() => window.editorCalls);
    assert.deepEqual(calls.filter((c) => c[0] === 'itemClicked'), [
      ['itemClicked', 'item_2', false, false, false],
      ['itemClicked', 'item_1_3', false, true, false],
      ['itemClicked', 'item_1_1_1', true, false, false],
      ['itemClicked', null, false, false, false],
    ]);
    await done(s);
  });

  test('a click on a button opens its submenu, keeps it open and reports it', async () => {
    const s = await edit();
    const { page } = s;
    await page.click('#item_1 > div > a');
    await page.mouse.move(900, 500);
    assert.equal(await visible(page, '#item_1 > ul'), true, 'stays open away from the pointer');
    await page.click('#item_3 > div > a');
    let calls = await page.evaluate(() => window.editorCalls.filter((c) => c[0] !== 'itemClicked'));
    assert.deepEqual(calls, [['submenuOpen', 'item_1'], ['submenuClose', 'item_1'], ['submenuOpen', 'item_3']]);
    // The editor answers with the selection; a second click on the selected button closes it.
    await page.evaluate(() => VRLNMenu.setSelection(['item_3', 'hamitem_3'], [], true));
    await page.click('#item_3 > div > a');
    await page.mouse.move(900, 500);
    assert.equal(await visible(page, '#item_3 > ul'), false);
    calls = await page.evaluate(() => window.editorCalls.filter((c) => c[0] !== 'itemClicked'));
    assert.deepEqual(calls.at(-1), ['submenuClose', 'item_3']);
    await done(s);
  });

  test('open menus and selection from the block; setSelection moves the marks', async () => {
    const s = await edit({ HamburgerEnabled: true, HamburgerFromWidth: 600, openmenus: ['item_3', 'item_3_2', 'hamitem_3', 'hamitem_3_2'],
      selbtns: ['item_2', 'hamitem_2'], selmnuitems: ['item_3_2_1', 'hamitem_3_2_1'] });
    const { page } = s;
    assert.equal(await visible(page, '#item_3_2_1'), true, 'opened without hovering');
    assert.deepEqual(await page.$$eval('.vrln_sel', (l) => l.map((e) => e.id)), ['item_2', 'item_3_2_1', 'hamitem_2', 'hamitem_3_2_1']);
    assert.notEqual(await page.$eval('#item_2 > div', (d) => getComputedStyle(d).outlineStyle), 'none');
    await page.evaluate(() => VRLNMenu.setSelection(['item_1', 'hamitem_1'], [], false));
    assert.deepEqual(await page.$$eval('.vrln_sel', (l) => l.map((e) => e.id)), ['item_1', 'hamitem_1']);
    await page.evaluate(() => VRLNMenu.setSelection([], [], false));
    assert.equal(await page.$$eval('.vrln_sel', (l) => l.length), 0);
    await done(s);
  });

  test('the collapsed menu in the preview: open menus, selection clicks and closing', async () => {
    const s = await edit({ HamburgerEnabled: true, HamburgerFromWidth: 600, openmenus: ['item_1', 'hamitem_1'] },
      true, { viewport: { width: 500, height: 600 } });
    const { page } = s;
    assert.equal(await visible(page, '#hamitem_1_1'), true, 'opened from the block');
    await page.click('#hamitem_1_3 > a');
    await page.click('a.hamburger_close_button');
    assert.equal(await visible(page, '#hamitem_1'), false);
    assert.deepEqual(await page.evaluate(() => window.editorCalls), [
      ['itemClicked', 'hamitem_1_3', false, false, false], ['submenuClose', 'hamitem_1']]);
    await done(s);
  });

  test('captions and item texts are replaced in place', async () => {
    const s = await edit({ HamburgerEnabled: true });
    const { page } = s;
    await page.evaluate(() => VRLNMenu.sendButtons([
      { text: 'Start&nbsp;&nbsp;page', paddingLeft: '14px', paddingRight: '9px', paddingTop: '2px', width: '120px', height: '30px' },
      { text: 'A &amp; B<br />C', paddingLeft: '10px', paddingRight: '10px', paddingTop: '0px', width: '90px', height: '30px' },
      { text: 'Contact', paddingLeft: '10px', paddingRight: '10px', paddingTop: '0px', width: '90px', height: '30px' },
    ], 400));
    assert.equal(await page.$eval('#item_1 > div > a', (a) => a.textContent), 'Start\u00a0\u00a0page');
    assert.equal(await page.$eval('#item_2 > div > a', (a) => a.innerHTML), 'A &amp; B<br>C');
    assert.equal(await page.$eval('#hamitem_1 > a', (a) => a.textContent), 'Start\u00a0\u00a0page');
    assert.equal(await page.$eval('#hamitem_1 > button > div.with_arrow', (d) => !!d), true, 'the arrow stays');
    assert.deepEqual(await page.$eval('#item_1 > div > a', (a) => [a.style.paddingLeft, a.style.paddingRight, a.style.paddingTop]),
      ['14px', '9px', '2px']);
    assert.equal(await page.$eval('#item_1 > div', (d) => d.style.width), '120px');
    assert.equal(await page.$eval('#mbmcpvlul_wrapper', (d) => d.style.maxWidth), '400px');
    await page.evaluate(() => VRLNMenu.sendButtons([], -1));
    assert.equal(await page.$eval('#mbmcpvlul_wrapper', (d) => d.style.maxWidth), '');
    await page.evaluate(() => VRLNMenu.sendMenuItems([
      { id: 'item_1_3', text: 'About &amp; us', hint: 'Say "hi" &amp; <b>bye</b><br />now', img: false },
      { id: 'hamitem_1_3', text: 'About &amp; us', hint: 'Say "hi" &amp; <b>bye</b><br />now', img: false },
      { id: 'item_9_9', text: 'nobody', hint: '', img: false },
    ]));
    for (const id of ['item_1_3', 'hamitem_1_3']) {
      assert.deepEqual(await page.$eval(`#${id} > a`, (a) => [a.textContent, a.title]),
        ['About & us', 'Say "hi" & <b>bye</b>\nnow'], id);
    }
    await done(s);
  });

  test('the in-place menu update swaps the style sheet and starts the menu again', async () => {
    const s = await edit();
    const { page, dir } = s;
    mkdirSync(join(dir, 'test1'));
    copyFileSync(join(dir, 'mbcsmbmcp.css'), join(dir, 'test1', 'mbcsmbmcp.css'));
    const markup = '\r\n<div id="mbmcpvlul_wrapper" style="max-width: 220px;">\r\n  <ul id="mbmcpvlul_table" class="mbmcpvlul_menulist css_menu">\r\n'
      + '  <li><div class="buttonbg"><a href="a.html">One</a></div></li>\r\n'
      + '  <li><div class="arrow buttonbg"><a href="b.html">Two</a></div>\r\n    <ul>\r\n    <li class="separator"><div></div></li>\r\n'
      + '    <li><a href="c.html" title="">Three</a></li>\r\n    </ul></li>\r\n  </ul>\r\n</div>';
    const block = initBlock({ selmnuitems: ['item_2_2', 'hamitem_2_2'], openmenus: ['item_2', 'hamitem_2'] }, true);
    // What the editor runs: the markup and block escaped for a script string literal.
    const esc = (t) => t.replace(/\\/g, '\\\\').replace(/\r\n/g, '\\n').replace(/"/g, '\\"');
    await page.evaluate('try{document.onclick = null;document.getElementById("mbmcpvlul_wrapper").outerHTML = "' + esc(markup)
      + '";VRLNMenu.setStyleSheet("test1/mbcsmbmcp.css", "' + esc(block) + '");}catch(e){console.error(String(e))};');
    assert.deepEqual(await page.$$eval('#mbmcpvlul_table li', (l) => l.map((e) => e.id)), ['item_1', 'item_2', 'item_2_1', 'item_2_2']);
    assert.deepEqual(await page.$$eval('link[rel="stylesheet"]', (l) => l.map((e) => e.getAttribute('href'))), ['test1/mbcsmbmcp.css']);
    assert.equal(await visible(page, '#item_2_2'), true);
    assert.deepEqual(await page.$$eval('.vrln_sel', (l) => l.map((e) => e.id)), ['item_2_2']);
    await page.click('#item_2_2 > a');
    assert.deepEqual((await page.evaluate(() => window.editorCalls)).at(-1), ['itemClicked', 'item_2_2', false, false, false]);
    // A block that is not the generated form is ignored, never run.
    await page.evaluate(() => VRLNMenu.setStyleSheet('test1/mbcsmbmcp.css', 'window.ran = 1; VRLNMenu.init({ x: alert(1) });'));
    assert.equal(await page.evaluate(() => window.ran), undefined);
    await done(s);
  });

  test('guidelines are placed from the block and report where they were dropped', async () => {
    const s = await edit({ guidelinesvisible: true, guidevertpos: -9999, guidehorizpos: 50 });
    const { page } = s;
    const wrap = await page.$eval('#mbmcpvlul_wrapper', (w) => w.getBoundingClientRect().toJSON());
    const v = await page.$eval('.vrln_guide_v', (g) => g.getBoundingClientRect().toJSON());
    const h = await page.$eval('.vrln_guide_h', (g) => g.getBoundingClientRect().toJSON());
    assert.equal(v.left + v.width / 2, wrap.right + 0.5, 'at the menu edge when unset');
    assert.equal(h.top + h.height / 2, wrap.top + 50 + 0.5);
    assert.equal(await page.$eval('.vrln_guide_v', (g) => g.textContent), String(Math.round(wrap.width)));
    await page.mouse.move(v.left + 2, 300);
    await page.mouse.down();
    await page.mouse.move(v.left + 42, 300, { steps: 4 });
    await page.mouse.up();
    const calls = await page.evaluate(() => window.editorCalls);
    assert.deepEqual(calls, [['guideLineMoved', true, Math.round(wrap.width) + 40]]);
    await done(s);
    const only = await edit({ guidelinesvisible: true, horizonly: true });
    assert.equal(await visible(only.page, '.vrln_guide_v'), false);
    assert.equal(await visible(only.page, '.vrln_guide_h'), true);
    await done(only);
    const hidden = await edit({ guidelinesvisible: false });
    assert.equal(await visible(hidden.page, '.vrln_guide_h'), false);
    await done(hidden);
  });

  test('the size handle of one selected button reports the new size', async () => {
    const s = await edit({ selbtns: ['item_2', 'hamitem_2'] });
    const { page } = s;
    const box = await page.$eval('#item_2 > div', (d) => d.getBoundingClientRect().toJSON());
    const hd = await page.$eval('.vrln_handle', (d) => d.getBoundingClientRect().toJSON());
    assert.ok(Math.abs(hd.left + 4 - box.right) <= 1 && Math.abs(hd.top + 4 - box.bottom) <= 1, 'at the corner');
    await page.mouse.move(hd.left + 4, hd.top + 4);
    await page.mouse.down();
    await page.mouse.move(hd.left + 24, hd.top + 14, { steps: 2 });
    await page.mouse.up();
    const calls = await page.evaluate(() => window.editorCalls);
    const size = [Math.round(box.width) + 20, Math.round(box.height) + 10];
    assert.deepEqual(calls.at(-1), ['setButtonSize', ...size]);
    assert.ok(calls.some((c) => c[0] === 'showButtonSize'), 'shows the size while dragging');
    assert.equal(calls.filter((c) => c[0] === 'itemClicked').length, 0, 'dragging selects nothing');
    assert.deepEqual(await page.$eval('#item_2 > div', (d) => [d.offsetWidth, d.offsetHeight]), size);
    // Two selected buttons: no handle.
    await page.evaluate(() => VRLNMenu.setSelection(['item_1', 'hamitem_1', 'item_2', 'hamitem_2'], [], false));
    assert.equal(await visible(page, '.vrln_handle'), false);
    await done(s);
  });

  test('badge from the block; no DMenuEditor is no error', async () => {
    const s = await edit({ badge: join(SUPPORT, 'data', 'css.png') }, false);
    const { page } = s;
    await page.waitForFunction(() => document.querySelector('img.vrln_badge')?.complete);
    assert.equal(await page.$eval('img.vrln_badge', (i) => i.naturalWidth), 32);
    await page.click('#item_1 > div > a');
    await page.click('#content');
    await done(s);
  });
});

describe('support images', () => {
  test('the collapsed-menu icons are images Chromium draws', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    for (const name of ['burger-black.svg', 'burger-close-black.svg']) {
      const svg = readFileSync(join(SUPPORT, 'data', name), 'utf8');
      assert.ok(svg.includes('#000000'), `${name} draws in #000000`);
      assert.ok(!svg.includes("'"), `${name} has no single quote (it goes into url('...'))`);
      const size = await page.evaluate((src) => new Promise((ok) => {
        const i = new Image();
        i.onload = () => ok([i.naturalWidth, i.naturalHeight]);
        i.onerror = () => ok(null);
        i.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(src);
      }), svg);
      assert.deepEqual(size, [24, 24], name);
    }
    await context.close();
  });
});

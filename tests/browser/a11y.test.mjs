// The published menu as a keyboard and screen-reader user meets it, in Debian's Chromium: every
// sample and a project made from every shipped CSS template, exported by voralune-cli. For each:
// a keyboard walk (Tab, Enter, Space, arrows, Home/End, Escape) reaches and operates every entry
// and level with aria-expanded true to what is shown; the accessibility tree names every entry by
// its caption; axe-core finds nothing (on a page with a main landmark and a heading, so that the
// page skeleton does not count); a pointer crossing a neighbour on its way into an open submenu
// keeps it open; reduced motion shows no transition; at 375 px the collapsed menu works by keyboard
// and by tap; html-validate accepts the page. One browser and one page serve every project.
//
// Run: `VRLN_CLI=build/asan/src/cli/voralune-cli node --test tests/browser/a11y.test.mjs`.

import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, existsSync, statSync, writeFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { HtmlValidate } from 'html-validate';
import { launchChromium } from './chromium.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const CLI = resolve(ROOT, process.env.VRLN_CLI || 'build/asan/src/cli/voralune-cli');
const SAMPLES = join(ROOT, 'support', 'samples');
const TEMPLATES = join(ROOT, 'support', 'templates');
// html-validate in this process with the settings of every page test: no program start per page.
const HTML_VALIDATE = new HtmlValidate(createRequire(import.meta.url)('./htmlvalidate.config.cjs'));
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let browser, context, page, work, count = 0;
const errors = [];

function templateFiles(dir = TEMPLATES) {
  return readdirSync(dir).sort().flatMap((name) => {
    const p = join(dir, name);
    return statSync(p).isDirectory() ? templateFiles(p) : name.endsWith('.cbc') ? [p] : [];
  });
}

// Exports the project and answers the page's file URL and path.
function exportProject(project) {
  const file = join(work, `export${count++}`, 'index.html');
  execFileSync(CLI, ['export', project, '--out', file, '--subfolder', 'menu_files'], { stdio: 'pipe' });
  return { file, url: pathToFileURL(file).href };
}

const PROJECTS = [
  ...readdirSync(SAMPLES).filter((f) => f.endsWith('.vrlp')).sort().map((f) => ({ name: f, make: () => join(SAMPLES, f) })),
  ...templateFiles().map((t) => ({
    name: 'template ' + t.slice(TEMPLATES.length + 1),
    make: () => {
      const out = join(work, `template${count++}.vrlp`);
      execFileSync(CLI, ['new', '--template', t, '--out', out], { stdio: 'pipe' });
      return out;
    },
  })),
];

before(async () => {
  assert.ok(existsSync(CLI), `no voralune-cli at ${CLI}`);
  work = mkdtempSync(join(tmpdir(), 'vrln-a11y-'));
  browser = await launchChromium();
  context = await browser.newContext({ viewport: { width: 1100, height: 700 }, hasTouch: true });
  await context.route(/^https?:\/\//, (route) => route.abort());
  page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
}, { timeout: 90_000 });

after(async () => {
  if (browser) await browser.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

// ---- Reading the page ---------------------------------------------------------------------------

// Every disclosure control of the menu: whether aria-expanded matches whether its list shows.
const disclosureTruth = () => page.$$eval('nav [aria-controls]', (cs) => cs.map((c) => {
  const list = document.getElementById(c.getAttribute('aria-controls'));
  const shown = !!list && list.getClientRects().length > 0 && getComputedStyle(list).visibility !== 'hidden';
  return { id: c.getAttribute('aria-controls'), expanded: c.getAttribute('aria-expanded'), shown };
}).filter((x) => (x.expanded === 'true') !== x.shown));

// The focusable entries of a list (not of its nested lists), each marked for the locator.
const entriesOf = (listSelector) => page.$$eval(listSelector, ([ul]) => {
  const out = [];
  for (const li of ul.children) {
    for (const e of li.querySelectorAll('a[href], button')) {
      if (e.closest('li') !== li || e.getClientRects().length === 0) continue;
      e.dataset.k = e.dataset.k || String(Math.random()).slice(2);
      out.push(e.dataset.k);
    }
  }
  return out;
});
// The size of every entry the keyboard reached.
const sizes = [];
const focused = () => page.evaluate(() => document.activeElement?.dataset?.k ?? document.activeElement?.tagName);

async function press(key) {
  await page.keyboard.press(key);
  assert.deepEqual(await disclosureTruth(), [], `aria-expanded true to what shows after ${key}`);
}

// Where a list opened relative to its entry: the key that goes into it.
const inwardKey = (controlKey) => page.evaluate((k) => {
  const c = document.querySelector(`[data-k="${k}"]`), li = c.closest('li'), ul = document.getElementById(c.getAttribute('aria-controls'));
  const a = li.getBoundingClientRect(), b = ul.getBoundingClientRect(), middle = a.left + a.width / 2;
  if (b.left > middle) return 'ArrowRight';
  if (b.right < middle) return 'ArrowLeft';
  return 'ArrowDown';
}, controlKey);

// Walks one open list: Home, every entry along the list, End; each control inside opens with
// Enter, closes with Escape, opens with Space, is walked into, and Escape comes back to it.
async function walkList(listSelector, along, back, depth, visited) {
  const keys = await entriesOf(listSelector);
  assert.ok(keys.length > 0 || depth > 0, `${listSelector} has entries`);
  if (!keys.length) return;
  await page.locator(`[data-k="${keys[0]}"]`).focus();
  await press('End');
  assert.equal(await focused(), keys.at(-1), 'End goes to the last entry');
  await press('Home');
  assert.equal(await focused(), keys[0], 'Home goes to the first entry');
  for (let i = 0; i < keys.length; i++) {
    assert.equal(await focused(), keys[i], `arrow ${along} reaches entry ${i + 1} of ${listSelector}`);
    visited.add(keys[i]);
    const box = await page.locator(`[data-k="${keys[i]}"]`).boundingBox();
    sizes.push({ key: keys[i], width: box.width, height: box.height });
    const control = await page.$eval(`[data-k="${keys[i]}"]`, (e) => e.getAttribute('aria-controls'));
    if (control) {
      await press('Enter');
      assert.equal(await page.$eval(`[data-k="${keys[i]}"]`, (e) => e.getAttribute('aria-expanded')), 'true', 'Enter opens');
      await press('Escape');
      assert.equal(await page.$eval(`[data-k="${keys[i]}"]`, (e) => e.getAttribute('aria-expanded')), 'false', 'Escape closes');
      assert.equal(await focused(), keys[i], 'focus stays on the control');
      await press(' ');
      assert.equal(await page.$eval(`[data-k="${keys[i]}"]`, (e) => e.getAttribute('aria-expanded')), 'true', 'Space opens');
      const inward = await inwardKey(keys[i]);
      await press(inward);
      const inner = `#${control}`;
      const innerKeys = await entriesOf(inner);
      if (innerKeys.length) {
        assert.equal(await focused(), innerKeys[0], `${inward} goes into the submenu`);
        await checkNames(inner);
        await walkList(inner, 'ArrowDown', 'ArrowUp', depth + 1, visited);
      }
      await press('Escape');
      assert.equal(await focused(), keys[i], 'Escape in a submenu (or on its control) returns to its control');
      assert.equal(await page.$eval(`[data-k="${keys[i]}"]`, (e) => e.getAttribute('aria-expanded')), 'false');
    }
    if (i + 1 < keys.length) await press(along);
  }
  await press(back);
  if (keys.length > 1) assert.equal(await focused(), keys.at(-2), `${back} goes back`);
}

// The accessibility tree of an open list names each entry by its caption: the link's or button's
// name is the entry's text as shown, never its icon's hint added to it.
async function checkNames(listSelector) {
  const snapshot = await page.locator(listSelector).ariaSnapshot();
  const expected = await page.$$eval(`${listSelector} > li`, (lis) => lis.filter((li) => !li.classList.contains('separator')).map((li) => {
    const e = li.querySelector('a,button');
    return (e.textContent || e.getAttribute('aria-label') || li.title || e.title || '').replace(/\s+/g, ' ').trim();
  }));
  for (const name of expected) {
    assert.ok(snapshot.includes(`"${name}"`) || snapshot.includes(`: ${name}`) || snapshot.includes(`text: ${name}`),
      `the accessibility tree names "${name}":\n${snapshot}`);
  }
  assert.doesNotMatch(snapshot, /(link|button) ""/, 'no entry without a name');
}

// The page's own content after the menu: a main landmark, a heading and a link to take the focus
// after the menu, so that neither axe nor Tab judges the bare exported skeleton.
const addPageContent = () => page.evaluate(() => {
  const main = document.body.appendChild(document.createElement('main'));
  main.innerHTML = '<h1>Page</h1><p>Content with <a id="after-menu" href="#after">a link</a> in it.</p>';
});

// ---- The checks ---------------------------------------------------------------------------------

for (const project of PROJECTS) {
  describe(project.name, () => {
    let exp, listId, report;
    before(async () => {
      const file = project.make();
      report = execFileSync(CLI, ['check', file], { encoding: 'utf8' });
      exp = exportProject(file);
      listId = /<ul id="([A-Za-z][\w-]*vlul_table)"/.exec(readFileSync(exp.file, 'utf8'))[1];
      await page.setViewportSize({ width: 1100, height: 700 });
      await page.emulateMedia({ reducedMotion: 'no-preference' });
      await page.goto(exp.url);
      await addPageContent();
    });

    test('the page has a language and can be zoomed', () => {
      const html = readFileSync(exp.file, 'utf8');
      assert.match(html, /<html lang="[a-zA-Z-]+">/);
      assert.doesNotMatch(html, /maximum-scale|user-scalable/);
    });

    test('keyboard: Tab reaches each top entry in order and leaves; arrows, Enter, Space, Escape, Home, End work every level', async () => {
      const tops = await entriesOf(`#${listId}`);
      assert.ok(tops.length > 0, 'some top entry takes focus');
      await page.evaluate(() => document.activeElement?.blur());
      const order = [];
      for (let k = 0; k < tops.length + 1; k++) {
        await press('Tab');
        const f = await focused();
        if (!tops.includes(f)) break;
        order.push(f);
      }
      assert.deepEqual(order, tops, 'Tab visits the top entries in page order');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'after-menu', 'Tab leaves the menu after the last entry');
      const vertical = await page.$$eval(`#${listId} > li`, (lis) => lis.length > 1 && lis[1].getBoundingClientRect().top >= lis[0].getBoundingClientRect().bottom - 1);
      const visited = new Set();
      await walkList(`#${listId}`, vertical ? 'ArrowDown' : 'ArrowRight', vertical ? 'ArrowUp' : 'ArrowLeft', 0, visited);
      // Every entry that can do something was reached.
      const all = await page.$$eval(`#${listId} a[href], #${listId} button`, (es) => es.map((e) => e.dataset.k));
      assert.deepEqual(all.filter((k) => !visited.has(k)), [], 'every link and button was reached');
      // Entries without a link are no dead ends: they take no focus.
      assert.equal(await page.$$eval(`#${listId} a:not([href])`, (as) => as.filter((a) => { a.focus(); return document.activeElement === a; }).length), 0);
      await checkNames(`#${listId}`);
      assert.deepEqual(errors, []);
      // What check says of target sizes is what the browser shows: with no finding, every entry
      // is at least 24 x 24 CSS pixels.
      if (!/: target /.test(report)) {
        const small = sizes.filter((s) => visited.has(s.key) && (s.width < 23.5 || s.height < 23.5));
        assert.deepEqual(small, [], `check reported no small target:\n${report}`);
      }
      sizes.length = 0;
    });

    test('axe-core finds no violation in the menu', async () => {
      await page.addScriptTag({ content: AXE });
      const opened = await page.$$eval(`#${listId} > li > button[aria-controls], #${listId} > li button[aria-controls]`, (bs) => bs.length);
      const results = [];
      // Once closed and once with each top submenu open, so that its entries are checked too.
      for (let k = -1; k < Math.min(opened, 6); k++) {
        if (k >= 0) {
          await page.evaluate((k) => document.querySelectorAll('nav button[aria-controls]')[k].click(), k);
          await page.waitForTimeout(400); // the opening effect ends
        }
        const r = await page.evaluate(() => axe.run(document, {
          runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] },
        }));
        results.push(...r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      }
      assert.deepEqual([...new Set(results)], []);
    });

    test('a pointer crossing a neighbour on its way into an open submenu keeps it open', async () => {
      await page.evaluate(() => document.activeElement?.blur());
      await page.mouse.move(1, 1);
      const geometry = await page.evaluate((id) => {
        for (const li of document.querySelectorAll(`#${id} li`)) {
          const next = li.nextElementSibling;
          if (!li.querySelector(':scope > ul') || !next || next.classList.contains('separator')) continue;
          const r = li.getBoundingClientRect();
          if (!r.width) continue;
          li.dataset.h = '1';
          return true;
        }
        return false;
      }, listId);
      if (!geometry) return; // no entry with a submenu has a neighbour in view
      const li = page.locator('[data-h="1"]');
      const box = await li.boundingBox();
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      const list = li.locator(':scope > ul');
      await list.waitFor({ state: 'visible' });
      const next = await li.evaluate((e) => { const r = e.nextElementSibling.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; });
      const target = await list.locator(':scope > li').last().boundingBox();
      await page.mouse.move(next.x, next.y);
      await page.mouse.move(target.x + target.width / 2, target.y + target.height / 2, { steps: 3 });
      await page.waitForTimeout(400);
      assert.ok(await list.isVisible(), 'the submenu stayed open');
      await page.mouse.move(1, 1);
      await page.waitForFunction((id) => !document.querySelector(`#${id} li.expanded`), listId);
      assert.deepEqual(await disclosureTruth(), []);
    });

    test('reduced motion opens submenus without a transition', async () => {
      await page.emulateMedia({ reducedMotion: 'reduce' });
      await page.goto(exp.url);
      const control = page.locator(`#${listId} button[aria-controls]`).first();
      await control.focus();
      await page.keyboard.press('Enter');
      const style = await control.evaluate((c) => {
        const ul = document.getElementById(c.getAttribute('aria-controls')), s = getComputedStyle(ul);
        return { transition: s.transitionDuration, animation: s.animationName, opacity: s.opacity };
      });
      assert.ok(/^0s(, 0s)*$/.test(style.transition), `no transition: ${style.transition}`);
      assert.equal(style.animation, 'none');
      assert.ok(Number(style.opacity) > 0.05, 'shown at once');
      await page.emulateMedia({ reducedMotion: 'no-preference' });
    });

    test('at 375 px the collapsed menu works by keyboard and by tap', async () => {
      await page.setViewportSize({ width: 375, height: 700 });
      await page.goto(exp.url);
      const toggle = page.locator(`#${listId}_burger li.hamburger_button > div > button`);
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      if (!(await toggle.isVisible())) return; // the bar fits, or the project has no collapsed menu
      await toggle.focus();
      await press('Enter');
      assert.equal(await toggle.getAttribute('aria-expanded'), 'true');
      const panel = page.locator(`#${listId}_burger li.hamburger_button > ul`);
      assert.ok(await panel.evaluate((p) => p.contains(document.activeElement)), 'focus moved into the panel');
      // The open panel leaves the toggle uncovered.
      const t = await toggle.boundingBox();
      const hit = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('button')?.getAttribute('aria-label'), { x: t.x + t.width / 2, y: t.y + t.height / 2 });
      assert.equal(hit, 'Menu', 'the toggle is not covered by the panel');
      await press('Escape');
      assert.equal(await toggle.getAttribute('aria-expanded'), 'false');
      assert.equal(await toggle.evaluate((b) => b === document.activeElement), true, 'focus back on the toggle');
      await press(' ');
      assert.equal(await toggle.getAttribute('aria-expanded'), 'true', 'Space opens');
      await press('Escape');
      await toggle.tap();
      assert.equal(await toggle.getAttribute('aria-expanded'), 'true', 'a tap opens');
      assert.ok(await panel.isVisible());
      await toggle.tap();
      assert.equal(await toggle.getAttribute('aria-expanded'), 'false', 'a tap closes');
      await page.setViewportSize({ width: 1100, height: 700 });
    });

    test('html-validate accepts the page', async () => {
      const report = await HTML_VALIDATE.validateFile(exp.file);
      assert.ok(report.valid, JSON.stringify(report.results.flatMap((r) => r.messages.map((m) => `${m.ruleId}: ${m.message}`)), null, 1));
    });
  });
}

// A right-to-left menu: the project's language is Arabic. The bar runs from the right and the arrow
// keys follow it. (Nested submenus open to the left through the run-time's direction; the
// template's menu has none.)
describe('a right-to-left menu', () => {
  test('runs from the right and moves with the arrows the way it reads', async () => {
    const made = join(work, 'rtl-source.vrlp');
    execFileSync(CLI, ['new', '--template', templateFiles()[0], '--out', made], { stdio: 'pipe' });
    const bytes = readFileSync(made);
    const xml = (bytes.subarray(0, 2).toString('latin1') === 'ZL' ? inflateSync(bytes.subarray(2)) : bytes).toString('utf8');
    assert.match(xml, /<Lang>en<\/Lang>/);
    const project = join(work, 'rtl.vrlp');
    assert.match(xml, /<Link><\/Link>/);
    writeFileSync(project, xml.replace('<Lang>en</Lang>', '<Lang>ar</Lang>').replaceAll('<Link></Link>', '<Link>page.html</Link>'));
    const exp = exportProject(project);
    assert.match(readFileSync(exp.file, 'utf8'), /<html lang="ar">/);
    await page.setViewportSize({ width: 1100, height: 700 });
    await page.goto(exp.url);
    const listId = /<ul id="([A-Za-z][\w-]*vlul_table)"/.exec(readFileSync(exp.file, 'utf8'))[1];
    const lefts = await page.$$eval(`#${listId} > li`, (lis) => lis.map((li) => li.getBoundingClientRect().left));
    assert.ok(lefts.length > 1 && lefts.every((x, k) => k === 0 || x < lefts[k - 1]), `buttons from the right: ${lefts}`);
    const control = page.locator(`#${listId} > li button[aria-controls]`).first();
    await control.focus();
    await page.keyboard.press('Enter');
    assert.equal(await control.getAttribute('aria-expanded'), 'true');
    const li = await control.evaluate((c) => c.closest('li').getBoundingClientRect().toJSON());
    // Along the bar the next entry lies to the left; Escape first closes the open submenu.
    await page.keyboard.press('Escape');
    await page.keyboard.press('ArrowLeft');
    const after = await page.evaluate(() => document.activeElement.closest('li').getBoundingClientRect().left);
    assert.ok(after < li.left, 'ArrowLeft moves to the entry on the left');
    await page.keyboard.press('ArrowRight');
    assert.equal(await control.evaluate((c) => c === document.activeElement), true, 'ArrowRight comes back');
  });
});

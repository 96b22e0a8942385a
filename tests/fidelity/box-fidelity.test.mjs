// Styled-box fidelity: each box below is rendered twice, by `voralune-cli render-box` and by
// Debian's Chromium showing a border-box `div` with the CSS declarations that render-box
// printed, and the two images are compared pixel by pixel. A pixel agrees when its largest
// channel difference is at most 8 levels; every box without text must agree on at least 99%
// of its pixels unless its row carries a lower minimum with the reason our drawing differs, and
// their mean 99.5%; every box with a caption (`text`, one line per \n, aligned by the CSS's
// `text-align`) at least 97%.
//
// Run: `make fidelity` (or `npm ci && node --test tests/fidelity/`). VRLN_CLI names the
// command-line tool (default build/asan/src/cli/voralune-cli), CHROMIUM the browser
// (default /usr/bin/chromium). Failing boxes leave ours.png, chromium.png, diff.png and
// page.html in build/fidelity/<case>/ (VRLN_FIDELITY_DIR overrides the folder).
//
// Chromium ignores the legacy unprefixed `linear-gradient(top, …)` and `linear-gradient(left, …)`
// that boxes export, so the page (only the page) rewrites them to `-webkit-linear-gradient(…)`,
// which reads the direction keyword as the side the gradient starts from. The exported block
// has no border style, so the page gives the div `border-style: solid`, as the menu's style
// sheet does.

import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const CLI = resolve(ROOT, process.env.VRLN_CLI || 'build/asan/src/cli/voralune-cli');
const BROWSER = process.env.CHROMIUM || '/usr/bin/chromium';
const DEBUG_DIR = resolve(ROOT, process.env.VRLN_FIDELITY_DIR || 'build/fidelity');

const TOLERANCE = 8; // largest channel difference (levels) a pixel may show and still agree
const DEFAULT_MIN = 99; // percentage of agreeing pixels every box without text must reach
const MEAN_MIN = 99.5; // mean over the boxes without text
const TEXT_MIN = 97; // percentage every box with a caption must reach
const CLI_TIMEOUT_MS = 30_000;
const CASE_TIMEOUT_MS = 60_000;

// The boxes. `css` is what render-box imports; `size` is W×H; `margin` defaults to 20.
// `min` (percent) with `reason` records a known, explained difference between our drawing and
// CSS; boxes with `text` must reach TEXT_MIN: glyph outlines are FreeType's in both, but hinting
// and coverage details differ a little.
const CASES = [
  // Borders: widths 0 to 6, per-side colours.
  { name: 'fill-only', size: [120, 40],
    css: 'border-width: 0; background-color: #3366CC; border-radius: 0; padding: 0' },
  { name: 'border-1', size: [120, 40],
    css: 'border-width: 1px; border-color: #000000; background-color: #FFFFCC; border-radius: 0' },
  { name: 'border-2-side-colours', size: [100, 50],
    css: 'border-width: 2px; border-color: #FF0000 #00AA00 #0000FF #FFAA00; background-color: #EEEEEE' },
  { name: 'border-0-3-6-1-unequal', size: [100, 50],
    css: 'border-width: 0 3px 6px 1px; border-color: #CC0000 #008800 #000088 #888800; background-color: #FFFFFF' },
  { name: 'border-4-radius-6', size: [110, 44],
    css: 'border-width: 4px; border-color: #884400 #448800 #004488 #880044; border-radius: 6px; background-color: #F0E0C0' },
  { name: 'border-5-radius-12', size: [120, 48],
    css: 'border-width: 5px; border-color: #202060; border-radius: 12px; background-color: #A0C0FF; padding: 4px' },
  { name: 'border-6-side-colours-radius-10', size: [90, 60],
    css: 'border-width: 6px; border-color: #FF0000 #00FF00 #0000FF #000000; border-radius: 10px; background-color: #FFFFFF' },

  // Radii: equal, unequal, elliptical, larger than the box.
  { name: 'radius-8', size: [120, 40],
    css: 'border-width: 0; border-radius: 8px; background-color: #2E8B57' },
  { name: 'radius-unequal', size: [120, 50],
    css: 'border-width: 1px; border-color: #000000; border-radius: 0 6px 12px 20px; background-color: #FFD700' },
  { name: 'radius-elliptical-20-8', size: [140, 40],
    css: 'border-width: 2px; border-color: #333333; border-radius: 20px / 8px; background-color: #87CEEB' },
  { name: 'radius-elliptical-per-corner', size: [130, 60],
    css: 'border-width: 1px; border-color: #550055; border-radius: 16px 4px 24px 8px / 6px 12px 10px 20px; background-color: #E0B0FF' },
  { name: 'radius-larger-than-box', min: 97.5,
    reason: 'measured 98.03%: a 1px ring along 15px curves (the fitted radius); Chromium\'s software rasteriser draws a curved border as a few straight chords with its own coverage rules, so about one curve pixel in three differs by more than 8 levels although the geometry is the same', size: [60, 30],
    css: 'border-width: 1px; border-color: #000000; border-radius: 40px; background-color: #FF8C00' },
  { name: 'radius-elliptical-oversized', min: 98,
    reason: 'measured 98.50%: a 3px ring along 32x20 elliptical curves; Chromium\'s software rasteriser draws curved borders as a few straight chords with its own coverage rules, so curve pixels differ although the fitted radii are the same', size: [100, 40],
    css: 'border-width: 3px; border-color: #003300; border-radius: 80px / 50px; background-color: #90EE90' },
  { name: 'tiny-box-radius', min: 96.5,
    reason: 'measured 97.00% of a 20x20 canvas (1% is 4 pixels): the 8x8 box is all curve; 12 of its 32 curve-edge pixels differ because Chromium\'s coverage of 4px curves follows its own chord and sampling rules', size: [8, 8], margin: 6,
    css: 'border-width: 1px; border-color: #000000; border-radius: 4px; background-color: #FF0000' },

  // Gradients: vertical and horizontal, 2 and 4 stops.
  { name: 'gradient-vertical-2', size: [120, 40],
    css: 'border-width: 0; background-color: #FF0000; background: linear-gradient(top, #FF0000 0%, #0000FF 100%)' },
  { name: 'gradient-horizontal-2', size: [160, 30],
    css: 'border-width: 0; background-color: #FFFFFF; background: linear-gradient(left, #FFFFFF 0%, #000000 100%)' },
  { name: 'gradient-vertical-4', size: [120, 60],
    css: 'border-width: 0; background-color: #FFFFFF; background: linear-gradient(top, #FFFFFF 0%, #CCCCCC 50%, #888888 51%, #444444 100%)' },
  { name: 'gradient-horizontal-4', size: [200, 40],
    css: 'border-width: 0; background-color: #FF0000; background: linear-gradient(left, #FF0000 0%, #00FF00 30%, #0000FF 70%, #FFFF00 100%)' },
  { name: 'gradient-vertical-border-radius', size: [120, 36],
    css: 'border-width: 1px; border-color: #1F3F7F; border-radius: 8px; background-color: #6699FF; background: linear-gradient(top, #99BBFF 0%, #3366CC 100%)' },
  { name: 'gradient-horizontal-wide-border', size: [140, 40],
    css: 'border-width: 4px; border-color: #222222; border-radius: 6px; background-color: #FFFF00; background: linear-gradient(left, #FFFF00 0%, #FF00FF 100%)' },

  // Box shadows: offsets both ways, blur, spread.
  { name: 'shadow-hard-positive', size: [100, 40],
    css: 'border-width: 1px; border-color: #000000; background-color: #FFFFFF; box-shadow: 3px 3px 0 0 #000000' },
  { name: 'shadow-blur', size: [100, 40],
    css: 'border-width: 0; background-color: #DDEEFF; box-shadow: 2px 2px 6px 0 #333333' },
  { name: 'shadow-negative-offset-spread', size: [100, 40], margin: 24,
    css: 'border-width: 0; border-radius: 4px; background-color: #FFFFFF; box-shadow: -4px -3px 4px 2px #0066FF' },
  { name: 'shadow-negative-spread', size: [100, 40],
    css: 'border-width: 0; background-color: #F5F5F5; box-shadow: 0 6px 8px -3px #000000' },
  { name: 'shadow-glow-radius', size: [100, 40], margin: 32,
    css: 'border-width: 1px; border-color: #CC5500; border-radius: 10px; background-color: #FFE0C0; box-shadow: 0 0 12px 4px #FF6600' },

  // Inset shadows.
  { name: 'inset-blur', size: [120, 40],
    css: 'border-width: 0; background-color: #FFFFFF; box-shadow: 0 0 6px 0 #000000 inset' },
  { name: 'inset-offset-border', size: [120, 40],
    css: 'border-width: 2px; border-color: #003366; border-radius: 5px; background-color: #CCE0FF; box-shadow: 3px 3px 4px 0 #003366 inset' },
  { name: 'inset-hard-negative-offset-spread', size: [120, 40],
    css: 'border-width: 0; background-color: #333333; box-shadow: -2px -4px 0 2px #FFFFFF inset' },
  { name: 'inset-and-box-shadow', size: [120, 40], margin: 24,
    css: 'border-width: 1px; border-color: #404040; border-radius: 6px; background-color: #808080; box-shadow: 0 0 7px -1px #FFFFFF inset, 2px 2px 5px 0 #000000' },

  // Transparent sides and backgrounds.
  { name: 'transparent-sides', size: [120, 40],
    css: 'border-width: 3px; border-color: #000000 transparent #000000 transparent; background-color: #FFCC00' },
  { name: 'transparent-background-border', size: [120, 40],
    css: 'border-width: 2px; border-color: #CC0000; border-radius: 6px; background-color: transparent' },
  { name: 'transparent-background-shadow', size: [120, 40],
    css: 'border-width: 1px; border-color: #000000; background-color: transparent; box-shadow: 3px 3px 4px 0 #000000' },
  { name: 'transparent-side-over-gradient', size: [120, 40],
    css: 'border-width: 4px; border-color: transparent #000080 #000080 #000080; border-radius: 4px; background-color: #FFFFFF; background: linear-gradient(top, #FFFFFF 0%, #80A0FF 100%)' },

  // Combinations.
  { name: 'combo-button', size: [160, 40], margin: 24,
    css: 'border-width: 1px; border-color: #1F3F7F; border-radius: 8px; background-color: #5577CC; background: linear-gradient(top, #AACCFF 0%, #7799EE 45%, #5577CC 55%, #33559A 100%); padding: 4px 10px; box-shadow: 0 2px 6px 0 #000000' },
  { name: 'combo-pill-horizontal', size: [150, 36], margin: 24,
    css: 'border-width: 2px; border-color: #006600 #004400 #002200 #004400; border-radius: 18px; background-color: #00AA00; background: linear-gradient(left, #66FF66 0%, #008800 100%); box-shadow: 0 1px 3px 0 #CCFFCC inset, 1px 3px 4px 1px #333333' },
  { name: 'combo-elliptical-unequal-borders', size: [140, 60], margin: 28,
    css: 'border-width: 1px 4px 6px 2px; border-color: #800000 #008000 #000080 #808000; border-radius: 30px 10px / 15px 25px; background-color: #FFFFFF; background: linear-gradient(top, #FFFFFF 0%, #FFEEAA 50%, #FFCC55 60%, #FF9900 100%); box-shadow: -3px 4px 5px 1px #555555' },

  // Captions: the project's fonts and the generic families, 8 to 24 pt, bold and italic, one and
  // several lines, left, centred and right, dark on light and light on dark.
  { name: 'text-caption', size: [120, 36], text: 'Home',
    css: 'border-width: 1px; border-color: #1F3F7F; border-radius: 6px; background-color: #DDEEFF; padding: 8px 12px; color: #102040; font-size: 10pt; font-family: Arial' },
  { name: 'text-on-gradient', size: [160, 40], text: 'Products', fontFamily: 'DejaVu Sans', fontSize: 12,
    css: 'border-width: 0; border-radius: 4px; background-color: #336699; background: linear-gradient(top, #6699CC 0%, #336699 100%); padding: 10px; color: #FFFFFF' },
  { name: 'text-sans-12-bold', size: [140, 34], text: 'Our Products', fontFamily: 'Liberation Sans', fontSize: 12,
    css: 'border-width: 0; background-color: #FFFFFF; padding: 7px 10px; color: #000000; font-weight: bold' },
  { name: 'text-serif-14-italic', size: [140, 36], text: 'About us', fontFamily: 'Liberation Serif', fontSize: 14,
    css: 'border-width: 0; background-color: #F4F0E0; padding: 6px 10px; color: #402000; font-style: italic' },
  { name: 'text-mono-9', size: [120, 28], text: 'Contact', fontFamily: 'Liberation Mono', fontSize: 9,
    css: 'border-width: 0; background-color: #FFFFFF; padding: 6px 8px; color: #202020' },
  { name: 'text-dejavu-8-light-on-dark', size: [110, 26], text: 'Downloads', fontFamily: 'DejaVu Sans', fontSize: 8,
    css: 'border-width: 0; background-color: #202830; padding: 6px 8px; color: #F0F0F0' },
  { name: 'text-carlito-16-centred', size: [160, 40], text: 'Services', fontFamily: 'Carlito', fontSize: 16,
    css: 'border-width: 0; background-color: #003366; padding: 8px 6px; color: #FFFFFF; text-align: center' },
  { name: 'text-caladea-18-right', size: [150, 44], text: 'News', fontFamily: 'Caladea', fontSize: 18,
    css: 'border-width: 0; background-color: #FFFFEE; padding: 8px 12px; color: #333300; text-align: right' },
  { name: 'text-sans-24-light-on-dark', size: [180, 56], text: 'Menu', fontFamily: 'Liberation Sans', fontSize: 24,
    css: 'border-width: 0; background-color: #101010; padding: 10px 14px; color: #FFFFFF' },
  { name: 'text-dejavu-serif-11-bold-italic', size: [150, 32], text: 'Support', fontFamily: 'DejaVu Serif', fontSize: 11,
    css: 'border-width: 0; background-color: #E8F0FF; padding: 6px 10px; color: #001040; font-weight: bold; font-style: italic' },
  { name: 'text-two-lines-left', size: [140, 52], text: 'First line\nSecond line', fontFamily: 'Liberation Sans', fontSize: 10,
    css: 'border-width: 0; background-color: #FFFFFF; padding: 6px 10px; color: #000000' },
  { name: 'text-two-lines-centred', size: [130, 50], text: 'Our\nProducts', fontFamily: 'DejaVu Sans', fontSize: 9,
    css: 'border-width: 0; background-color: #334455; padding: 6px 8px; color: #FFFFFF; text-align: center' },
  { name: 'text-three-lines-right', size: [150, 78], text: 'One\nTwo more\nThree', fontFamily: 'Liberation Serif', fontSize: 12,
    css: 'border-width: 0; background-color: #FFFFFF; padding: 6px 10px; color: #300000; text-align: right' },
  { name: 'text-generic-sans-serif', size: [130, 30], text: 'Gallery', fontFamily: 'sans-serif', fontSize: 11,
    css: 'border-width: 0; background-color: #FFFFFF; padding: 6px 10px; color: #000000' },
  { name: 'text-generic-serif-monospace', size: [130, 30], text: 'Archive', fontFamily: 'Nonexistent Face, monospace', fontSize: 10,
    css: 'border-width: 0; background-color: #EEEEEE; padding: 6px 10px; color: #111111' },
];

for (const c of CASES) {
  if (c.min !== undefined) {
    assert.ok(typeof c.reason === 'string' && c.reason.trim() !== '', `${c.name}: a lowered minimum needs its reason`);
  }
}

// ---- image comparison -------------------------------------------------------------------

// Returns the RGB of pixel i over white, so that a PNG with alpha compares like the opaque
// canvas it stands for.
function rgbOverWhite(img, i) {
  const d = img.data;
  const a = d[i + 3];
  if (a === 255) return [d[i], d[i + 1], d[i + 2]];
  const k = a / 255;
  return [0, 1, 2].map((ch) => Math.round(d[i + ch] * k + 255 * (1 - k)));
}

// Counts the pixels whose largest channel difference exceeds the tolerance and builds a
// difference image: agreeing pixels as a faint copy of `a`, differing ones in red, the
// brighter the larger the difference.
export function compareImages(a, b, tolerance = TOLERANCE) {
  assert.equal(a.width, b.width, 'image widths differ');
  assert.equal(a.height, b.height, 'image heights differ');
  const diff = new PNG({ width: a.width, height: a.height });
  let bad = 0;
  let worst = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const pa = rgbOverWhite(a, i);
    const pb = rgbOverWhite(b, i);
    const d = Math.max(Math.abs(pa[0] - pb[0]), Math.abs(pa[1] - pb[1]), Math.abs(pa[2] - pb[2]));
    worst = Math.max(worst, d);
    if (d > tolerance) {
      bad++;
      diff.data.set([Math.min(255, 128 + d), 0, 0, 255], i);
    } else {
      const grey = Math.round(0.8 * 255 + 0.2 * (pa[0] * 0.3 + pa[1] * 0.59 + pa[2] * 0.11));
      diff.data.set([grey, grey, grey, 255], i);
    }
  }
  const total = a.width * a.height;
  return { total, bad, worst, percentWithin: (100 * (total - bad)) / total, diff };
}

// ---- the two renderers --------------------------------------------------------------------

function runCli(args) {
  return new Promise((resolvePromise, reject) => {
    execFile(CLI, args, { timeout: CLI_TIMEOUT_MS, maxBuffer: 1 << 20, encoding: 'utf8' },
      (err, stdout, stderr) => {
        if (err) {
          const how = err.killed ? `killed after ${CLI_TIMEOUT_MS} ms` : `exit code ${err.code}`;
          reject(new Error(`voralune-cli ${args[0]} failed (${how}): ${stderr.trim() || err.message}`));
        } else {
          resolvePromise(stdout);
        }
      });
  });
}

function renderBoxArgs(c, outFile) {
  const [w, h] = c.size;
  const args = ['render-box', '--css', c.css, '--size', `${w}x${h}`, '--margin', String(c.margin ?? 20), '--out', outFile];
  if (c.text !== undefined) args.push('--text', c.text);
  if (c.fontFamily !== undefined) args.push('--font-family', c.fontFamily);
  if (c.fontSize !== undefined) args.push('--font-size', String(c.fontSize));
  return args;
}

// The legacy gradient forms the exporter writes are rewritten to the prefixed form Chromium
// still understands; anything else is left as exported.
export function browserDeclarations(exported) {
  return exported.replace(/(?<![-\w])linear-gradient\((\s*(?:top|left)\s*,)/g, '-webkit-linear-gradient($1');
}

function escapeHtml(s) {
  return s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function boxPage(c, exported) {
  const [w, h] = c.size;
  const m = c.margin ?? 20;
  // The exported block carries widths and colours but no border style; the menu's style sheet
  // supplies `solid`, so the page does too, ahead of the exported declarations.
  const place = `box-sizing: border-box; border-style: solid; position: absolute; left: ${m}px; top: ${m}px; width: ${w}px; height: ${h}px;`;
  const style = `${place} ${browserDeclarations(exported).replace(/\r?\n/g, ' ')}`;
  return '<!DOCTYPE html><html><head><meta charset="utf-8"><style>' +
    'html, body { margin: 0; padding: 0; background: #FFFFFF; overflow: hidden; }' +
    '</style></head><body>' +
    `<div id="box" style="${escapeHtml(style)}">${c.text !== undefined ? escapeHtml(c.text).replace(/\n/g, '<br>') : ''}</div>` +
    '</body></html>';
}

function saveFailure(c, ours, theirs, cmp, html, exported) {
  const dir = join(DEBUG_DIR, c.name);
  mkdirSync(dir, { recursive: true });
  writeFileSync(join(dir, 'ours.png'), PNG.sync.write(ours));
  writeFileSync(join(dir, 'chromium.png'), PNG.sync.write(theirs));
  writeFileSync(join(dir, 'diff.png'), PNG.sync.write(cmp.diff));
  writeFileSync(join(dir, 'page.html'), html);
  writeFileSync(join(dir, 'exported.css'), exported);
  return dir;
}

// ---- the run ----------------------------------------------------------------------------

test('comparison counts a pixel as differing only above the tolerance, over white', () => {
  const a = new PNG({ width: 2, height: 2 });
  const b = new PNG({ width: 2, height: 2 });
  a.data.set([10, 20, 30, 255, 10, 20, 30, 255, 10, 20, 30, 255, 255, 255, 255, 0]);
  // exactly 8 off (agrees), 9 off in green (differs), equal, transparent vs white (agrees)
  b.data.set([18, 12, 38, 255, 10, 29, 30, 255, 10, 20, 30, 255, 255, 255, 255, 255]);
  const r = compareImages(a, b);
  assert.equal(r.bad, 1);
  assert.equal(r.worst, 9);
  assert.equal(r.percentWithin, 75);
});

test('only the legacy gradient forms are rewritten for the page', () => {
  assert.equal(browserDeclarations('background: linear-gradient(top, #FF0000 0%, #0000FF 100%);'),
    'background: -webkit-linear-gradient(top, #FF0000 0%, #0000FF 100%);');
  assert.equal(browserDeclarations('background: linear-gradient(left, #FF0000 0%, #0000FF 100%);'),
    'background: -webkit-linear-gradient(left, #FF0000 0%, #0000FF 100%);');
  assert.equal(browserDeclarations('background: linear-gradient(to bottom, #FF0000, #0000FF);'),
    'background: linear-gradient(to bottom, #FF0000, #0000FF);');
  assert.equal(browserDeclarations('background: -webkit-linear-gradient(top, #FF0000 0%, #0000FF 100%);'),
    'background: -webkit-linear-gradient(top, #FF0000 0%, #0000FF 100%);');
});

describe('styled boxes match Chromium', () => {
  let context;
  let page;
  let userDataDir;
  let workDir;
  const figures = [];

  before(async () => {
    assert.ok(existsSync(CLI), `no command-line tool at ${CLI} (build it, or set VRLN_CLI)`);
    assert.ok(existsSync(BROWSER), `no browser at ${BROWSER} (install Debian's chromium, or set CHROMIUM)`);
    rmSync(DEBUG_DIR, { recursive: true, force: true });
    workDir = mkdtempSync(join(tmpdir(), 'vrln-fidelity-'));
    userDataDir = mkdtempSync(join(tmpdir(), 'vrln-chromium-'));
    // A persistent context is how Playwright takes an explicit, fresh profile folder.
    context = await chromium.launchPersistentContext(userDataDir, {
      executablePath: BROWSER,
      args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
      deviceScaleFactor: 1,
      viewport: { width: 200, height: 100 },
      timeout: 60_000,
    });
    page = context.pages()[0] ?? await context.newPage();
  }, { timeout: 90_000 });

  after(async () => {
    if (context) await context.close();
    const boxes = figures.filter((f) => !f.text);
    if (boxes.length === CASES.filter((c) => c.text === undefined).length) {
      const mean = boxes.reduce((sum, f) => sum + f.percent, 0) / boxes.length;
      const least = Math.min(...boxes.map((f) => f.percent));
      console.log(`\nboxes: mean ${mean.toFixed(2)}% (at least ${MEAN_MIN}%), least ${least.toFixed(2)}%`);
      assert.ok(mean >= MEAN_MIN, `boxes agree on ${mean.toFixed(2)}% of pixels on average, below ${MEAN_MIN}%`);
    }
    if (userDataDir) rmSync(userDataDir, { recursive: true, force: true });
    if (workDir) rmSync(workDir, { recursive: true, force: true });
    if (figures.length) {
      const width = Math.max(...figures.map((f) => f.name.length));
      console.log(`\nfidelity summary (share of pixels within ${TOLERANCE} levels):`);
      for (const f of figures) {
        console.log(`  ${f.name.padEnd(width)}  ${f.percent.toFixed(2).padStart(6)}%  worst ${String(f.worst).padStart(3)}  ${f.verdict}`);
      }
    }
  });

  for (const c of CASES) {
    test(c.name, { timeout: CASE_TIMEOUT_MS }, async () => {
      const [w, h] = c.size;
      const m = c.margin ?? 20;
      const outFile = join(workDir, `${c.name}.png`);
      const exported = (await runCli(renderBoxArgs(c, outFile))).trim();
      assert.notEqual(exported, '', 'render-box printed no declarations');
      const ours = PNG.sync.read(readFileSync(outFile));
      assert.deepEqual([ours.width, ours.height], [w + 2 * m, h + 2 * m], 'render-box canvas size');

      const html = boxPage(c, exported);
      await page.setViewportSize({ width: w + 2 * m, height: h + 2 * m });
      await page.setContent(html, { waitUntil: 'load' });
      await page.evaluate(() => document.fonts.ready);
      const theirs = PNG.sync.read(await page.screenshot({ type: 'png', animations: 'disabled', caret: 'hide' }));

      const cmp = compareImages(ours, theirs);
      const min = c.min ?? (c.text === undefined ? DEFAULT_MIN : TEXT_MIN);
      const pass = min === undefined || cmp.percentWithin >= min;
      const verdict = min === undefined ? 'reported' : `min ${min}%${c.reason ? ` (${c.reason})` : ''}`;
      figures.push({ name: c.name, text: c.text !== undefined, percent: cmp.percentWithin, worst: cmp.worst, verdict: pass ? verdict : `FAILS ${verdict}` });
      console.log(`${c.name}: ${cmp.percentWithin.toFixed(2)}% within ${TOLERANCE} levels (worst ${cmp.worst}; ${verdict})`);

      if (!pass || (min === undefined && cmp.bad > 0)) {
        const dir = saveFailure(c, ours, theirs, cmp, html, exported);
        if (!pass) {
          assert.fail(`${c.name}: ${cmp.percentWithin.toFixed(2)}% of pixels within ${TOLERANCE} levels, below ${min}%; images in ${dir}`);
        }
      }
    });
  }
});

// A menu exported as a Windows-1252 page (`--ansi`) shows in Chromium exactly the text of the same
// menu exported as UTF-8, for captions and hints with characters outside the code page, astral
// ones included. The oracle is the UTF-8 page read by the same browser.
//
// Run: `VRLN_CLI=build/asan/src/cli/voralune-cli node --test tests/browser/ansi.test.mjs`.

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

// Captions for the first records: in the code page, outside it, astral, mixed with markup.
const CAPTIONS = ['Caf\u00e9 \u20ac', '\u4e2d\u6587 \u03a9', '\u{1F600} \u{1D11E}', 'x <b>\u0416</b> & y'];
const HINT = 'Hint \u2603 \u{1F680}';

// The document's escape form for every character that is not a letter, digit or space.
const escapeValue = (s) => [...s].map((c) => (/[A-Za-z0-9 ]/.test(c) ? c : `&#x${c.codePointAt(0).toString(16)};`)).join('');

function project() {
  const bytes = readFileSync(SAMPLE);
  let text = (bytes.subarray(0, 2).toString('latin1') === 'ZL' ? inflateSync(bytes.subarray(2)) : bytes).toString('utf8');
  let k = 0;
  text = text.replace(/<Caption>[^<]*<\/Caption>/g, (m) => (k < CAPTIONS.length ? `<Caption>${escapeValue(CAPTIONS[k++])}</Caption>` : m));
  assert.equal(k, CAPTIONS.length, 'the sample has enough captions');
  return text.replace(/<Hint>[^<]*<\/Hint>/g, `<Hint>${escapeValue(HINT)}</Hint>`);
}

let browser;
let work;

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'vrln-ansi-'));
  writeFileSync(join(work, 'intl.vrlp'), project());
  browser = await launchChromium();
}, { timeout: 90_000 });

after(async () => {
  if (browser) await browser.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

// The menu's text and hints as Chromium reads the page exported with the given extra flags.
async function menuText(name, flags) {
  const page = join(work, name, 'index.html');
  execFileSync(CLI, ['export', join(work, 'intl.vrlp'), '--out', page, '--short-name', 'mbintl', ...flags], { stdio: 'pipe' });
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(pathToFileURL(page).href);
  const read = await tab.$eval('#mbintlvlul_wrapper', (e) => ({
    text: e.textContent,
    hints: [...e.querySelectorAll('[title]')].map((x) => x.getAttribute('title')),
  }));
  await context.close();
  return { ...read, bytes: readFileSync(page) };
}

test('an ANSI page shows the same captions and hints as the UTF-8 page', async () => {
  const utf8 = await menuText('utf8', []);
  const ansi = await menuText('ansi', ['--ansi']);
  for (const caption of CAPTIONS) assert.ok(utf8.text.includes(caption.replace(/<\/?b>/g, '')), `the UTF-8 page shows ${caption}`);
  assert.ok(utf8.hints.includes(HINT), 'the UTF-8 page carries the hint');
  assert.equal(ansi.text, utf8.text);
  assert.deepEqual(ansi.hints, utf8.hints);
  assert.ok(ansi.bytes.includes('&#128512;'), 'an astral character is one reference');
  assert.ok(!ansi.bytes.includes('\u00e9'), 'the page is not UTF-8');
});

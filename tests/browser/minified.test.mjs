// The minified run-time that exports ship: made from support/script.js by the pinned terser, so
// the committed support/script.min.js must be what scripts/minify-runtime.mjs makes now, and it
// stays within 4 KB gzipped.
//
// Run: `node --test tests/browser/minified.test.mjs`; after changing script.js, run
// `node scripts/minify-runtime.mjs` and commit both files.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { minifiedRuntime, SUPPORT } from '../../scripts/minify-runtime.mjs';

test('support/script.min.js is up to date with support/script.js', async () => {
  const committed = readFileSync(join(SUPPORT, 'script.min.js'), 'utf8');
  assert.ok(committed === (await minifiedRuntime()), 'run `node scripts/minify-runtime.mjs` and commit support/script.min.js');
});

test('the minified run-time is at most 4 KB gzipped', () => {
  const size = gzipSync(readFileSync(join(SUPPORT, 'script.min.js')), { level: 9 }).length;
  assert.ok(size <= 4096, `${size} bytes gzipped`);
});

// Sizes of the menu run-time as a page downloads it: raw, minified (terser) and gzipped.
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { minify } from 'terser';

const SUPPORT = join(resolve(dirname(fileURLToPath(import.meta.url)), '..'), 'support');
for (const name of ['script.js', 'editscript.js']) {
  const raw = readFileSync(join(SUPPORT, name), 'utf8');
  const min = (await minify(raw, { compress: true, mangle: true })).code;
  const gz = (s) => gzipSync(Buffer.from(s), { level: 9 }).length;
  console.log(`${name.padEnd(14)} raw ${raw.length} B (gzip ${gz(raw)} B), minified ${min.length} B (gzip ${gz(min)} B)`);
}
// What exports ship: the committed minified run-time (scripts/minify-runtime.mjs).
const shipped = readFileSync(join(SUPPORT, 'script.min.js'));
console.log(`${'script.min.js'.padEnd(14)} shipped ${shipped.length} B (gzip ${gzipSync(shipped, { level: 9 }).length} B)`);

// Writes support/script.min.js, the menu run-time that exports ship, from the readable
// support/script.js with the terser pinned in package-lock.json. Run it after changing script.js
// (`node scripts/minify-runtime.mjs`); a browser test fails while the two differ. With --print it
// writes the minified text to standard output instead.
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { minify } from 'terser';

export const SUPPORT = join(resolve(dirname(fileURLToPath(import.meta.url)), '..'), 'support');

export async function minifiedRuntime() {
  const raw = readFileSync(join(SUPPORT, 'script.js'), 'utf8');
  const out = await minify(raw, { compress: { passes: 2 }, mangle: true, format: { comments: false } });
  return out.code + '\n';
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const code = await minifiedRuntime();
  if (process.argv.includes('--print')) process.stdout.write(code);
  else writeFileSync(join(SUPPORT, 'script.min.js'), code);
}

// Debian's Chromium for the browser tests, started the same way by each of them. CHROMIUM names
// another browser.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { chromium } from 'playwright-core';

export const BROWSER = process.env.CHROMIUM || '/usr/bin/chromium';

export function launchChromium() {
  assert.ok(existsSync(BROWSER), `no browser at ${BROWSER} (install Debian's chromium, or set CHROMIUM)`);
  return chromium.launch({
    executablePath: BROWSER,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--allow-file-access-from-files'],
    timeout: 60_000,
  });
}

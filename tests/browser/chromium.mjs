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

// ---- Menus in a page ---------------------------------------------------------------------------

export const isShown = (locator) => locator.evaluate((e) => {
  const r = e.getBoundingClientRect();
  const s = getComputedStyle(e);
  return r.width > 0 && r.height > 0 && s.visibility !== 'hidden' && s.display !== 'none' && Number(s.opacity) > 0.05;
});

export async function waitShown(locator, what) {
  for (let k = 0; k < 40; k++) {
    if (await isShown(locator)) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  assert.fail(`${what} does not show`);
}

// Hovers the way down to every list: the button, then each item that opens a nested list.
export async function hoverEveryLevel(page, listId) {
  const opener = `#${listId} li:has(> ul)`;
  const count = await page.locator(opener).count();
  assert.ok(count > 0, 'the menu has submenus');
  for (let k = 0; k < count; k++) {
    const li = page.locator(opener).nth(k);
    const chain = await li.evaluate((e) => {
      const path = [];
      for (let x = e; x && x.tagName === 'LI'; x = x.parentElement.parentElement) path.unshift(x);
      return path.map((x) => {
        x.setAttribute('data-hover-mark', String(Math.random()));
        return x.getAttribute('data-hover-mark');
      });
    });
    await page.mouse.move(1, 1);
    // A list item's own link comes before its nested list, so it is the first link inside it.
    for (const mark of chain) await page.locator(`[data-hover-mark="${mark}"] a`).first().hover();
    await waitShown(li.locator(':scope > ul'), `submenu ${k + 1}`);
  }
}

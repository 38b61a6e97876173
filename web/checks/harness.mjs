// What every browser check stands on: the page served from SITE_DIR on 127.0.0.1, Debian's
// Chromium with software WebGL, a phone (390 x 844 at 2x, touch) per check, and the game's state
// read through Module.probe().
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { serve } from '../serve.mjs';

const require = createRequire(join(resolve(process.env.NODE_PATH || '.'), 'x'));
const { chromium } = require('playwright-core');
export const [site, screens] = process.argv.slice(2);
mkdirSync(screens, { recursive: true });

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

export const server = await serve(site, '127.0.0.1', 0);
export const origin = `http://127.0.0.1:${server.address().port}/`;
const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const args = ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
export const browser = await chromium.launch({ executablePath: chromiumPath, args });

// A phone of its own for each check; nothing it asks for leaves this machine.
export async function phone(options = {}) {
  const context = await browser.newContext({ ...PHONE, ...options });
  await context.route((url) => !url.href.startsWith(origin), (route) => route.abort());
  return context;
}

// The centre of a named control of the game in CSS pixels, as the game lays it out now.
export async function controlAt(page, name) {
  const at = await page.evaluate((control) => {
    const centre = Module.probe().controls[control];
    if (!centre) return null;
    const box = Module.canvas.getBoundingClientRect();
    const scale = box.width / Module.canvas.width;
    return { x: box.left + centre[0] * scale, y: box.top + centre[1] * scale };
  }, name);
  if (!at) throw new Error(`no ${name} on screen`);
  return at;
}

export async function tapControl(page, name) {
  const at = await controlAt(page, name);
  await page.touchscreen.tap(at.x, at.y);
}

// Collects a page's errors; noErrors() throws them at the end of a check.
export function watchErrors(page) {
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  // The game's own error lines count too: they come as plain console lines.
  page.on('console', (message) => {
    if (message.type() === 'error' || message.text().startsWith('error [')) page.errors.push(message.text());
  });
  return page;
}
export function noErrors(page) {
  if (page.errors.length) throw new Error(`page error: ${page.errors.join(' | ')}`);
}
export function expect(condition, message) {
  if (!condition) throw new Error(message);
}

export const probe = (page) => page.evaluate(() => Module.probe());
export async function gameRuns(page) {
  await page.waitForFunction(() => window.Module && Module.probe && Module.probe().frame > 10, null, { timeout: 60000 });
}
// A page of a new phone context; throws at the end of the check if the page had an error.
export async function openGame(context, query = '') {
  const page = watchErrors(await context.newPage());
  await page.goto(origin + query);
  await gameRuns(page);
  return page;
}
// Waits for the game to play `count` more frames: a slow machine gets as many frames as a fast one.
export async function waitFrames(page, count) {
  const target = (await probe(page)).frame + count;
  await page.waitForFunction((frame) => Module.probe().frame >= frame, target, { timeout: 120000, polling: 50 });
}
// A new player's consent window, past the splash's ad.
export async function reachConsent(page) {
  await page.waitForFunction(() => {
    const state = Module.probe();
    if (state.consent && !state.ad) return true;
    Module.closeAd();
    return false;
  }, null, { timeout: 60000, polling: 250 });
  await waitFrames(page, 30);
}
// The start menu, past whatever comes first (the consent window of a new player, an ad).
export async function reachMenu(page) {
  await page.waitForFunction(() => {
    if (Module.probe().menu) return true;
    if (!Module.closeAd()) Module.acceptConsent();
    return false;
  }, null, { timeout: 120000, polling: 250 });
  await waitFrames(page, 30);
}
export async function openMenu(context, query = '') {
  const page = await openGame(context, query);
  await reachMenu(page);
  return page;
}
// The bot's next finished round, as the JSON line it prints.
export function nextRound(page, within = 180000) {
  const round = new Promise((resolve) => {
    const listen = (message) => {
      if (!message.text().startsWith('{"round"')) return;
      page.off('console', listen);
      resolve(JSON.parse(message.text()));
    };
    page.on('console', listen);
  });
  return Promise.race([round, page.waitForTimeout(within).then(() => {
    throw new Error(`the bot did not finish a round in ${within / 1000} s`);
  })]);
}
// Every write of the game is in IndexedDB.
export async function saved(page) {
  await page.waitForFunction(() => Module.saveIdle(), null, { timeout: 60000, polling: 100 });
}

const results = [];
// Runs the checks whose name holds CHECKS (all when unset), one line each.
export async function runChecks(checks) {
  const only = process.env.CHECKS || '';
  for (const [name, body] of checks) {
    if (!name.includes(only)) continue;
    const started = Date.now();
    try {
      const note = await body();
      results.push(true);
      console.log(`ok   ${name}${note ? ` (${note})` : ''} [${((Date.now() - started) / 1000).toFixed(1)} s]`);
    } catch (error) {
      results.push(false);
      console.log(`FAIL ${name}: ${error.message}`);
    }
  }
  await browser.close();
  server.close();
  const passed = results.filter(Boolean).length;
  console.log(`web: ${passed} passed, ${results.length - passed} failed`);
  return passed === results.length;
}

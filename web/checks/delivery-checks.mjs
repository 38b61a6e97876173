// How the page reaches a player: what a first and a second load send, the server's encodings and
// validators, the manifest's icons, how soon a new player sees the game, and the control of the
// drawing resolution.
import { readFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { runInNewContext } from 'node:vm';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { browser, expect, gameRuns, noErrors, origin, phone, PHONE, site, watchErrors } from './harness.mjs';

// The download a player waits for, and what a second visit sends when nothing changed.
const SIZE_BAR_MB = 2.0;
const SECOND_LOAD_BAR_KB = 20;
// Loose, for a busy two-core machine drawing in software: they catch a start that grows, not a
// slow machine.
const FIRST_FRAME_BAR_MS = 5000;
const MENU_AFTER_ACCEPT_BAR_MS = 8000;

export const deliveryChecks = [];
const add = (name, body) => deliveryChecks.push([name, body]);

// Bytes on the wire per file of one visit, as Chromium counts them (headers included), with the
// encoding each came in.
async function visit(context, page, url) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const files = new Map();
  cdp.on('Network.responseReceived', ({ requestId, response }) => files.set(requestId, {
    name: new URL(response.url).pathname.slice(1) || 'index.html', status: response.status,
    encoding: response.headers['content-encoding'] || response.headers['Content-Encoding'] || 'none', bytes: 0,
  }));
  cdp.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
    if (files.has(requestId)) files.get(requestId).bytes = encodedDataLength;
  });
  await page.goto(url);
  await gameRuns(page);
  await cdp.detach();
  return [...files.values()];
}
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(bytes < 10240 ? 1 : 0)} KB`;
const sum = (files) => files.reduce((total, file) => total + file.bytes, 0);

add(`a first load sends at most ${SIZE_BAR_MB} MB and a second one almost nothing`, async () => {
  // As a phone on the LAN meets the page: plain http from there gets no service worker. Without
  // the other checks' blocking of outside addresses, which turns the browser's cache off; the
  // page asks nothing of the outside when it is not touched.
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  const page = watchErrors(await context.newPage());
  const first = await visit(context, page, origin + '?seed=3');
  const second = await visit(context, page, origin + '?seed=3');
  noErrors(page);
  await context.close();
  const game = first.filter((file) => /^droprace\./.test(file.name));
  const note = `first ${(sum(first) / 1024 / 1024).toFixed(2)} MB (` +
    game.map((file) => `${file.name.split('.')[1]} ${kilobytes(file.bytes)} ${file.encoding}`).join(', ') +
    `), second ${kilobytes(sum(second))} in ${second.length} answers`;
  expect(game.length === 3 && game.every((file) => file.encoding === 'br'), `not all sent with brotli: ${note}`);
  expect(sum(first) <= SIZE_BAR_MB * 1024 * 1024, `over the bar: ${note}`);
  expect(sum(second) <= SECOND_LOAD_BAR_KB * 1024, `the second load sent more than ${SECOND_LOAD_BAR_KB} KB: ${note}`);
  return note;
});

// One request to the page's server as a client that asks for exactly this.
function ask(path, headers = {}) {
  const { hostname, port } = new URL(origin);
  return new Promise((resolve, reject) => {
    request({ hostname, port, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
                                         body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

add('the server sends brotli, gzip or plain by Accept-Encoding, and 304 for a known ETag', async () => {
  const plain = readFileSync(join(site, 'droprace.js'));
  const cases = [
    ['br', 'gzip, deflate, br', (body) => brotliDecompressSync(body)],
    ['gzip', 'gzip, br;q=0', (body) => gunzipSync(body)],
    [undefined, 'identity', (body) => body],
    [undefined, '', (body) => body],
  ];
  for (const [encoding, accept, decode] of cases) {
    const answer = await ask('/droprace.js', accept ? { 'Accept-Encoding': accept } : {});
    expect(answer.status === 200 && answer.headers['content-encoding'] === encoding,
      `"${accept}": ${answer.status}, encoding ${answer.headers['content-encoding']}`);
    expect(decode(answer.body).equals(plain), `"${accept}": the body is not the file`);
    const again = await ask('/droprace.js', { 'Accept-Encoding': accept, 'If-None-Match': answer.headers.etag });
    expect(again.status === 304 && again.body.length === 0, `"${accept}" with its ETag: ${again.status}`);
    expect(answer.headers['cache-control'] === 'no-cache' && answer.headers.vary === 'Accept-Encoding',
      `"${accept}": Cache-Control ${answer.headers['cache-control']}, Vary ${answer.headers.vary}`);
  }
  for (const [path, status] of [['/%E0%A4%A', 400], ['/../CMakeCache.txt', 404], ['/nothing-here', 404]]) {
    const answer = await ask(path);
    expect(answer.status === status, `${path}: ${answer.status}, not ${status}`);
  }
});

add('the manifest names the app by an id and has its "any" and "maskable" icons apart', async () => {
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  expect(typeof manifest.id === 'string' && manifest.id.length > 0, `id ${JSON.stringify(manifest.id)}`);
  for (const purpose of ['any', 'maskable']) {
    const icons = manifest.icons.filter((icon) => icon.purpose === purpose);
    expect(icons.length >= 2, `${icons.length} icons for "${purpose}"`);
    for (const icon of icons) {
      // A PNG's width and height stand at bytes 16 to 24.
      const png = readFileSync(join(site, icon.src));
      const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
      expect(size === icon.sizes, `${icon.src} is ${size}, the manifest says ${icon.sizes}`);
    }
  }
  expect(manifest.icons.every((icon) => icon.purpose === 'any' || icon.purpose === 'maskable'),
    'an icon serves as both');
});

add("a new player's first frame and the menu after Accept come in time", async () => {
  const context = await phone();
  const page = watchErrors(await context.newPage());
  await page.goto(origin + '?seed=3');
  // Milliseconds from the start of the page's load, read on the animation frame that shows it.
  const when = async (condition) => (await page.waitForFunction(condition, null, { polling: 'raf', timeout: 60000 }))
    .jsonValue();
  const firstFrame = await when(() => window.Module && Module.probe && Module.probe().frame >= 1 && performance.now());
  await when(() => Module.probe().consent && !Module.probe().ad);
  const accepted = await page.evaluate(() => Module.acceptConsent() && performance.now());
  expect(accepted, 'the consent window took no Accept');
  // The player closes an ad that comes before the menu as soon as it lets them.
  const menu = await when(() => (Module.probe().menu ? performance.now() : (Module.closeAd(), false)));
  noErrors(page);
  await context.close();
  const note = `first frame ${firstFrame.toFixed(0)} ms after the load began, menu ${(menu - accepted).toFixed(0)} ms after Accept`;
  expect(firstFrame <= FIRST_FRAME_BAR_MS && menu - accepted <= MENU_AFTER_ACCEPT_BAR_MS,
    `${note}: over ${FIRST_FRAME_BAR_MS} or ${MENU_AFTER_ACCEPT_BAR_MS} ms`);
  return note;
});

// The page's resolution control on its own, fed frame rates 1.5 s apart as the page measures them.
function renderScaleControl() {
  const page = { Module: {}, window: {}, Window: { prototype: {} }, requestAnimationFrame: () => {} };
  runInNewContext(readFileSync(new URL('../render-scale.js', import.meta.url), 'utf8'), page);
  return page;
}

add('the drawing resolution falls with slow frames, climbs back with fast ones, and settles', async () => {
  const { makeRenderScale, renderFloor } = renderScaleControl();
  const phoneFloor = renderFloor(2, 390, 844);
  const largeFloor = renderFloor(1, 2560, 1440);
  let now = 0;
  const run = (control, seconds, fps, top, floor) => {
    const scales = [];
    for (let t = 0; t < seconds; t += 1.5) {
      now += 1500;
      scales.push(control.measured(typeof fps === 'function' ? fps(scales[scales.length - 1]) : fps, now, top, floor));
    }
    return scales;
  };
  const phone = makeRenderScale(2);
  const slow = run(phone, 30, 20, 2, phoneFloor).pop();
  const fast = run(phone, 60, 58, 2, phoneFloor).pop();
  expect(phoneFloor === 0.75 && slow === 0.75 && fast === 2,
    `a phone fell to ${slow} (floor ${phoneFloor}) and climbed back to ${fast}`);
  // A GPU fast enough at 1 and too slow above it, for ten minutes.
  const scales = run(phone, 600, (scale) => (scale <= 1 ? 58 : 30), 2, phoneFloor);
  const changes = (part) => part.filter((scale, i) => i > 0 && scale !== part[i - 1]).length;
  const lastFive = scales.slice(-200);
  const tooHigh = scales.slice(40).filter((scale) => scale > 1).length / (scales.length - 40);
  // Tries of a higher scale grow rare: one every two minutes at most, for one measure each.
  expect(changes(lastFive) <= 6 && tooHigh <= 0.05,
    `${changes(lastFive)} changes in the last five minutes, ${(100 * tooHigh).toFixed(1)} % of the time above 1`);
  // A large window drawn in software at 14 frames a second goes as low as it takes.
  const large = run(makeRenderScale(1), 60, 14, 1, largeFloor).pop();
  expect(large === largeFloor && large < 0.75, `2560 x 1440 at 14 fps settled at ${large} (floor ${largeFloor})`);
  return `phone 2 -> ${slow} -> ${fast}; ${changes(scales)} changes in ten minutes of a GPU good up to 1; ` +
    `2560 x 1440 down to ${large}`;
});

// What a player on a phone meets: the start menu in three languages, the privacy policy, the
// frame rate, touch steering, the name field and keyboard, a turned phone, a hidden tab, the save
// across a reload and the offline start.
import { join } from 'node:path';
import { expect, gameRuns, nextRound, noErrors, openGame, openMenu, origin, phone, probe, reachConsent, reachMenu, saved, screens,
         tapControl, waitFrames, watchErrors } from './harness.mjs';

const MIN_FPS = 30;
// Where the steering area is, in CSS pixels of the phone's screen; controls are found by name.
const STEER_FROM = { x: 195, y: 700 };

export const pageChecks = [];
const add = (name, body) => pageChecks.push([name, body]);

// Japanese too: the page's cut ICU data must hold its line rules, or its texts are not wrapped.
for (const [language, query, locale] of [['en', '?seed=3', 'en-US'], ['ar', '?lang=ar&seed=3', 'en-US'],
                                         ['ar from the browser', '?seed=3', 'ar-EG'], ['ja', '?lang=ja&seed=3', 'en-US']]) {
  add(`start menu in ${language} shows without page errors`, async () => {
    const context = await phone({ locale });
    const page = await openMenu(context, query);
    const file = join(screens, `start-${language.replace(/ /g, '-')}.png`);
    await page.screenshot({ path: file });
    const { lateFaces } = await probe(page);
    noErrors(page);
    // The shipped subsets hold every character of the game's own texts.
    expect(lateFaces.length === 0, `the game's own texts needed complete faces: ${lateFaces.join(', ')}`);
    await context.close();
    return file;
  });
}

add('the privacy policy opens in a new tab', async () => {
  const context = await phone();
  // The policy's own site, answered here.
  await context.route(/^https:\/\//, (route) => route.fulfill({ status: 200, contentType: 'text/html', body: 'policy' }));
  const page = await openGame(context, '?seed=3');
  await reachConsent(page);
  const opened = context.waitForEvent('page', { timeout: 10000 });
  await tapControl(page, 'ButtonPolicy');
  const tab = await opened;
  await tab.waitForLoadState();
  const url = tab.url();
  const stillThere = (await probe(page)).frame > 0;
  await context.close();
  expect(/^https:\/\//.test(url), `the new tab shows ${url}`);
  expect(stillThere, 'the game page went away');
  return url;
});

add(`at least ${MIN_FPS} frames a second`, async () => {
  const context = await phone();
  const page = await openMenu(context, '?seed=3');
  const measure = () => page.evaluate(() => ({ frame: Module.probe().frame, at: performance.now(),
                                               scale: Module.renderScale }));
  // The page lowers its drawing resolution while frames are slow; let it settle first.
  let settled = await measure();
  for (let tries = 0; tries < 8; tries++) {
    await page.waitForTimeout(4000);
    const now = await measure();
    if (now.scale === settled.scale) break;
    settled = now;
  }
  const before = await measure();
  await page.waitForTimeout(4000);
  const after = await measure();
  const fps = ((after.frame - before.frame) * 1000) / (after.at - before.at);
  noErrors(page);
  await context.close();
  const note = `${fps.toFixed(1)} frames a second, drawn at ${after.scale} canvas pixels per CSS pixel`;
  expect(fps >= MIN_FPS, note);
  return note;
});

add('a tap starts the round and a drag steers the ball', async () => {
  const context = await phone();
  const page = await openMenu(context, '?seed=3');
  await tapControl(page, 'ButtonStart');
  await waitFrames(page, 60);
  const start = (await probe(page)).ball;
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await touch('touchStart', STEER_FROM.x, STEER_FROM.y);
  for (let step = 1; step <= 20; step++) {
    await touch('touchMove', STEER_FROM.x + step * 4, STEER_FROM.y);
    await page.waitForTimeout(40);
  }
  await waitFrames(page, 40);
  await page.screenshot({ path: join(screens, 'steering.png') });
  const end = (await probe(page)).ball;
  await touch('touchEnd');
  noErrors(page);
  await context.close();
  const moved = Math.hypot(end[0] - start[0], end[2] - start[2]);
  expect(moved > 1.0, `the ball moved ${moved.toFixed(2)} units across the platform`);
  return `the ball moved ${moved.toFixed(2)} units`;
});

add('the name field brings up the keyboard and takes a name beyond the shipped glyphs', async () => {
  const context = await phone();
  const page = await openMenu(context, '?seed=3');
  await tapControl(page, 'InputName');
  await waitFrames(page, 30);
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  expect(focused === 'keyboard', `the page's text field is not focused (${focused})`);
  // "Player" away: three keys of a hardware keyboard, three deletions of a phone's keyboard.
  for (let i = 0; i < 3; i++) await page.keyboard.press('Backspace');
  for (let i = 0; i < 3; i++) {
    await page.evaluate(() => document.getElementById('keyboard').dispatchEvent(
      new InputEvent('input', { inputType: 'deleteContentBackward' })));
  }
  await waitFrames(page, 10);
  // An Icelandic name: the game's texts have no Þ, so the shipped Latin face lacks it.
  await page.keyboard.insertText('Þóra');
  await waitFrames(page, 10);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Module.probe().lateFaces.includes('NotoSans-Regular.ttf'), null,
    { timeout: 60000, polling: 100 }).catch(() => {});
  await waitFrames(page, 30);
  await page.screenshot({ path: join(screens, 'typed-name.png') });
  const state = await probe(page);
  const stillFocused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  noErrors(page);
  await context.close();
  expect(state.name === 'Þóra', `the saved name is "${state.name}"`);
  expect(stillFocused !== 'keyboard', 'the text field kept the focus after Enter');
  expect(state.lateFaces.includes('NotoSans-Regular.ttf'),
    `no complete Latin face was fetched for Þ (${state.lateFaces.join(', ') || 'none'})`);
  return `saved "${state.name}", fetched ${state.lateFaces.join(', ')}`;
});

add('the page follows the phone turned on its side', async () => {
  const context = await phone();
  const page = await openMenu(context, '?seed=3');
  await page.setViewportSize({ width: 844, height: 390 });
  await waitFrames(page, 60);
  const canvas = await page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height,
                                              ratio: window.devicePixelRatio }));
  await page.screenshot({ path: join(screens, 'landscape.png') });
  noErrors(page);
  await context.close();
  const expected = { width: 844 * canvas.ratio, height: 390 * canvas.ratio };
  // Whole pixels: the fraction goes either way.
  expect(Math.abs(canvas.width - expected.width) < 1 && Math.abs(canvas.height - expected.height) < 1,
    `the canvas is ${canvas.width} x ${canvas.height}, not ${expected.width} x ${expected.height}`);
  return `${canvas.width} x ${canvas.height}`;
});

add('a hidden tab or a lost focus holds the game', async () => {
  const context = await phone();
  const page = await openMenu(context, '?seed=3');
  const holds = [
    ['hidden tab', () => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    }, () => {
      delete document.hidden;
      delete document.visibilityState;
      document.dispatchEvent(new Event('visibilitychange'));
    }],
    ['lost focus', () => window.dispatchEvent(new FocusEvent('blur')),
     () => window.dispatchEvent(new FocusEvent('focus'))],
  ];
  for (const [what, hold, release] of holds) {
    await page.evaluate(hold);
    // The hold takes effect with the next frame's events.
    await page.waitForTimeout(1000);
    const held = (await probe(page)).time;
    await page.waitForTimeout(1000);
    const stillHeld = (await probe(page)).time;
    expect(stillHeld === held, `${what}: game time went on from ${held} to ${stillHeld}`);
    await page.evaluate(release);
    await waitFrames(page, 30);
    const resumed = (await probe(page)).time;
    expect(resumed > held + 0.3, `${what}: the game did not resume (${held} -> ${resumed})`);
  }
  noErrors(page);
  await context.close();
});

add('a reload keeps the purse and the round count', async () => {
  const context = await phone();
  const page = watchErrors(await context.newPage());
  const round = nextRound(page);
  await page.goto(origin + '?autoplay&rounds=1&seed=3');
  const played = await round;
  await saved(page);
  await page.goto(origin + '?seed=3');
  await gameRuns(page);
  await reachMenu(page);
  const reloaded = await probe(page);
  await context.close();
  expect(played.purse > 0, `the round earned nothing (${JSON.stringify(played)})`);
  // The summary gives the round count the round was played with; the results advance it.
  expect(reloaded.purse === played.purse && reloaded.countGame === played.countGame + 1,
    `after the round: purse ${played.purse}, round ${played.countGame}; after the reload: ${reloaded.purse}, ${reloaded.countGame}`);
  return `purse ${reloaded.purse}, rounds ${reloaded.countGame}`;
});

add('once opened, the game starts offline', async () => {
  const context = await phone();
  const page = await openMenu(context, '?seed=3');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const wanted = ['droprace.js', 'droprace.wasm', 'droprace.data'];
    for (let tries = 0; tries < 100; tries++) {
      const keys = (await Promise.all((await caches.keys()).map(async (name) => (await caches.open(name)).keys()))).flat();
      if (wanted.every((file) => keys.some((request) => request.url.endsWith(file)))) return;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  });
  await context.setOffline(true);
  await page.reload();
  await gameRuns(page);
  noErrors(page);
  await context.close();
});


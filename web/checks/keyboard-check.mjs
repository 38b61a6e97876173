// A first launch played with a keyboard alone, as the page receives its key events: Enter accepts
// the consent and starts the round, the arrows steer, Escape leaves the round, Tab moves the focus.
export async function checkKeyboard({ check, browserContext, openGame, reachConsent, probe, waitFrames, expect, noErrors }) {
  await check('a keyboard alone accepts the consent, starts, steers and leaves a round', async () => {
    // A laptop: a mouse and keys, no touch.
    const context = await browserContext({ viewport: { width: 540, height: 900 }, isMobile: false, hasTouch: false });
    const page = await openGame(context, '?seed=3');
    await reachConsent(page);
    expect((await probe(page)).focus === 'ButtonApply', `the consent window starts on ${(await probe(page)).focus}`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Module.probe().menu, null, { timeout: 30000, polling: 100 });
    await waitFrames(page, 60);
    const menu = await probe(page);
    expect(menu.focus === 'ButtonStart', `the menu starts on ${menu.focus}`);
    await page.keyboard.press('Tab');
    await waitFrames(page, 5);
    const tabbed = (await probe(page)).focus;
    expect(tabbed !== 'ButtonStart', 'Tab did not move the focus');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await waitFrames(page, 5);
    expect((await probe(page)).focus === 'ButtonStart', 'Shift+Tab did not come back to Start');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Module.probe().race, null, { timeout: 30000, polling: 100 });
    const start = (await probe(page)).ball;
    await page.keyboard.down('ArrowRight');
    await waitFrames(page, 40);
    await page.keyboard.up('ArrowRight');
    const end = (await probe(page)).ball;
    const moved = Math.hypot(end[0] - start[0], end[2] - start[2]);
    expect(moved > 0.5, `the ball moved ${moved.toFixed(2)} units under the Right arrow`);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => Module.probe().menu || Module.probe().ad, null, { timeout: 30000, polling: 100 });
    noErrors(page);
    await context.close();
    return `Tab went to ${tabbed}; the ball moved ${moved.toFixed(2)} units`;
  });
}

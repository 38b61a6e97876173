// Plays the built page in Debian's Chromium, as a phone (390 x 844 at 2x, touch) with software
// WebGL, and checks what a player would see. Usage:
//   node web/checks/check-web.mjs SITE_DIR SCREENS_DIR
// needs playwright-core where NODE_PATH points; CHECKS=text runs only the checks whose name holds
// it. Prints one line per check, then "web: N passed, M failed".
import { deliveryChecks } from './delivery-checks.mjs';
import { expect, noErrors, openGame, phone, probe, reachConsent, runChecks, waitFrames } from './harness.mjs';
import { checkKeyboard } from './keyboard-check.mjs';
import { pageChecks } from './page-checks.mjs';
import { saveChecks } from './save-checks.mjs';

const keyboardChecks = [];
await checkKeyboard({ check: async (name, body) => keyboardChecks.push([name, body]), browserContext: phone, openGame,
                      reachConsent, probe, waitFrames, expect, noErrors });

process.exit((await runChecks([...deliveryChecks, ...pageChecks, ...keyboardChecks, ...saveChecks])) ? 0 : 1);

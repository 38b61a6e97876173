#pragma once

// The bot's answer to the consent window of a fresh save: it accepts, as most players do.
// True when it tapped, so the frame is spent.
bool AcceptConsentWhenAsked();

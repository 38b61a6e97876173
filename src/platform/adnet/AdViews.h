#pragma once

#include "platform/runtime/Template.h"

// The pictures a simulated network shows, built by the game in its own style. The full-screen
// ones carry an AdPlaceholder at their root.
struct AdViews {
    Template interstitial;
    Template rewardedVideo;
    // A strip along the bottom of the screen.
    Template banner;
};

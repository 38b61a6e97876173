#pragma once

#include "platform/adnet/AdViews.h"

// What the simulated networks show, in the game's style: a full-screen interstitial, a
// full-screen rewarded video with its countdown and progress bar, and the banner strip.
AdViews AdPlaceholderViews();

#pragma once

#include "platform/adnet/AdRequest.h"

// One network A full-screen ad: loaded once, shown once.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Covers the screen until the player closes it; nothing when not loaded.
    virtual void Show() = 0;
};

#pragma once

#include <functional>
#include <string>

#include "platform/adnet/AdRequest.h"

// A network A banner at the bottom of the screen, the full width, its height the network's.
// Visible from its creation; it appears once an ad has loaded.
class BannerView {
public:
    virtual ~BannerView() = default;

    std::function<void()> onAdLoaded;
    std::function<void(const std::string& error)> onAdFailedToLoad;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the banner off the screen for good; nothing more is reported.
    virtual void Destroy() = 0;
};

#pragma once

#include <memory>
#include <string>

#include "platform/adnet/BannerView.h"
#include "platform/adnet/InterstitialAd.h"
#include "platform/adnet/RewardBasedVideoAd.h"

// Ad network A: banners, interstitials and one app-wide rewarded video, addressed by ad-unit
// identifiers under one application identifier. Every callback comes on the main thread.
class AdNetworkA {
public:
    virtual ~AdNetworkA() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual RewardBasedVideoAd& RewardedVideo() = 0;
};

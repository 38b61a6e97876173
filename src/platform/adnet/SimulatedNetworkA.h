#pragma once

#include <cstdint>
#include <memory>

#include "platform/adnet/AdNetworkA.h"
#include "platform/adnet/AdViews.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Settings.h"

// Network A without an SDK: each load fills after its delay with its chance, drawn from an
// engine of its own (the seed replays it; the game's draws stay as they are), and shows the
// game's placeholders.
class SimulatedNetworkA : public AdNetworkA {
public:
    SimulatedNetworkA(const BuildSettings& settings, AdViews views, std::uint32_t seed);
    ~SimulatedNetworkA() override;

    void Initialize(const std::string& appId) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    RewardBasedVideoAd& RewardedVideo() override;

private:
    AdFill bannerFill_;
    AdFill interstitialFill_;
    AdViews views_;
    RandomEngine random_;
    std::unique_ptr<RewardBasedVideoAd> video_;
};

/*
 * Creates the two simulated ad networks and hands each to the caller as sole owner, behind its
 * interface. Both get the placeholder views and the caller's seed.
 */
#include "content/SimulatedAds.h"

#include "content/AdPlaceholderTemplates.h"
#include "platform/adnet/SimulatedNetworkA.h"
#include "platform/adnet/SimulatedNetworkB.h"

std::unique_ptr<AdNetworkA> MakeSimulatedNetworkA(const BuildSettings& settings, std::uint32_t seed) {
    return std::make_unique<SimulatedNetworkA>(settings, AdPlaceholderViews(), seed);
}

// The placements the ad manager shows.
std::unique_ptr<AdNetworkB> MakeSimulatedNetworkB(const BuildSettings& settings, std::uint32_t seed) {
    // Network B takes just these two fill values, one for each placement, where network A is given
    // the whole settings.
    std::vector<SimulatedNetworkB::Placement> placements{{"rewardedVideo", true, settings.adNetworkBRewardedFill},
                                                         {"Interstitial", false, settings.adNetworkBInterstitialFill}};
    return std::make_unique<SimulatedNetworkB>(std::move(placements), AdPlaceholderViews(), seed);
}

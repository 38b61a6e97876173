#pragma once

#include <functional>
#include <string>

#include "platform/adnet/AdRequest.h"

// What a watched network A video gives, as the network reports it.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

// Network A's one rewarded video of the whole app: loaded with a unit, shown, loaded again.
class RewardBasedVideoAd {
public:
    virtual ~RewardBasedVideoAd() = default;

    // The player watched the video to its end.
    std::function<void(const AdReward&)> onAdRewarded;
    // The video left the screen, watched or not.
    std::function<void()> onAdClosed;

    virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

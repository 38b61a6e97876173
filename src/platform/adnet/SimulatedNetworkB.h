#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/adnet/AdNetworkB.h"
#include "platform/adnet/AdViews.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Settings.h"

// Network B without an SDK: once initialised it keeps each placement loading until it fills
// (its delay, its chance, its own seeded engine) and shows the game's placeholders.
class SimulatedNetworkB : public AdNetworkB {
public:
    struct Placement {
        std::string id;
        // A video that can be skipped, else a still interstitial.
        bool rewarded = false;
        AdFill fill;
    };

    SimulatedNetworkB(std::vector<Placement> placements, AdViews views, std::uint32_t seed);
    ~SimulatedNetworkB() override;

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) override;

private:
    struct Slot;
    void Load(Slot& slot);

    AdViews views_;
    RandomEngine random_;
    std::map<std::string, std::unique_ptr<Slot>, std::less<>> slots_;
    bool initialized_ = false;
};

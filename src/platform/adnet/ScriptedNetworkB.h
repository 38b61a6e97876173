#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/adnet/AdNetworkB.h"

// Network B for tests: the test says which placements are ready and how a shown ad ends.
class ScriptedNetworkB : public AdNetworkB {
public:
    bool supported = true;
    // A shown placement leaves this set, as its ad is used.
    std::set<std::string> ready;

    bool IsSupported() const override { return supported; }
    bool IsInitialized() const override { return !initializedWith_.empty(); }
    void Initialize(const std::string& gameId) override { initializedWith_ = gameId; }
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) override;

    // Ends the ad on screen with this result.
    void End(ShowResult result);

    const std::string& initializedWith() const { return initializedWith_; }
    const std::vector<std::string>& shows() const { return shows_; }
    bool showing() const { return showing_; }

private:
    std::string initializedWith_;
    std::vector<std::string> shows_;
    std::function<void(ShowResult)> onResult_;
    bool showing_ = false;
};

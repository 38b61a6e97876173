#pragma once

#include <functional>
#include <string>

// How a network B ad that was asked for ended.
enum class ShowResult { Failed, Skipped, Finished };

// Ad network B: initialised once with a game identifier, it keeps its placements loaded by itself
// and shows them by name. Every callback comes on the main thread.
class AdNetworkB {
public:
    virtual ~AdNetworkB() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // The result comes once the ad has left the screen; Failed at once when nothing is ready.
    virtual void Show(const std::string& placementId, std::function<void(ShowResult)> onResult = {}) = 0;
};

#pragma once

#include <string>
#include <string_view>

// The forms of the networks' identifiers. Network A: an application identifier "neta-app-"
// + 16-digit publisher number + "~" + 10-digit app number, and ad units "neta-app-" + the same
// publisher number + "/" + 10-digit unit number. Network B: a 7-digit game identifier.
class AdIdentifiers {
public:
    static constexpr std::string_view kNetworkAPrefix = "neta-app-";

    // Empty when all four are well formed; otherwise what is wrong, for the log.
    static std::string NetworkAProblem(std::string_view appId, std::string_view bannerId, std::string_view interstitialId,
                                       std::string_view videoId);
    static std::string NetworkBProblem(std::string_view gameId);
};

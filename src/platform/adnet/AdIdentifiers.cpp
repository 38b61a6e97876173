/*
 * Checks the form of the ad networks' identifiers and words the first problem found, with an empty
 * string meaning none. Network A's checks rest on PublisherOf, which validates a whole identifier
 * and returns its publisher part, so that the units can be compared with the application.
 */
#include "platform/adnet/AdIdentifiers.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr size_t kPublisherDigits = 16;
constexpr size_t kNumberDigits = 10;
constexpr size_t kGameIdDigits = 7;

bool Digits(std::string_view text, size_t count) {
    return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The publisher number of `id` when it is prefix + publisher + joint + number.
std::string_view PublisherOf(std::string_view id, char joint) {
    // A prefix that matches also proves id long enough for the substr below.
    if (id.substr(0, AdIdentifiers::kNetworkAPrefix.size()) != AdIdentifiers::kNetworkAPrefix) return {};
    std::string_view rest = id.substr(AdIdentifiers::kNetworkAPrefix.size());
    // The length, 16 + 1 + 10 = 27, is tested first, so rest[16] is in range.
    if (rest.size() != kPublisherDigits + 1 + kNumberDigits || rest[kPublisherDigits] != joint) return {};
    std::string_view publisher = rest.substr(0, kPublisherDigits);
    if (!Digits(publisher, kPublisherDigits) || !Digits(rest.substr(kPublisherDigits + 1), kNumberDigits)) return {};
    // A view into the caller's characters, valid only as long as they are.
    return publisher;
}

}  // namespace

std::string AdIdentifiers::NetworkAProblem(std::string_view appId, std::string_view bannerId,
                                           std::string_view interstitialId, std::string_view videoId) {
    std::string_view publisher = PublisherOf(appId, '~');
    if (publisher.empty()) return fmt::format("application identifier \"{}\" is not {}<16 digits>~<10 digits>", appId, kNetworkAPrefix);
    struct Unit {
        const char* role;
        std::string_view id;
    };
    for (const Unit& unit : {Unit{"banner", bannerId}, Unit{"interstitial", interstitialId}, Unit{"rewarded video", videoId}}) {
        // The joint differs from the application's '~', so an application identifier put in a
        // unit's place is rejected.
        std::string_view own = PublisherOf(unit.id, '/');
        if (own.empty()) return fmt::format("{} unit \"{}\" is not {}<16 digits>/<10 digits>", unit.role, unit.id, kNetworkAPrefix);
        if (own != publisher) return fmt::format("{} unit \"{}\" belongs to another publisher than the application", unit.role, unit.id);
    }
    return {};
}

std::string AdIdentifiers::NetworkBProblem(std::string_view gameId) {
    if (Digits(gameId, kGameIdDigits)) return {};
    return fmt::format("game identifier \"{}\" is not 7 digits", gameId);
}

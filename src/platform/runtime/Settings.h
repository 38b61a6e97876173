#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// How a simulated ad network answers a load of one kind: after loadSeconds of game time, with an
// ad at the chance fillRate.
struct AdFill {
    float loadSeconds = 1.0f;
    float fillRate = 1.0f;

    bool operator==(const AdFill&) const = default;
};

// Settings of the build, not stored by the game. The defaults are test identifiers; a release build
// passes its own values in a settings file.
struct BuildSettings {
    std::string adNetworkAAppId = "neta-app-4812016503997325~7713042691";
    std::string adNetworkABannerId = "neta-app-4812016503997325/0500218364";
    std::string adNetworkAInterstitialId = "neta-app-4812016503997325/0500218365";
    std::string adNetworkARewardedId = "neta-app-4812016503997325/0500218366";
    std::string adNetworkBGameId = "7319042";
    // Empty, as in a build without a promotion: nothing is requested.
    std::string promoBaseUrl;
    std::string promoAppKey;
    std::string storeBaseUrl = "https://play.google.com";
    std::string privacyPolicyUrl = "https://droprace.invalid/privacy";
    std::string packageId = "com.droprace.game";
    // Where the text faces are; empty for the system's Noto folders.
    std::string fontFolder;
    // The simulated networks, per kind of ad.
    AdFill adNetworkABannerFill{1.0f, 0.95f};
    AdFill adNetworkAInterstitialFill{1.2f, 0.8f};
    AdFill adNetworkARewardedFill{2.0f, 0.9f};
    AdFill adNetworkBInterstitialFill{2.5f, 0.6f};
    AdFill adNetworkBRewardedFill{2.5f, 0.7f};

    bool operator==(const BuildSettings&) const = default;
};

// The most a settings file may hold; anything longer is no settings file.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// The defaults, overridden by the fields of the JSON object in file (keys named as the fields
// above): strings, and for each AdFill an object {"loadSeconds": 0..60, "fillRate": 0..1}.
// Malformed JSON, an unknown field or one of the wrong type or range gets a warning naming the
// file and the field; whatever could not be read keeps its default. A file that cannot be read as
// settings (missing, unreadable, a folder or device, longer than kMaxSettingsBytes) gets an error
// line and nothing: the caller stops before the game starts.
std::optional<BuildSettings> LoadBuildSettings(const std::optional<std::filesystem::path>& file);

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Settings of the build, not stored by the game. The defaults are test identifiers; a release build
// passes its own values in a settings file.
struct BuildSettings {
    std::string adNetworkAAppId = "test-a-app-0000000000~0000000001";
    std::string adNetworkABannerId = "test-a-banner-0000000000/0000000001";
    std::string adNetworkAInterstitialId = "test-a-interstitial-0000000000/0000000002";
    std::string adNetworkARewardedId = "test-a-rewarded-0000000000/0000000003";
    std::string adNetworkBGameId = "1000001";
    std::string promoBaseUrl = "https://promo.droprace.invalid";
    std::string promoAppKey = "test-promo-app-key";
    std::string storeBaseUrl = "https://play.google.com";
    std::string privacyPolicyUrl = "https://droprace.invalid/privacy";
    std::string packageId = "com.droprace.game";
    // Where the text faces are; empty for the system's Noto folders.
    std::string fontFolder;

    bool operator==(const BuildSettings&) const = default;
};

// The most a settings file may hold; anything longer is no settings file.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// The defaults, overridden by the string fields of the JSON object in file (keys named as the
// fields above). Malformed JSON, an unknown field or one that is not a string gets a warning naming
// the file and the field; whatever could not be read keeps its default. A file that cannot be read
// as settings (missing, unreadable, a folder or device, longer than kMaxSettingsBytes) gets an
// error line and nothing: the caller stops before the game starts.
std::optional<BuildSettings> LoadBuildSettings(const std::optional<std::filesystem::path>& file);

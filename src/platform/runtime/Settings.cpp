#include "platform/runtime/Settings.h"

#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace {

constexpr const char* kTag = "settings";

struct Field {
    std::string_view key;
    std::string BuildSettings::*member;
};

constexpr Field kFields[] = {
    {"adNetworkAAppId", &BuildSettings::adNetworkAAppId},
    {"adNetworkABannerId", &BuildSettings::adNetworkABannerId},
    {"adNetworkAInterstitialId", &BuildSettings::adNetworkAInterstitialId},
    {"adNetworkARewardedId", &BuildSettings::adNetworkARewardedId},
    {"adNetworkBGameId", &BuildSettings::adNetworkBGameId},
    {"promoBaseUrl", &BuildSettings::promoBaseUrl},
    {"promoAppKey", &BuildSettings::promoAppKey},
    {"storeBaseUrl", &BuildSettings::storeBaseUrl},
    {"privacyPolicyUrl", &BuildSettings::privacyPolicyUrl},
    {"packageId", &BuildSettings::packageId},
    {"fontFolder", &BuildSettings::fontFolder},
};

const Field* FindField(std::string_view key) {
    for (const Field& field : kFields) {
        if (field.key == key) return &field;
    }
    return nullptr;
}

void Apply(const nlohmann::json& object, const std::string& fileName, BuildSettings& settings) {
    for (const auto& [key, value] : object.items()) {
        const Field* field = FindField(key);
        if (field == nullptr) {
            Log::Warning(kTag, "{}: unknown field \"{}\" ignored", fileName, key);
        } else if (!value.is_string()) {
            Log::Warning(kTag, "{}: field \"{}\" must be a string; keeping its default", fileName, key);
        } else {
            settings.*(field->member) = value.get<std::string>();
        }
    }
}

}  // namespace

BuildSettings LoadBuildSettings(const std::optional<std::filesystem::path>& file) {
    BuildSettings settings;
    if (!file) return settings;
    const std::string fileName = file->string();
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Warning(kTag, "cannot read {}; using the built-in settings", fileName);
        return settings;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning(kTag, "{} is not a JSON object; using the built-in settings", fileName);
        return settings;
    }
    Apply(parsed, fileName, settings);
    return settings;
}

#include "texts/Localizator.h"

#include <array>

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/SystemService.h"
#include "platform/text/CaseMapping.h"
#include "texts/LocalizedTexts.h"

namespace {

// Indexed by SystemLanguage; the root rules for a language the platform cannot name.
constexpr std::array<std::string_view, static_cast<size_t>(SystemLanguage::Unknown) + 1> kLocales = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr", "de",
    "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro", "ru", "hr",
    "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-Hans", "zh-Hant", "",
};

const std::string* FindText(Language language, std::string_view key) {
    const auto& texts = LocalizedTexts();
    auto block = texts.find(language);
    if (block == texts.end()) return nullptr;
    auto found = block->second.find(std::string(key));
    return found != block->second.end() ? &found->second : nullptr;
}

}  // namespace

Language Localizator::LanguageOf(SystemLanguage system) {
    switch (system) {
        case SystemLanguage::Arabic: return Language::AR;
        case SystemLanguage::Chinese: return Language::CN;
        case SystemLanguage::French: return Language::FR;
        case SystemLanguage::German: return Language::DE;
        case SystemLanguage::Indonesian: return Language::ID;
        case SystemLanguage::Japanese: return Language::JA;
        case SystemLanguage::Portuguese: return Language::PT;
        case SystemLanguage::Russian: return Language::RU;
        case SystemLanguage::Spanish: return Language::ES;
        case SystemLanguage::Thai: return Language::TH;
        case SystemLanguage::Vietnamese: return Language::VI;
        default: return Language::EN;
    }
}

void Localizator::DefineLanguage() {
    LanguageDefined = true;
    SystemService* system = Runtime::HasCurrent() ? Service<SystemService>() : nullptr;
    if (system == nullptr) {
        Log::Warning("texts", "no system service to ask for the device language; using English");
        return;
    }
    SystemLanguage device = system->Language();
    activeLanguage = LanguageOf(device);
    deviceLocale = kLocales[static_cast<size_t>(device)];
}

bool Localizator::ReadsRightToLeft() {
    if (!LanguageDefined) DefineLanguage();
    return activeLanguage == Language::AR;
}

std::string Localizator::GetTextValue(std::string_view key, bool caps) {
    if (!LanguageDefined) DefineLanguage();
    const std::string* found = FindText(activeLanguage, key);
    if (found == nullptr) Log::ErrorWithTrace("texts", "no text for key '" + std::string(key) + "'");
    std::string text = found != nullptr ? *found : std::string();
    return caps ? CaseMapping::ToUpper(text, deviceLocale) : text;
}

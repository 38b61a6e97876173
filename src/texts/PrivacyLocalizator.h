#pragma once

#include <string>
#include <string_view>

#include "platform/system/SystemLanguage.h"

// The consent windows' texts in the device's language. Their table is finer than the game texts'
// (38 languages) and maps some device languages differently; the language is chosen on the first
// lookup and kept for the whole process.
class PrivacyLocalizator {
public:
    // Stored and compared as integers, so the values never change order.
    enum class Language : int {
        English,
        Russian,
        Azerbaidjan,
        Arabic,
        Vengerski,
        Vietnam,
        Greek,
        Ivrit,
        Indonesian,
        Spanish,
        Italian,
        ChineeseSimplified,
        Korean,
        Latvian,
        Litva,
        Germany,
        Niderland,
        Polish,
        Portuguese,
        Romanian,
        Serbian,
        Slovenia,
        Thai,
        Turkish,
        French,
        Hindi,
        Horvatski,
        Czhech,
        Sweden,
        Estonian,
        Japan,
        Bulgarian,
        Slovakian,
        Danish,
        Finnish,
        ChineseTraditional,
        Philippine,
        Persian,
    };
    static constexpr int kLanguageCount = 38;

    PrivacyLocalizator() = delete;

    static inline Language activeLanguage = Language::English;

    // The text of key in the active language; "" and a traced log line when the table lacks it.
    static std::string GetTextValue(std::string_view key);
    // The text of key in lang, leaving the active language as it is.
    static std::string GetTextValueForLanguage(std::string_view key, Language lang);

    // Belarusian and Ukrainian read Russian; the generic Chinese value, like every language
    // without a block of its own, reads English.
    static Language LanguageOf(SystemLanguage system);
    // The active language, chosen now if no lookup has chosen it yet (layouts mirror for it).
    static Language ChosenLanguage();
    static bool ReadsRightToLeft(Language lang);

private:
    static void DefineLanguage();

    static inline bool LanguageDefined = false;
};

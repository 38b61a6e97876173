#pragma once

#include <string>
#include <string_view>

#include "platform/system/SystemLanguage.h"
#include "texts/Language.h"

// The game's texts in the device's language. The language is chosen on the first lookup and kept
// for the whole process.
class Localizator {
public:
    Localizator() = delete;

    static inline Language activeLanguage = Language::EN;

    // The text of key in the active language, in capitals by the rules of that language when caps
    // is set; "" and a traced log line for a key the table lacks.
    static std::string GetTextValue(std::string_view key, bool caps);

    // Whether the texts of the active language read right to left.
    static bool ReadsRightToLeft();

    // Only the generic Chinese value has a table of its own; its written forms read English.
    static Language LanguageOf(SystemLanguage system);

private:
    static void DefineLanguage();

    static inline bool LanguageDefined = false;
};

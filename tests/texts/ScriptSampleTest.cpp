#include "platform/system/ReadableLanguage.h"
#include "texts/Localizator.h"
#include "texts/LocalizedTexts.h"
#include "texts/PrivacyLocalizedTexts.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <string>
#include <vector>

namespace {

// The game's and the consent window's texts a system language shows, leaving out the English ones.
std::vector<std::string> ShownTexts(SystemLanguage system) {
    std::vector<std::string> texts;
    if (Language game = Localizator::LanguageOf(system); game != Language::EN) {
        for (const auto& [key, text] : LocalizedTexts().at(game)) texts.push_back(text);
    }
    if (auto consent = PrivacyLocalizator::LanguageOf(system); consent != PrivacyLocalizator::Language::English) {
        for (const auto& [key, text] : PrivacyLocalizedTexts().at(consent)) texts.push_back(text);
    }
    return texts;
}

// Whether the text has a letter of a script other than the Latin one.
bool HasNonLatinLetter(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, c);
        UErrorCode status = U_ZERO_ERROR;
        if (u_isalpha(c) && uscript_getScript(c, &status) != USCRIPT_LATIN) return true;
    }
    return false;
}

// The check at start asks the faces for a language's sample: it must be that language's own
// text, and every language whose texts need a face beyond the Latin one must have one.
TEST(ScriptSample, EachNonLatinLanguageHasOneCutFromItsTexts) {
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        auto system = static_cast<SystemLanguage>(i);
        SCOPED_TRACE(i);
        std::vector<std::string> texts = ShownTexts(system);
        bool needsFace = false;
        for (const std::string& text : texts) needsFace = needsFace || HasNonLatinLetter(text);
        std::string_view sample = ScriptSample(system);
        EXPECT_EQ(!sample.empty(), needsFace);
        if (sample.empty()) continue;
        EXPECT_TRUE(HasNonLatinLetter(sample));
        bool found = false;
        for (const std::string& text : texts) found = found || text.find(sample) != std::string::npos;
        EXPECT_TRUE(found) << sample;
    }
}

}  // namespace

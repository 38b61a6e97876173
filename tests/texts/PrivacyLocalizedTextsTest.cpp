/*
 * Checks the table returned by PrivacyLocalizedTexts in three passes: the letters it uses, the
 * markup it holds and the glyphs it is drawn with. ScriptsOf gives the writing systems a language
 * may use; the first test holds letters against it, and the last uses it to decide which face the
 * tagged words need. Byte offsets into the marked text tie the tags to the shaped glyphs. The
 * tests share no state, so each can run alone.
 */
#include "texts/PrivacyLocalizedTexts.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextShaper.h"
#include "support/ConsentLanguageTags.h"

namespace {

using ConsentLanguage = PrivacyLocalizator::Language;

// The one key whose text may hold tags; the markup and glyph tests both branch on it.
constexpr const char* kPolicyText = "PrivacyPolicy.PolicyText";

// A language without its own case counts as Latin, so a new one in another script needs a case
// here or its letters fail the first test. Japanese needs three scripts because its text mixes
// them.
std::set<UScriptCode> ScriptsOf(ConsentLanguage language) {
    switch (language) {
        case ConsentLanguage::Russian:
        case ConsentLanguage::Bulgarian: return {USCRIPT_CYRILLIC};
        case ConsentLanguage::Arabic:
        case ConsentLanguage::Persian: return {USCRIPT_ARABIC};
        case ConsentLanguage::Ivrit: return {USCRIPT_HEBREW};
        case ConsentLanguage::Greek: return {USCRIPT_GREEK};
        case ConsentLanguage::Thai: return {USCRIPT_THAI};
        case ConsentLanguage::Hindi: return {USCRIPT_DEVANAGARI};
        case ConsentLanguage::Korean: return {USCRIPT_HANGUL};
        case ConsentLanguage::Japan: return {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA};
        case ConsentLanguage::ChineeseSimplified:
        case ConsentLanguage::ChineseTraditional: return {USCRIPT_HAN};
        default: return {USCRIPT_LATIN};
    }
}

// Removes every copy of the four tags, searching again after each erase: "<i><b>X</b></i>" ends as
// "X". Left in, the i and b of the tags would count as Latin letters and fail a Cyrillic or Arabic
// text.
std::string WithoutTags(std::string text) {
    for (const char* tag : {"<i>", "<b>", "</b>", "</i>"}) {
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag)) text.erase(at, std::strlen(tag));
    }
    return text;
}

std::string Where(ConsentLanguage language, const std::string& key) {
    return "language " + std::to_string(static_cast<int>(language)) + ", key " + key;
}

TEST(PrivacyLocalizedTextsTest, EveryLanguageHoldsTheNineKeysInItsOwnScript) {
    const auto& table = PrivacyLocalizedTexts();
    ASSERT_EQ(table.size(), static_cast<size_t>(PrivacyLocalizator::kLanguageCount));
    const auto& english = table.at(ConsentLanguage::English);
    ASSERT_EQ(english.size(), 9u);
    for (const auto& [language, texts] : table) {
        // Equal sizes here, plus each key being found in English below, prove that the two key
        // sets are the same.
        ASSERT_EQ(texts.size(), english.size()) << Where(language, "");
        std::set<UScriptCode> scripts = ScriptsOf(language);
        for (const auto& [key, marked] : texts) {
            SCOPED_TRACE(Where(language, key));
            ASSERT_EQ(english.count(key), 1u);
            std::string text = WithoutTags(marked);
            EXPECT_FALSE(text.empty());
            const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
            int32_t length = static_cast<int32_t>(text.size());
            int letters = 0;
            // The loop has no step of its own: U8_NEXT moves the offset past each character, by
            // two bytes for a Cyrillic letter.
            for (int32_t at = 0; at < length;) {
                UChar32 c = 0;
                U8_NEXT(bytes, at, length, c);
                // U8_NEXT yields a negative value for a malformed sequence, which must not reach
                // the character lookups below.
                ASSERT_GE(c, 0) << "well-formed UTF-8";
                if (!u_isalpha(c)) continue;
                UErrorCode status = U_ZERO_ERROR;
                UScriptCode script = uscript_getScript(c, &status);
                ++letters;
                // Common and inherited letters belong to no single script, such as the Japanese
                // long vowel mark U+30FC.
                EXPECT_TRUE(scripts.count(script) == 1 || script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
                    << "U+" << std::hex << c << " of " << uscript_getName(script) << " in \"" << text << "\"";
            }
            // Without this, a text of digits and punctuation alone would pass, as the loop skips
            // them.
            EXPECT_GT(letters, 0);
        }
    }
}

// Only the policy line carries markup: the words that name the policy, in bold italics.
TEST(PrivacyLocalizedTextsTest, OnlyThePolicyLineCarriesItsBoldItalicWords) {
    for (const auto& [language, texts] : PrivacyLocalizedTexts()) {
        for (const auto& [key, text] : texts) {
            SCOPED_TRACE(Where(language, key));
            if (key != kPolicyText) {
                EXPECT_EQ(text.find('<'), std::string::npos);
                continue;
            }
            size_t open = text.find("<i><b>");
            size_t close = text.find("</b></i>");
            ASSERT_NE(open, std::string::npos);
            ASSERT_NE(close, std::string::npos);
            // The opening pair is 6 bytes long, so with open at 10 the words start at 16, and a
            // close of 16 would mean nothing between the tags.
            EXPECT_GT(close, open + 6) << "words inside the tags";
            EXPECT_EQ(std::count(text.begin(), text.end(), '<'), 4) << "one pair of each tag, nothing else";
            if (language != ConsentLanguage::English) {
                EXPECT_NE(text, PrivacyLocalizedTexts().at(ConsentLanguage::English).at(kPolicyText));
            }
        }
    }
}

// A character no face has would be drawn as nothing (or a box): every one must find a glyph, and
// the words in the tags take the bold italic face.
TEST(PrivacyLocalizedTextsTest, EveryCharacterFindsAGlyphAndThePolicyNameItsBoldItalicFace) {
    // Keyed by tag, so languages with the same tag share one library and shaper. Declared before
    // the shapers, the libraries are destroyed after them.
    std::map<std::string, std::unique_ptr<FontLibrary>> fonts;
    std::map<std::string, std::unique_ptr<TextShaper>> shapers;
    for (const auto& [language, texts] : PrivacyLocalizedTexts()) {
        std::string tag = ConsentLanguageTag(language);
        if (!shapers.count(tag)) {
            fonts[tag] = std::make_unique<FontLibrary>("", tag);
            shapers[tag] = std::make_unique<TextShaper>(*fonts[tag]);
        }
        // Scripts with an italic face draw the policy's name in it; the others in their bold.
        std::set<UScriptCode> scripts = ScriptsOf(language);
        bool italicFace =
            scripts.count(USCRIPT_LATIN) || scripts.count(USCRIPT_CYRILLIC) || scripts.count(USCRIPT_GREEK);
        for (const auto& [key, text] : texts) {
            SCOPED_TRACE(Where(language, key) + ": " + text);
            auto line = shapers[tag]->Shape(text, 32.0f);
            ASSERT_FALSE(line->glyphs.empty());
            // Bounds of the tagged words in the marked text: "See <i><b>X</b></i>" gives 10 and
            // 11. For other keys both are npos, so each glyph falls below the start and skips the
            // face check.
            size_t styledFrom = key == kPolicyText ? text.find("<i><b>") + 6 : std::string::npos;
            size_t styledTo = key == kPolicyText ? text.find("</b></i>") : std::string::npos;
            for (const ShapedGlyph& glyph : line->glyphs) {
                std::string file = fonts[tag]->FileName(glyph.face);
                EXPECT_NE(glyph.face, kNoFace) << "at byte " << glyph.cluster;
                // Glyph 0 is the font's own "missing" glyph, so a face can be chosen and still
                // lack the character.
                EXPECT_NE(glyph.glyph, 0u) << "missing glyph at byte " << glyph.cluster << " in " << file;
                if (glyph.cluster < styledFrom || glyph.cluster >= styledTo) continue;
                if (italicFace) {
                    EXPECT_EQ(file, "NotoSans-BoldItalic.ttf") << "at byte " << glyph.cluster;
                } else {
                    EXPECT_NE(file.find("Bold"), std::string::npos) << file << " at byte " << glyph.cluster;
                }
            }
        }
    }
}

}  // namespace

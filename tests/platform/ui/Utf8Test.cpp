#include <gtest/gtest.h>

#include "platform/ui/Utf8.h"

#include <string>

// Outside text keeps its letters and the marks a script needs, and loses what would turn the
// text around it or stack ink far above its line.
TEST(Utf8Test, BidiControlsAreDroppedAndMarkStacksCappedAtTwo) {
    struct Case {
        const char* name;
        std::string text;
        std::string kept;
    };
    const Case cases[] = {
        {"plain", "Tower Drop", "Tower Drop"},
        {"embeddings and overrides", "a\u202Ab\u202Bc\u202Cd\u202De\u202Ef", "abcdef"},
        {"isolates", "\u2066x\u2067y\u2068z\u2069", "xyz"},
        {"marks and joiners that are no bidi controls stay", "a\u200Eb\u200Fc\u2060d", "a\u200Eb\u200Fc\u2060d"},
        {"a stack of five marks", "Z\u0301\u0302\u0303\u0304\u0305o", "Z\u0301\u0302o"},
        {"an enclosing mark counts", "1\u20DD\u0301\u0302", "1\u20DD\u0301"},
        {"Thai vowel and tone", "ที่นี่", "ที่นี่"},
        {"Vietnamese, decomposed", "e\u0302\u0301", "e\u0302\u0301"},
        {"Arabic shadda and fatha", "\u0645\u0651\u064E", "\u0645\u0651\u064E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::WithoutBidiControlsOrMarkStacks(c.text), c.kept);
    }
}

// A cut by characters keeps each whole: a letter with its marks, a syllable of jamo, an emoji
// sequence, and never splits a code point.
TEST(Utf8Test, AGraphemePrefixEndsBetweenCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t count;
        std::string kept;
    };
    const Case cases[] = {
        {"plain", "Tower", 3, "Tow"},
        {"a decomposed accent stays on its letter", "e\u0301e\u0301e\u0301", 2, "e\u0301e\u0301"},
        {"Thai vowel and tone", "ที่นี่", 1, "ที่"},
        {"Hangul jamo as one syllable", "\u1100\u1161\u11A8\u1100", 1, "\u1100\u1161\u11A8"},
        {"a family emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467x", 1, "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"a flag", "\U0001F1EF\U0001F1F5\U0001F1EB\U0001F1F7", 1, "\U0001F1EF\U0001F1F5"},
        {"Japanese", "評価をお忘れなく", 2, "評価"},
        {"more than there is", "ab", 5, "ab"},
        {"none", "ab", 0, ""},
        {"empty", "", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::string(c.text, 0, Utf8::GraphemePrefixBytes(c.text, c.count)), c.kept);
    }
}

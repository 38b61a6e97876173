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

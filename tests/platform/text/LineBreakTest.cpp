#include <gtest/gtest.h>

#include "platform/text/TextLayout.h"

#include <string>
#include <vector>

namespace {

// The lines a text falls into at the default size, in a rect a pixel wider than `fits`, so that
// the width reads as "this much and no more".
std::vector<std::string> LinesOf(const std::string& language, const std::string& text, const std::string& fits) {
    FontLibrary fonts({}, language);
    TextShaper shaper{fonts};
    GlyphAtlas atlas{fonts};
    TextLayout layout{shaper, atlas};
    TextLayoutSettings settings;
    settings.rectSize = {shaper.Shape(fits, settings.fontSize)->advance + 1.0f, 1000.0f};
    std::vector<std::string> lines;
    for (const LaidOutLine& line : layout.Layout(text, settings).lines) {
        lines.push_back(text.substr(line.begin, line.end - line.begin));
    }
    return lines;
}

}  // namespace

// Japanese breaks between phrases, Korean between words, never inside a word, with ICU's phrase rules or, without
// them, by its scripts; a katakana word stays whole in any language; Thai breaks between words, and a word the dictionary splits stays whole when the
// text joins it.
TEST(LineBreakTest, LinesBreakBetweenPhrasesAndWordsOnly) {
    struct Case {
        const char* language;
        std::string text;
        std::string fits;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ja", "長押しして動かそう", "長押しして動", {"長押しして", "動かそう"}},
        {"ja", "いいえ、結構です", "いいえ、結構で", {"いいえ、", "結構です"}},
        {"ja", "プライバシーポリシーを読み、同意します", "プライバシーポリシーを読み", {"プライバシーポリシーを", "読み、同意します"}},
        {"ja", "個人に合わせた広告を許可する", "個人に合わせた広", {"個人に合わせた", "広告を許可する"}},
        // Without ICU's phrase rules, as in the browser: phrases told by their scripts.
        {"ja-u-lw-normal", "長押しして動かそう", "長押しして動", {"長押しして", "動かそう"}},
        {"ja-u-lw-normal", "いいえ、結構です", "いいえ、結構で", {"いいえ、", "結構です"}},
        {"ja-u-lw-normal", "個人に合わせた広告を許可する", "個人に合わせた広", {"個人に合わせた", "広告を許可する"}},
        {"ja-u-lw-normal", "はい、すごーい", "はい、すご", {"はい、", "すごーい"}},
        {"zh-Hans", "ほかのプレイヤーを追い越そう", "ほかのプレイ", {"ほかの", "プレイヤーを", "追い越そう"}},
        {"th", "นโยบายความ\u2060เป็น\u2060ส่วน\u2060ตัว", "นโยบายความเป็นส่วน", {"นโยบาย", "ความ\u2060เป็น\u2060ส่วน\u2060ตัว"}},
        {"th", "อนุญาตโฆษณาที่ปรับให้เหมาะกับคุณ", "อนุญาตโฆษณาที่ปรับ", {"อนุญาตโฆษณาที่ปรับ", "ให้เหมาะกับคุณ"}},
        {"ko", "현행 이용약관에 동의해야 합니다", "현행 이용약관에 동의", {"현행 이용약관에", "동의해야 합니다"}},
        {"en", "Advertising is loading", "Advertising is load", {"Advertising is", "loading"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LinesOf(c.language, c.text, c.fits), c.lines);
    }
}

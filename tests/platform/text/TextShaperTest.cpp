/*
 * Shapes short strings with real fonts and checks the glyphs, their order, their fonts and their
 * positions. Each test builds its own FontLibrary and a TextShaper on top of it, then calls Shape,
 * or ShapeLine for part of a parsed text. The result lists glyphs from left to right as drawn.
 * Each glyph carries a cluster, the byte offset of its character in the UTF-8 source, and the
 * tests use it to tie a drawn glyph back to its text. Glyph 0 stands for a character the font
 * lacks.
 */
#include <gtest/gtest.h>

#include "platform/text/TextShaper.h"

#include <algorithm>

namespace {

constexpr float kSize = 32.0f;

// The glyph drawn for the character at a byte offset.
const ShapedGlyph* GlyphAt(const ShapedLine& line, uint32_t cluster) {
    // Returns the first match from the left, or null when no glyph starts at that byte. The
    // pointer goes into `line`, so it must not outlive it.
    for (const ShapedGlyph& glyph : line.glyphs) {
        if (glyph.cluster == cluster) return &glyph;
    }
    return nullptr;
}

}  // namespace

TEST(TextShaperTest, ArabicLettersJoinAndRunRightToLeft) {
    FontLibrary fonts;
    TextShaper shaper(fonts);
    // Beh, yeh, teh: initial, medial and final forms once joined.
    const std::string word = "بيت";
    // Each letter takes two bytes in UTF-8, so the clusters are 0, 2 and 4. The last letter is
    // drawn leftmost, which gives 4, 2, 0 from left to right.
    auto joined = shaper.Shape(word, kSize);
    ASSERT_EQ(joined->glyphs.size(), 3u);
    EXPECT_TRUE(joined->rightToLeft);
    std::vector<uint32_t> clusters;
    for (const ShapedGlyph& glyph : joined->glyphs) clusters.push_back(glyph.cluster);
    EXPECT_EQ(clusters, (std::vector<uint32_t>{4, 2, 0}));
    for (uint32_t cluster : {0u, 2u, 4u}) {
        SCOPED_TRACE(cluster);
        // The letter shaped alone gives its isolated form. If joining did not happen, the glyph in
        // the word would be the same one and the inequality below would fail.
        auto isolated = shaper.Shape(word.substr(cluster, 2), kSize);
        ASSERT_EQ(isolated->glyphs.size(), 1u);
        const ShapedGlyph* inWord = GlyphAt(*joined, cluster);
        ASSERT_NE(inWord, nullptr);
        EXPECT_NE(inWord->glyph, 0u);
        EXPECT_NE(inWord->glyph, isolated->glyphs[0].glyph);
        EXPECT_EQ(fonts.FileName(inWord->face), "NotoSansArabic-Regular.ttf");
    }
    // Pen positions grow left to right along the visual order.
    for (size_t i = 1; i < joined->glyphs.size(); ++i) {
        EXPECT_FLOAT_EQ(joined->glyphs[i].x, joined->glyphs[i - 1].x + joined->glyphs[i - 1].advance);
    }
}

TEST(TextShaperTest, DigitsInsideArabicKeepLeftToRight) {
    FontLibrary fonts;
    TextShaper shaper(fonts);
    struct Case {
        const char* text;
        const char* digits;
    };
    for (const Case& c : {Case{"النتيجة 123 نقطة", "123"}, {"النتيجة ١٢٣ نقطة", "١٢٣"}, {"12/30 هدف", "12/30"}}) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        auto line = shaper.Shape(text, kSize);
        // The third text starts with digits, yet the line runs right to left: digits have no
        // strong direction, so the first Arabic letter decides.
        EXPECT_TRUE(line->rightToLeft);
        // Byte range of the number. In the first text seven two-byte letters and a space come
        // before it, so it covers bytes 15 to 17 and `end` is 18.
        uint32_t begin = static_cast<uint32_t>(text.find(c.digits));
        uint32_t end = begin + static_cast<uint32_t>(std::string(c.digits).size());
        std::vector<size_t> digitSlots;
        for (size_t i = 0; i < line->glyphs.size(); ++i) {
            uint32_t cluster = line->glyphs[i].cluster;
            if (cluster >= begin && cluster < end) digitSlots.push_back(i);
        }
        ASSERT_FALSE(digitSlots.empty());
        // The number must be one unbroken block: slots 5, 6 and 7 give 7 - 5 + 1 = 3, the number
        // of slots, while a foreign glyph in between would make the span larger.
        EXPECT_EQ(digitSlots.back() - digitSlots.front() + 1, digitSlots.size());
        // Rising clusters mean the digits read left to right, against the direction of the line.
        for (size_t k = 1; k < digitSlots.size(); ++k) {
            EXPECT_GT(line->glyphs[digitSlots[k]].cluster, line->glyphs[digitSlots[k - 1]].cluster);
        }
        // The words around the number keep the right-to-left order: the later word is on the left.
        for (size_t i = 0; i < line->glyphs.size(); ++i) {
            uint32_t cluster = line->glyphs[i].cluster;
            if (cluster < begin) {
                EXPECT_GT(i, digitSlots.back());
            }
            // Spaces are left out of this check. Comparing one byte is enough, as no byte of a
            // multi-byte UTF-8 character equals a space.
            if (cluster >= end && text[cluster] != ' ') {
                EXPECT_LT(i, digitSlots.front());
            }
        }
    }
}

TEST(TextShaperTest, LineOfAParagraphKeepsTheParagraphDirection) {
    FontLibrary fonts;
    TextShaper shaper(fonts);
    // The second line starts with a Latin word, yet belongs to a right-to-left paragraph.
    StyledText text = StyledText::Parse("مرحبا بكم Drop سباق", FontStyle::Regular);
    // Positions in `plain` count UTF-16 units, while clusters count source bytes, and
    // `sourceBytes` maps the first to the second. Here 'D' is unit 10 but byte 18.
    int32_t lineStart = text.plain.indexOf(u'D');
    auto line = shaper.ShapeLine(text, lineStart, text.plain.length(), kSize);
    EXPECT_TRUE(line->rightToLeft);
    ASSERT_FALSE(line->glyphs.empty());
    // In a right-to-left line "Drop" stands at the right end and still reads left to right, so the
    // rightmost glyph is its 'p', three units after the 'D'.
    EXPECT_EQ(line->glyphs.back().cluster, text.sourceBytes[static_cast<size_t>(lineStart) + 3]);
    // Without the paragraph the first strong letter is Latin, so the same words run left to right
    // and 'D' comes first.
    auto alone = shaper.Shape("Drop سباق", kSize);
    EXPECT_FALSE(alone->rightToLeft);
    EXPECT_EQ(alone->glyphs.front().cluster, 0u);
}

TEST(TextShaperTest, MarkupPicksVariantsAndIsNotDrawn) {
    FontLibrary fonts;
    TextShaper shaper(fonts);
    struct Case {
        const char* text;
        FontStyle base;
        // The file of each drawn character, in order.
        std::vector<const char*> files;
        std::vector<uint32_t> clusters;
    };
    const char* regular = "NotoSans-Regular.ttf";
    const char* bold = "NotoSans-Bold.ttf";
    const char* italic = "NotoSans-Italic.ttf";
    const char* boldItalic = "NotoSans-BoldItalic.ttf";
    // Clusters count the bytes of the tags too: in the first text "<b>" puts 'W' at 3, and "</b>"
    // moves 'n' to 9. Tags work in either case and add to the base style, so italic inside bold
    // gives bold italic. A closing tag with no opening one changes nothing, an unclosed tag lasts
    // to the end, and an unknown tag is drawn as plain text. Hebrew italic falls back to the
    // regular file.
    for (const Case& c : {
             Case{"<b>Wi</b>n", FontStyle::Regular, {bold, bold, regular}, {3, 4, 9}},
             {"<b>a<i>b</i>c</b>", FontStyle::Regular, {bold, boldItalic, bold}, {3, 7, 12}},
             {"<I>x</I>y", FontStyle::Regular, {italic, regular}, {3, 8}},
             {"a</b>b", FontStyle::Bold, {bold, bold}, {0, 5}},
             {"a<i>b", FontStyle::Bold, {bold, boldItalic}, {0, 4}},
             {"<u>", FontStyle::Regular, {regular, regular, regular}, {0, 1, 2}},
             {"<b>ب</b>", FontStyle::Regular, {"NotoSansArabic-Bold.ttf"}, {3}},
             {"<b>再</b>", FontStyle::Regular, {"NotoSansCJK-Bold.ttc"}, {3}},
             {"<i>ש</i>", FontStyle::Regular, {"NotoSansHebrew-Regular.ttf"}, {3}},
         }) {
        SCOPED_TRACE(c.text);
        auto line = shaper.Shape(c.text, kSize, c.base);
        // Stops the test on a wrong count, since the loop below indexes the glyphs by the expected
        // length.
        ASSERT_EQ(line->glyphs.size(), c.files.size());
        for (size_t i = 0; i < c.files.size(); ++i) {
            EXPECT_EQ(fonts.FileName(line->glyphs[i].face), c.files[i]);
            EXPECT_EQ(line->glyphs[i].cluster, c.clusters[i]);
        }
    }
}

TEST(TextShaperTest, EveryScriptOfTheGameFindsItsFaceWithoutMissingGlyphs) {
    struct Case {
        const char* language;
        const char* text;
        const char* file;
        const char* family;
    };
    for (const Case& c : {
             Case{"en", "You are win!", "NotoSans-Regular.ttf", "Noto Sans"},
             {"ru", "Реклама загружается", "NotoSans-Regular.ttf", "Noto Sans"},
             {"el", "Καλημέρα", "NotoSans-Regular.ttf", "Noto Sans"},
             {"vi", "Chơi lại những vòng đấu", "NotoSans-Regular.ttf", "Noto Sans"},
             {"ar", "لعب مرة أخرى", "NotoSansArabic-Regular.ttf", "Noto Sans Arabic"},
             {"fa", "دوباره بازی کن", "NotoSansArabic-Regular.ttf", "Noto Sans Arabic"},
             {"he", "שחק שוב", "NotoSansHebrew-Regular.ttf", "Noto Sans Hebrew"},
             {"th", "เล่นอีกครั้ง", "NotoSansThai-Regular.ttf", "Noto Sans Thai"},
             {"hi", "फिर से खेलें", "NotoSansDevanagari-Regular.ttf", "Noto Sans Devanagari"},
             {"zh-Hans", "再玩一次", "NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
             {"zh-Hant", "再玩一次", "NotoSansCJK-Regular.ttc", "Noto Sans CJK TC"},
             {"zh-TW", "再玩一次", "NotoSansCJK-Regular.ttc", "Noto Sans CJK TC"},
             {"ja", "もう一度プレイ", "NotoSansCJK-Regular.ttc", "Noto Sans CJK JP"},
             {"ko", "다시 하기", "NotoSansCJK-Regular.ttc", "Noto Sans CJK KR"},
         }) {
        SCOPED_TRACE(c.language);
        // The language chooses between fonts that share characters. The same Chinese text gives
        // the SC family for zh-Hans and the TC family for zh-Hant and zh-TW, all from one .ttc
        // file, so the file name alone could not tell them apart.
        FontLibrary fonts("", c.language);
        TextShaper shaper(fonts);
        auto line = shaper.Shape(c.text, kSize);
        ASSERT_FALSE(line->glyphs.empty());
        EXPECT_GT(line->advance, 0.0f);
        for (const ShapedGlyph& glyph : line->glyphs) {
            EXPECT_NE(glyph.glyph, 0u) << "cluster " << glyph.cluster;
            // A space must have a glyph, but which file it comes from is not checked.
            if (std::string(c.text)[glyph.cluster] == ' ') continue;
            EXPECT_EQ(fonts.FileName(glyph.face), c.file) << "cluster " << glyph.cluster;
            ASSERT_NE(fonts.Face(glyph.face), nullptr);
            EXPECT_STREQ(fonts.Face(glyph.face)->FtFace()->family_name, c.family);
        }
    }
}

TEST(TextShaperTest, MarksStayWithTheirBaseFace) {
    FontLibrary fonts;
    TextShaper shaper(fonts);
    // Thai tone marks and a Devanagari vowel sign after a Latin letter still shape with it.
    for (const char* text : {"กิ่ง", "कि", "é", "e\xCC\x81"}) {
        SCOPED_TRACE(text);
        auto line = shaper.Shape(text, kSize);
        ASSERT_FALSE(line->glyphs.empty());
        for (const ShapedGlyph& glyph : line->glyphs) {
            EXPECT_EQ(glyph.face, line->glyphs[0].face);
            EXPECT_NE(glyph.glyph, 0u);
        }
    }
}

TEST(TextShaperTest, WarmShapingReturnsTheCachedLine) {
    FontLibrary fonts;
    TextShaper shaper(fonts);
    auto first = shaper.Shape("Play again", kSize);
    // The same text, size and style must give back the first result, while a change of style or
    // size must not. A cache key lacking either would return the wrong line here.
    EXPECT_EQ(shaper.Shape("Play again", kSize), first);
    EXPECT_NE(shaper.Shape("Play again", kSize, FontStyle::Bold), first);
    auto bigger = shaper.Shape("Play again", kSize * 2.0f);
    EXPECT_NE(bigger, first);
    EXPECT_NEAR(bigger->advance, first->advance * 2.0f, 0.01f);
}

#include <gtest/gtest.h>

#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextShaper.h"

namespace {

struct Field {
    int inside = 0;
    int borderInside = 0;
};

// Counts the pixels of a glyph's field that lie inside the outline, and those on its edge rows
// and columns, which the spread keeps outside.
Field Inspect(const AtlasPage& page, const AtlasGlyph& glyph) {
    Field field;
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
            bool inside = page.pixels[static_cast<size_t>(y) * page.width + x] > 128;
            bool border =
                y == glyph.y || x == glyph.x || y == glyph.y + glyph.height - 1 || x == glyph.x + glyph.width - 1;
            field.inside += inside ? 1 : 0;
            field.borderInside += inside && border ? 1 : 0;
        }
    }
    return field;
}

bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class GlyphAtlasTest : public ::testing::Test {
protected:
    FontLibrary fonts;
    TextShaper shaper{fonts};
    GlyphAtlas atlas{fonts};

    // The glyph of a text that shapes to a single one.
    ShapedGlyph Single(const char* text) {
        auto line = shaper.Shape(text, 24.0f);
        EXPECT_EQ(line->glyphs.size(), 1u);
        return line->glyphs.empty() ? ShapedGlyph{} : line->glyphs[0];
    }
};

}  // namespace

TEST_F(GlyphAtlasTest, LetterAGetsADistanceFieldWithItsOutlineInside) {
    ShapedGlyph letter = Single("A");
    const AtlasGlyph& glyph = atlas.Glyph(letter.face, letter.glyph);
    ASSERT_EQ(glyph.page, 0);
    EXPECT_GT(glyph.width, 2 * GlyphAtlas::kSpread);
    EXPECT_GT(glyph.height, 2 * GlyphAtlas::kSpread);
    // The field reaches one spread above the cap height and one spread left of the glyph.
    EXPECT_LT(glyph.bearing.y, -GlyphAtlas::kBaseSize * 0.6f);
    EXPECT_LE(glyph.bearing.x, 0.0f);
    Field field = Inspect(atlas.Page(0), glyph);
    EXPECT_GT(field.inside, glyph.width * glyph.height / 20);
    EXPECT_EQ(field.borderInside, 0);
    EXPECT_GT(atlas.Page(0).version, 0u);
}

TEST_F(GlyphAtlasTest, SpacesAndMissingGlyphsAreNotDrawn) {
    ShapedGlyph space = Single(" ");
    EXPECT_EQ(atlas.Glyph(space.face, space.glyph).page, -1);
    EXPECT_EQ(atlas.Glyph(space.face, 0).page, -1);
    EXPECT_EQ(atlas.Glyph(kNoFace, 36).page, -1);
    EXPECT_EQ(atlas.PageCount(), 0);
}

TEST_F(GlyphAtlasTest, FullPagesAreFollowedByNewOnesWithoutDisturbingEarlierGlyphs) {
    GlyphAtlas small(fonts, 128);
    auto line = shaper.Shape("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 24.0f);
    std::vector<AtlasGlyph> placed;
    for (const ShapedGlyph& shaped : line->glyphs) {
        std::vector<uint32_t> versions;
        for (int page = 0; page < small.PageCount(); ++page) versions.push_back(small.Page(page).version);
        placed.push_back(small.Glyph(shaped.face, shaped.glyph));
        const AtlasGlyph& glyph = placed.back();
        ASSERT_GE(glyph.page, 0);
        EXPECT_LE(glyph.x + glyph.width, 128);
        EXPECT_LE(glyph.y + glyph.height, 128);
        // The page that took the glyph must be uploaded again.
        uint32_t before = glyph.page < static_cast<int>(versions.size()) ? versions[glyph.page] : 0;
        EXPECT_GT(small.Page(glyph.page).version, before);
    }
    EXPECT_GT(small.PageCount(), 2);
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(Inspect(small.Page(placed[i].page), placed[i]).inside, 0);
        for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(Overlap(placed[i], placed[j]));
    }
    // Asking again hands back the same place instead of drawing the glyph twice.
    uint32_t version = small.Page(0).version;
    const AtlasGlyph& again = small.Glyph(line->glyphs[0].face, line->glyphs[0].glyph);
    EXPECT_EQ(again.page, placed[0].page);
    EXPECT_EQ(again.x, placed[0].x);
    EXPECT_EQ(small.Page(0).version, version);
}

#pragma once

#include "platform/runtime/Math.h"
#include "platform/text/FontLibrary.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// Where one glyph's distance field lies in the atlas.
struct AtlasGlyph {
    // -1 when there is nothing to draw: a space, a missing glyph, a face that never opened.
    int page = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Top-left corner of the field relative to the pen position at the base size, y down.
    Vec2 bearing;
};

// One single-channel page. The renderer uploads it again whenever version has moved on.
struct AtlasPage {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    uint32_t version = 0;
};

// Signed distance fields of glyphs at one base size, packed in rows on pages that are added as
// they fill up. Any drawn size scales the base quads, and the field keeps edges sharp.
class GlyphAtlas {
public:
    static constexpr float kBaseSize = 48.0f;
    static constexpr int kSpread = 6;

    // A page of 512 holds what an alphabetic language's screens show; one with many characters
    // takes more pages rather than one large page held mostly empty.
    explicit GlyphAtlas(FontLibrary& fonts, int pageSize = 512);

    // Renders the glyph on first use.
    const AtlasGlyph& Glyph(FaceId face, uint32_t glyph);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const AtlasPage& Page(int index) const { return pages_[static_cast<size_t>(index)]; }
    int PageSize() const { return pageSize_; }

private:
    AtlasGlyph Render(FaceId face, uint32_t glyph);
    bool Reserve(int width, int height, AtlasGlyph& placed);

    FontLibrary& fonts_;
    int pageSize_ = 0;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    std::vector<AtlasPage> pages_;
    // The row being filled on the last page.
    int rowX_ = 0;
    int rowY_ = 0;
    int rowHeight_ = 0;
};

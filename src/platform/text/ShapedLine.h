#pragma once

#include "platform/runtime/Math.h"
#include "platform/text/FontLibrary.h"

#include <cstdint>
#include <vector>

// One glyph placed on a line, in pixels with y pointing down.
struct ShapedGlyph {
    FaceId face = kNoFace;
    uint32_t glyph = 0;
    // Pen position on the baseline, from the line's left edge.
    float x = 0.0f;
    // Where the glyph sits relative to the pen position.
    Vec2 offset;
    float advance = 0.0f;
    // Byte offset into the UTF-8 source of the first character the glyph draws.
    uint32_t cluster = 0;
};

// A shaped line in visual order, left to right.
struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float advance = 0.0f;
    // The paragraph's base direction, from its first strong character.
    bool rightToLeft = false;
};

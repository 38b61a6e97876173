#pragma once

#include "platform/runtime/Math.h"

// One glyph of a distance-field text page: a rectangle in its text's own plane (x, y), mapped
// corner to corner onto a part of the page (min to uvMin, max to uvMax).
struct GlyphQuad {
    Vec2 min;
    Vec2 max;
    Vec2 uvMin;
    Vec2 uvMax;
    Color color;
};

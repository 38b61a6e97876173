#pragma once

#include "platform/runtime/Math.h"

// One glyph of a distance-field text page, in its colour: a rectangle in its text's own plane
// (x, y), mapped corner to corner onto a part of the page (min to uvMin, max to uvMax). The layout's
// GlyphQuad names the page instead; the painter turns one into the other.
struct ColoredGlyphQuad {
    Vec2 min;
    Vec2 max;
    Vec2 uvMin;
    Vec2 uvMax;
    Color color;
    // How far out the glyph's edge moves, in distance-field units (0 for the plain glyph, up to
    // about 0.45): the fill of an outline drawn under the glyph.
    float outline = 0.0f;
};

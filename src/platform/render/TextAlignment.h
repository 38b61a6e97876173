#pragma once

#include "platform/text/TextLayout.h"
#include "platform/ui/TextAnchor.h"

// A label's anchor as the layout's two alignments; anchors run row by row, left to right.
inline HorizontalAlign HorizontalOf(TextAnchor anchor) {
    int column = static_cast<int>(anchor) % 3;
    return column == 0 ? HorizontalAlign::Left : column == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
}

inline VerticalAlign VerticalOf(TextAnchor anchor) {
    int row = static_cast<int>(anchor) / 3;
    return row == 0 ? VerticalAlign::Top : row == 1 ? VerticalAlign::Middle : VerticalAlign::Bottom;
}

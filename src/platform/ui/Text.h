#pragma once

#include <string>

#include "platform/text/FontStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

// A text label in the object's rect. The string is UTF-8 and may carry <b> and <i> tags.
class Text : public Graphic {
public:
    Text() { color = {0.2f, 0.2f, 0.2f, 1.0f}; }

    std::string text;
    // Pixels at reference resolution.
    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Off: each line runs on past the rect.
    bool wrap = true;
    // Shrinks or grows the size, within minSize..maxSize, to the largest that fits the rect with
    // every word whole, on as many lines as the rect holds; what fits nowhere ends in an ellipsis.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // A multiple of the font's line height.
    float lineSpacing = 1.0f;
    // A rim of this colour round every glyph, outlineWidth of the font size wide, so that the text
    // reads over anything; alpha 0 for none.
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.08f;
};

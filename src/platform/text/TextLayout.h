#pragma once

#include "platform/runtime/Math.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/LineWrapper.h"
#include "platform/text/TextShaper.h"

#include <string>
#include <string_view>
#include <vector>

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
    float fontSize = 24.0f;
    FontStyle style = FontStyle::Regular;
    // The rect the text is placed in, in pixels; its width is also where lines wrap.
    Vec2 rectSize;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    // A multiple of the font's own line height.
    float lineSpacing = 1.0f;
    // Shrinks the font, not below minFontSize, until the text fits the rect with every word whole;
    // what still does not fit there ends in an ellipsis on the last line the rect holds, unless
    // ellipsis is off (a text being typed shows all of itself).
    bool bestFit = false;
    float minFontSize = 10.0f;
    bool ellipsis = true;
};

// A glyph to draw: where, in pixels from the rect's top-left corner with y down, and which part
// of which atlas page.
struct GlyphQuad {
    Vec2 min;
    Vec2 max;
    Vec2 uvMin;
    Vec2 uvMax;
    int page = 0;
};

struct LaidOutLine {
    // The bytes of the UTF-8 source the line shows.
    uint32_t begin = 0;
    uint32_t end = 0;
    float left = 0.0f;
    float baseline = 0.0f;
    float width = 0.0f;
};

struct TextLayoutResult {
    // What the lines show and index: the text given, or its start cut short with an ellipsis.
    std::string source;
    std::vector<GlyphQuad> quads;
    std::vector<LaidOutLine> lines;
    // The extent of the lines, which may exceed the rect when even the smallest size does not fit.
    Vec2 size;
    float fontSize = 0.0f;
    // The measures the lines are spaced by.
    LineMetrics metrics;
};

// Wraps, aligns and places shaped text in a rect, and turns its glyphs into atlas quads.
class TextLayout {
public:
    TextLayout(TextShaper& shaper, GlyphAtlas& atlas);

    TextLayoutResult Layout(std::string_view utf8, const TextLayoutSettings& settings);

private:
    TextLayoutResult Place(const StyledText& text, const std::vector<TextSpan>& lines, float sizePx,
                           const TextLayoutSettings& settings);
    WrappedLines Lines(const StyledText& text, float sizePx, const TextLayoutSettings& settings);
    float BestFit(const StyledText& text, const TextLayoutSettings& settings);
    // How many of the lines the rect's height holds, at least one.
    size_t KeptLines(const StyledText& text, const std::vector<TextSpan>& lines, float sizePx,
                     const TextLayoutSettings& settings);
    // More lines than the rect holds, or an unwrapped last line wider than the rect.
    bool Overflows(const StyledText& text, const std::vector<TextSpan>& lines, float sizePx,
                   const TextLayoutSettings& settings);
    // The source up to what the last kept line has room for beside an ellipsis, and the ellipsis.
    std::string Ellipsized(const StyledText& text, const std::vector<TextSpan>& lines, float sizePx,
                           const TextLayoutSettings& settings);
    // The primary face's measures, grown to the ink of the other faces' glyphs, so that no script's
    // marks or tails leave the block.
    LineMetrics BlockMetrics(const StyledText& text, const std::vector<TextSpan>& lines, float sizePx);
    static float LineStep(const LineMetrics& metrics, const TextLayoutSettings& settings);
    Vec2 Measure(const StyledText& text, const std::vector<TextSpan>& lines, float sizePx,
                 const TextLayoutSettings& settings);
    void AddQuads(const ShapedLine& line, Vec2 origin, float sizePx, std::vector<GlyphQuad>& quads);

    TextShaper& shaper_;
    GlyphAtlas& atlas_;
    LineWrapper wrapper_;
};

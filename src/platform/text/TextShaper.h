#pragma once

#include "platform/text/FontLibrary.h"
#include "platform/text/RunSplitter.h"
#include "platform/text/ShapedLine.h"
#include "platform/text/StyledText.h"

#include <hb.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// Turns UTF-8 into positioned glyphs: bidi runs, then script runs, then HarfBuzz per run with the
// face that covers it. Results are cached, so shaping the same text again costs a lookup.
class TextShaper {
public:
    explicit TextShaper(FontLibrary& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // One line of text; <b>...</b> and <i>...</i> pick the variants and are not drawn.
    std::shared_ptr<const ShapedLine> Shape(std::string_view utf8, float sizePx,
                                            FontStyle style = FontStyle::Regular);
    // The units [begin, end) of text.plain, ordered by the bidi levels of their paragraph.
    std::shared_ptr<const ShapedLine> ShapeLine(const StyledText& text, int32_t begin, int32_t end, float sizePx);

    FontLibrary& Fonts() const { return fonts_; }
    // Shapes everything anew from here on, as after the faces changed.
    void Forget() { cache_.clear(); }

private:
    struct Key {
        std::string text;
        FontStyle style = FontStyle::Regular;
        float size = 0.0f;
        int32_t begin = 0;
        int32_t end = 0;
        bool operator==(const Key& other) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    std::shared_ptr<const ShapedLine> Cached(const Key& key) const;
    std::shared_ptr<const ShapedLine> Store(Key key, ShapedLine line);
    ShapedLine Build(const StyledText& text, int32_t begin, int32_t end, float sizePx);
    void AppendEmpty(const StyledText& text, const TextRun& run, float sizePx, ShapedLine& line);
    void AppendRun(const StyledText& text, const TextRun& run, float sizePx, ShapedLine& line);

    FontLibrary& fonts_;
    RunSplitter splitter_;
    hb_buffer_t* buffer_ = nullptr;
    hb_language_t language_ = HB_LANGUAGE_INVALID;
    std::unordered_map<Key, std::shared_ptr<const ShapedLine>, KeyHash> cache_;
};

#pragma once

#include "platform/text/FontStyle.h"

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A text with its <b> and <i> tags resolved: the UTF-16 that ICU and HarfBuzz read, the style of
// each unit, and where each unit came from in the UTF-8 source.
struct StyledText {
    std::string source;
    FontStyle baseStyle = FontStyle::Regular;
    icu::UnicodeString plain;
    std::vector<FontStyle> styles;
    // One byte offset per unit of plain, then the source length.
    std::vector<uint32_t> sourceBytes;

    static StyledText Parse(std::string_view utf8, FontStyle baseStyle);
    // The unit of plain that starts at or after the source byte offset.
    int32_t UnitAtByte(uint32_t byte) const;
};

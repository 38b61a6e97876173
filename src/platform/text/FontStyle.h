#pragma once

// Which variant of a family draws a run; the values combine as bit flags.
enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

inline bool IsBold(FontStyle style) {
    return (static_cast<int>(style) & 1) != 0;
}
inline bool IsItalic(FontStyle style) {
    return (static_cast<int>(style) & 2) != 0;
}
inline FontStyle MakeFontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

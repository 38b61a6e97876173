#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Code point steps through UTF-8 text, for editing.
class Utf8 {
public:
    // The well-formed, printable code points of `text`; `malformed` tells whether ill-formed
    // bytes were dropped (control characters are dropped without telling).
    static std::string Printable(std::string_view text, bool& malformed);
    // Text from outside with nothing that reaches past its own place: bidi embeddings, overrides
    // and isolates (U+202A-202E, U+2066-2069) dropped, and at most kMaxStackedMarks combining
    // marks kept on any character, enough for Thai, Vietnamese and Arabic.
    static constexpr int kMaxStackedMarks = 2;
    static std::string WithoutBidiControlsOrMarkStacks(std::string_view text);
    // The following functions expect well-formed text.
    static std::size_t CodePointCount(std::string_view text);
    // The byte where the code point before `byte` starts.
    static std::size_t PreviousBoundary(std::string_view text, std::size_t byte);
    // `byte`, or the start of the code point it falls inside.
    static std::size_t BoundaryAtOrBefore(std::string_view text, std::size_t byte);
    // How many bytes the first `count` code points take.
    static std::size_t PrefixBytes(std::string_view text, std::size_t count);
    // How many bytes the first `count` user-perceived characters take: a letter with its marks,
    // a Hangul syllable of jamo, an emoji sequence count as one.
    static std::size_t GraphemePrefixBytes(std::string_view text, std::size_t count);
};

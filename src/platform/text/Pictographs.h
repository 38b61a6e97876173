#pragma once

#include <string>
#include <string_view>

// Colour emoji, which the game's faces do not draw: pictographs shown as emoji by default, skin
// tones, flag letters, and the joiners and selectors that build emoji sequences.
class Pictographs {
public:
    // `utf8` (well-formed) without them; `dropped` tells whether any went.
    static std::string Without(std::string_view utf8, bool& dropped);
};

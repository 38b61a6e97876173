#pragma once

#include <string>

// A place as a language writes it: "2nd", "2e", "第2", "ke-2". The game's twelve languages have
// their own forms; any other gets plain digits.
class Ordinals {
public:
    // language: the primary language subtag of a BCP 47 tag, such as "en" or "pt".
    static std::string Of(int number, const std::string& language);
};

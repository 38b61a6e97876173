#pragma once

#include <string>

// A place as the language writes it: "2nd", "2e", "第2", "ke-2". Plain digits where the rules for
// the language are not at hand.
class Ordinals {
public:
    // locale: a BCP 47 tag such as "en" or "pt".
    static std::string Of(int number, const std::string& locale);
};

#pragma once

#include <string>
#include <string_view>

// Upper case by the rules of a culture, for texts shown in capitals.
class CaseMapping {
public:
    // localeId is BCP 47 or ICU style ("tr", "de-DE", "ru_RU"); an unknown one uses the root rules.
    static std::string ToUpper(std::string_view utf8, std::string_view localeId);
};

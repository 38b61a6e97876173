#pragma once

#include <string>

#include "texts/PrivacyLocalizator.h"

// The BCP 47 tag a device in a consent language draws with: it picks the CJK face and the line
// breaking. Languages the faces draw alike share "en".
inline std::string ConsentLanguageTag(PrivacyLocalizator::Language language) {
    using L = PrivacyLocalizator::Language;
    switch (language) {
        case L::Japan: return "ja";
        case L::Korean: return "ko";
        case L::ChineeseSimplified: return "zh-Hans";
        case L::ChineseTraditional: return "zh-Hant";
        case L::Thai: return "th";
        default: return "en";
    }
}

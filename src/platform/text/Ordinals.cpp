#include "platform/text/Ordinals.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>

#include <memory>

std::string Ordinals::Of(int number, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale where = icu::Locale::forLanguageTag(locale, status);
    auto rules = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_ORDINAL, where, status);
    if (U_FAILURE(status)) return std::to_string(number);
    icu::UnicodeString written;
    rules->format(static_cast<int32_t>(number), written);
    std::string utf8;
    written.toUTF8String(utf8);
    return utf8.empty() ? std::to_string(number) : utf8;
}

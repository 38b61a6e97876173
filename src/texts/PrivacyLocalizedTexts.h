#pragma once

#include <map>
#include <string>

#include "texts/PrivacyLocalizator.h"

// The consent windows' texts by language, then by key; every language holds the same nine keys.
// Built on first use and read-only afterwards.
const std::map<PrivacyLocalizator::Language, std::map<std::string, std::string>>& PrivacyLocalizedTexts();

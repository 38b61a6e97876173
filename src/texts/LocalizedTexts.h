#pragma once

#include "texts/Language.h"

#include <map>
#include <string>

// Every translatable text of the game by language, then by key; every language holds the same keys.
// Built on first use and read-only afterwards.
const std::map<Language, std::map<std::string, std::string>>& LocalizedTexts();

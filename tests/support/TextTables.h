#pragma once

#include "texts/Localizator.h"
#include "texts/PrivacyLocalizator.h"

// Shows the game's texts and the consent window's in the given tables. The languages are chosen
// once per process, so both choices are made first and the tables switched after them.
inline void UseTextTables(Language game, PrivacyLocalizator::Language consent) {
    Localizator::GetTextValue("Common.Yes", false);
    Localizator::activeLanguage = game;
    PrivacyLocalizator::ChosenLanguage();
    PrivacyLocalizator::activeLanguage = consent;
}

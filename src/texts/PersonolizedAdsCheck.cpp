#include "texts/PersonolizedAdsCheck.h"

void PersonolizedAdsCheck::turnOnCheckBox() {}

#include "texts/PersonolizedAdsCheck.h"

#include "ads/ADS.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Toggle.h"

void PersonolizedAdsCheck::OnEnable() {
    if (CheckBox) CheckBox->SetIsOnWithoutNotify(Prefs().GetString(NonPersonKey, "0") == "0");
}

// "0" allows personalised ads, "1" asks for non-personalised ones only; the switch stays locked
// until the banner asked with the new value has loaded or failed.
void PersonolizedAdsCheck::Change() {
    bool allowed = CheckBox && CheckBox->isOn();
    Prefs().SetString(NonPersonKey, allowed ? "0" : "1");
    if (CheckBox) CheckBox->SetInteractable(false);
    if (ADS::Instance) {
        ADS::Instance->RequestBanner();
        ADS::Instance->RequestInterstitial();
    }
}

void PersonolizedAdsCheck::turnOnCheckBox() {
    if (CheckBox) CheckBox->SetInteractable(true);
}

#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Toggle;

// The personalised-ads switch of the consent windows; locked while a banner asked with a new
// choice has not answered.
class PersonolizedAdsCheck : public Component {
public:
    static constexpr const char* NonPersonKey = "PersonolizedAdsCheck.NonPersonKey";

    // On: personalised ads allowed.
    Ref<Toggle> CheckBox;

    void OnEnable() override;
    // The switch's value-changed handler: stores the choice and asks for ads with it.
    void Change();
    // Makes the switch usable again (the banner request made with the new choice has answered).
    void turnOnCheckBox();
};

#pragma once

#include "platform/runtime/Component.h"

// The personalised-ads switch of the consent window; locked while a banner asked with a new choice
// has not answered.
class PersonolizedAdsCheck : public Component {
public:
    // Makes the switch usable again (the banner request made with the new choice has answered).
    void turnOnCheckBox();
};

#pragma once

#include "platform/runtime/Component.h"

// Shows the purse as it counts on the label of its object: for the screens that cover the start
// menu's purse, so that a price paid or a gift won is seen to count.
class PurseLabel : public Component {
public:
    void LateUpdate() override;
};

#pragma once

#include "race/Var.h"

// What a rewarded video pays, by the kind its screen asked for, to the objects of the scene
// loaded at that moment. A kind whose payee is absent pays nothing.
class RewardPayment {
public:
    static void Pay(Var::AdsType kind);
};

#pragma once

#include "race/Enemy.h"

// Always heads for its target hole.
class EnemySpeedy : public Enemy {
protected:
    Routine Move() override {
        return SteerEvery([this] { return HoleAim(); });
    }
};

#pragma once

#include "race/Enemy.h"

// Heads for the player's racer while both are on the same platform, else for its target hole.
class EnemyAngry : public Enemy {
protected:
    Routine Move() override {
        return SteerEvery([this] { return AngryAim(); });
    }

private:
    Vec3 AngryAim() const;
};

#pragma once

#include "race/Platform.h"

// The bottom platform: racers that reach it freeze, and the player's arrival ends the race.
class FinishPlatform : public Platform {
public:
    void OnTriggerEnter(Collider& other) override;
};

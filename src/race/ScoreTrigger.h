#pragma once

#include "platform/runtime/Component.h"

// In every hole: scores the racers that fall through it.
class ScoreTrigger : public Component {
public:
    ScoreTrigger();
    void OnTriggerEnter(Collider& other) override;

private:
    void PlaySound();
};

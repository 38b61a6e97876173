#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Platform;

// In every hole: scores the racers that fall through it.
class ScoreTrigger : public Component {
public:
    // Scene data: the platform whose hole this is.
    Ref<Platform> platform;

    ScoreTrigger();
    void OnTriggerEnter(Collider& other) override;

private:
    void PlaySound();
};

#pragma once

#include "platform/runtime/Component.h"

class Transform;

// Platforms the followed racer has dropped below fade almost away, with the cubes and labels on
// them, so that the camera above always sees the racer and its own platform whole. Racers keep
// their look.
class PlatformFade : public Component {
public:
    // The followed racer; it lives and goes with the same scene.
    Transform* m_Player = nullptr;
    // What is left of a passed platform.
    float fadedAlpha = 0.12f;
    float fadeSeconds = 0.35f;

    void LateUpdate() override;
};

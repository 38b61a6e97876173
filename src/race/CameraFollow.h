#pragma once

#include "platform/runtime/Component.h"

class Transform;

// Follows the player's racer along x and y with a dead zone and smoothing; z stays as placed.
class CameraFollow : public Component {
public:
    float xMargin = 1.0f;
    float yMargin = 1.0f;
    float xSmooth = 8.0f;
    float ySmooth = 8.0f;
    // The followed racer; it lives and goes with the same scene.
    Transform* m_Player = nullptr;

    void LateUpdate() override;
};

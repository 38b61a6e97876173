#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class GameObject;

// Follows the player's racer along x and y with a dead zone and smoothing; z stays as placed.
class CameraFollow : public Component {
public:
    float xMargin = 1.0f;
    float yMargin = 1.0f;
    float xSmooth = 8.0f;
    float ySmooth = 8.0f;
    Ref<GameObject> m_Player;

    void LateUpdate() override;
};

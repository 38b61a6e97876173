#pragma once

#include "platform/runtime/Component.h"

class Transform;

// A ring in the player's colour at the foot of the player's ball, so that the player's ball is
// told from the others at a glance, whatever skin they all wear. Drawn only: it has no body and
// does not turn with the ball.
class PlayerRing : public Component {
public:
    // The followed ball; it lives and goes with the same scene.
    Transform* ball = nullptr;
    // From the ball's centre down to just above the ground it rolls on.
    float drop = 0.0f;

    void LateUpdate() override;
};

#pragma once

#include <vector>

#include "platform/runtime/Component.h"

class Transform;

// Platforms the followed racer has dropped below fade away, with the cubes and labels on them,
// so that the camera above always sees the racer and its own platform whole, untinted. Racers
// keep their look.
class PlatformFade : public Component {
public:
    // The followed racer; it lives and goes with the same scene.
    Transform* m_Player = nullptr;
    float fadeSeconds = 0.3f;

    void LateUpdate() override;

private:
    // Per platform of the course, from the top: faded whole.
    std::vector<bool> gone_;
};

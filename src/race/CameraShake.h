#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

// Shakes its object round the local position it was given, fading out: a hard landing felt
// through the camera. A new shake takes over when it is stronger than what is left.
class CameraShake : public Component {
public:
    // strength in world units.
    void Shake(float strength, float seconds);
    void LateUpdate() override;

    bool shaking() const { return left_ > 0.0f; }

private:
    Vec3 rest_{};
    float strength_ = 0.0f;
    float seconds_ = 0.0f;
    float left_ = 0.0f;
};

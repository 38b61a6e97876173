#pragma once

#include <functional>

#include "platform/runtime/Math.h"
#include "race/Ball.h"

// A computer-controlled racer; its kind decides where it steers.
class Enemy : public Ball {
public:
    void Start() override;
    void UpdateProgress() override;

protected:
    virtual Routine Move();
    // One step of the speed ramp from standstill to `speed`.
    void RecoverSpeed();
    // Heads for `aim` at the ramped speed, gravity keeping the vertical velocity.
    void SteerTowards(Vec3 aim);
    // Steers ten times a second toward the aim point the kind chooses.
    Routine SteerEvery(std::function<Vec3()> aimPoint);
    Vec3 HoleAim() const { return TargetPosition(); }

    Vec3 direction{};
    float currentSpeed = 0.0f;
};

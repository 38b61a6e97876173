#pragma once

// A platform system driven by the frame loop (physics, tweens, drawing). Each hook runs at its
// place in the frame order of Runtime::Frame.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void FixedStep(float deltaSeconds) {}
    virtual void TweenStep(float deltaSeconds) {}
    virtual void Draw() {}
};

#pragma once

// A platform system driven by the frame loop (physics, tweens, drawing). Each hook runs at its
// place in the frame order of Runtime::Frame.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    // First in the frame: hands over work that finished outside it, such as HTTP replies.
    virtual void Poll() {}
    virtual void FixedStep(float deltaSeconds) {}
    virtual void TweenStep(float deltaSeconds) {}
    virtual void Draw() {}
};

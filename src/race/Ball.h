#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "race/Platform.h"

class Name;
class Rigidbody;

// A racer: its score, target hole, top speed, floating label and skin index.
class Ball : public Component {
public:
    float speed = 4.0f;
    int currentScore = 0;
    Ref<Name> nameBall;
    int indexOfSkin = 0;

    void Start() override;
    // Counts a hole and draws the next target.
    virtual void UpdateProgress();
    // On platform `platformNumber` and moving down: what a drop through one of its holes looks like.
    bool IsDroppingFrom(int platformNumber) const;
    float GetDistanceToTarget() const;
    void ChangePos(int pos);
    void ChangeName(const std::string& name);
    // Hides the label and stops the racer for good.
    void FreezePosition();

protected:
    // Keeps the racer inside the vertical cylinder around the course axis.
    void Clamp();
    // Steers the body across at `across` (y ignored), keeping gravity's pull and no more climb
    // than a hop onto a cube.
    void Steer(Vec3 across);
    Vec3 TargetPosition() const;
    // The hole markers of the racer's platform; none without a course.
    const HoleMarkers* CurrentHoles() const;

    int numberTarget = 0;
    Rigidbody* _rb = nullptr;
    Transform* _transform = nullptr;

private:
    float radius = 3.2f;
};

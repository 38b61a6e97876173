#pragma once

#include "platform/runtime/Math.h"

class Collider;
class GameObject;

// What a component learns about a new contact. The pointers are valid during the callback.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    // A contact point in world space.
    Vec3 point;
    // This object's velocity minus the other's at the point, as they were just before the step.
    Vec3 relativeVelocity;
};

#pragma once

#include "platform/runtime/Math.h"

// The eye the frame is drawn from. It looks along its local -z axis with +y up, as GL does.
struct RenderCamera {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
    // Opens the vertical angle on narrow screens until this many degrees show across; 0 for none.
    float minHorizontalFieldOfView = 0.0f;
    float nearPlane = 0.1f;
    float farPlane = 200.0f;
    Color background{0.2f, 0.3f, 0.5f, 1.0f};
    // Off to draw over what is already in the frame.
    bool clear = true;

    static RenderCamera LookingAt(Vec3 eye, Vec3 target, Vec3 up = {0.0f, 1.0f, 0.0f});
    Vec3 Forward() const { return rotation * Vec3{0.0f, 0.0f, -1.0f}; }
    Mat4 View() const;
    Mat4 Projection(float aspect) const {
        return Mat4::Perspective(FittedFieldOfView(fieldOfView, minHorizontalFieldOfView, aspect), aspect, nearPlane, farPlane);
    }
};

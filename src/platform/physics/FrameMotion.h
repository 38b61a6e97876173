#pragma once

#include "platform/runtime/Math.h"

// How a frame of reference moves: the velocity of its origin and its rate of turn (radians per
// second), in world axes.
struct FrameMotion {
    Vec3 origin;
    Vec3 linear;
    Vec3 angular;

    Vec3 VelocityAt(Vec3 point) const { return linear + Cross(angular, point - origin); }
};

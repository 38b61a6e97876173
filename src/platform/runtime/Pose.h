#pragma once

#include "platform/runtime/Math.h"

// Where something is, how it is turned and how large, in some frame of reference.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1.0f, 1.0f, 1.0f};
};

// The pose of what sits at `local` in a frame that is itself at `parent`.
inline Pose PoseUnder(const Pose& parent, const Pose& local) {
    return {parent.position + parent.rotation * Scale(parent.scale, local.position), parent.rotation * local.rotation,
            Scale(parent.scale, local.scale)};
}

#pragma once

#include "platform/runtime/Math.h"

class Transform;

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1.0f, 1.0f, 1.0f};
};

// The world pose in one walk up the hierarchy (Transform's own getters walk it once per call).
Pose WorldPose(const Transform& transform);
// The world pose of a transform whose parent is at `parentPose`.
Pose WorldPoseUnder(const Pose& parentPose, const Transform& transform);

/*
 * Composes world poses from local ones, recursing up to the root, whose local pose is its world
 * pose.
 */
#include "platform/physics/WorldPose.h"

#include "platform/runtime/Transform.h"

Pose WorldPose(const Transform& transform) {
    if (transform.parent() == nullptr) return {transform.localPosition(), transform.localRotation(), transform.localScale()};
    return WorldPoseUnder(WorldPose(*transform.parent()), transform);
}

Pose WorldPoseUnder(const Pose& parent, const Transform& transform) {
    // Scaled, then rotated, then moved: under an unturned parent at x = 10 with scale 2, local x =
    // 3 lands at 16.
    return {parent.position + parent.rotation * Scale(parent.scale, transform.localPosition()),
            parent.rotation * transform.localRotation(), Scale(parent.scale, transform.localScale())};
}

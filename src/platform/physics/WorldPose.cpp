#include "platform/physics/WorldPose.h"

#include "platform/runtime/Transform.h"

Pose WorldPose(const Transform& transform) {
    Pose local{transform.localPosition(), transform.localRotation(), transform.localScale()};
    if (transform.parent() == nullptr) return local;
    Pose parent = WorldPose(*transform.parent());
    return {parent.position + parent.rotation * Scale(parent.scale, local.position), parent.rotation * local.rotation,
            Scale(parent.scale, local.scale)};
}

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Pose.h"

class GameObject;

// Position, rotation and scale relative to the parent, and the hierarchy of objects.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Pose localPose() const { return {localPosition_, localRotation_, localScale_}; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    // Position, rotation and scale in one walk up the hierarchy, where each getter walks it alone.
    Pose worldPose() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Mat4 localToWorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as a body handed to a moving platform must.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Bumped by every change of this transform's own pose, so physics can tell a teleport
    // made by game code from its own write-back.
    std::uint64_t version() const { return version_; }

private:
    GameObject& gameObject_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t version_ = 0;
};

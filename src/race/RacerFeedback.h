#pragma once

#include <memory>
#include <vector>

#include "platform/geometry/MeshData.h"
#include "platform/graphics/Material.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"

class Ball;
class CameraShake;

// What the player feels of the race on its own ball: a drop through a hole bursts into bits with
// a rising whistle; a landing squashes the ball with a thud, and a hard one shakes the camera; a
// knock against another ball is heard. Only while racing; the sounds obey the sound switch.
class RacerFeedback : public Component {
public:
    Ref<CameraShake> shake;
    // The bits of a drop's burst.
    std::shared_ptr<const MeshData> bitMesh;
    std::vector<MaterialPtr> bitMaterials;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(Collision& collision) override;

private:
    void Dropped();
    void Landed(float speed);

    // The racer on the same object, found once: a search of the object's components for it would
    // cast through every one of them each frame.
    Ref<Ball> ball_;
    int seenScore_ = 0;
    Tween squash_;
};

#pragma once

#include <memory>
#include <vector>

#include "platform/geometry/MeshData.h"
#include "platform/graphics/Material.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class GameObject;

// Bits thrown up and out from the object's position, tumbling, falling and shrinking away; the
// object removes itself once they are gone. The spread is even, not drawn from the game's random
// numbers, so that a burst never changes what a seeded game does.
class ParticleBurst : public Component {
public:
    std::shared_ptr<const MeshData> mesh;
    // Taken in turn, bit by bit.
    std::vector<MaterialPtr> materials;
    int count = 20;
    float speed = 2.8f;
    float size = 0.14f;
    float lifetime = 0.75f;
    float gravity = -9.0f;

    void Start() override;
    void Update() override;

private:
    struct Bit {
        Ref<GameObject> object;
        Vec3 velocity;
        Vec3 spin;
    };

    std::vector<Bit> bits_;
    float age_ = 0.0f;
};

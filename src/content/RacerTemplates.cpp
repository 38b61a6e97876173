#include "content/RacerTemplates.h"

#include "content/Palette.h"
#include "content/SceneMeshes.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/TextMesh.h"
#include "race/Name.h"

GameObject* MakeRacerBall(const char* name, Transform* parent) {
    GameObject* ball = GameObject::Create(name, parent);
    auto* renderer = ball->AddComponent<MeshRenderer>();
    renderer->mesh = SceneMeshes::Ball();
    renderer->sharedMaterial = std::make_shared<Material>(Material{"ball", palette::kBall});
    renderer->blobShadowRadius = 0.45f;
    auto* collider = ball->AddComponent<SphereCollider>();
    collider->SetRadius(0.3f);
    collider->SetFriction(0.6f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetMass(1.0f);
    // Falling down a column of aligned holes, a ball gets fast enough to cross a platform's slab
    // between two steps: swept, it lands on it. Slower than 10 m/s it moves less than 0.2 a step,
    // which the discrete step holds, and rolls as before.
    body->SetSweptSphereRadius(0.2f);
    return ball;
}

Template EnemyTemplate() {
    return Template("Enemy", [](Transform* parent) { return MakeRacerBall("Enemy", parent); });
}

Template NameTemplate() {
    return Template("Name", [](Transform* parent) {
        GameObject* label = GameObject::Create("Name", parent);
        auto* text = label->AddComponent<TextMesh>();
        text->characterSize = 0.32f;
        // Above the point over the ball, so the ball never hides its own name.
        text->anchor = TextAnchor::LowerCenter;
        text->color = palette::kPlayerLabel;
        label->AddComponent<Name>();
        return label;
    });
}

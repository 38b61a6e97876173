#include "platform/render/ScenePainter.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/runtime/Runtime.h"

namespace {

// Freeing the copies of dropped meshes and materials now and then is plenty.
constexpr int kFramesPerSweep = 120;
// Shadows fade out over this drop to the ground.
constexpr float kShadowFadeHeight = 4.0f;
constexpr float kShadowOpacity = 0.55f;

}  // namespace

Mat4 ScenePainter::Squashed(const MeshRenderer& renderer) {
    const Transform& transform = renderer.transform();
    Mat4 model = transform.localToWorldMatrix();
    Vec3 s = renderer.squash;
    if (s.x == 1.0f && s.y == 1.0f && s.z == 1.0f) return model;
    Vec3 at = transform.position();
    // About the object's position: scale the offsets from it along each world axis.
    for (int column = 0; column < 4; ++column) {
        float w = column == 3 ? 1.0f : 0.0f;
        const float axis[3] = {s.x, s.y, s.z};
        const float centre[3] = {at.x, at.y, at.z};
        for (int row = 0; row < 3; ++row) {
            model.at(row, column) = centre[row] * w + (model.at(row, column) - centre[row] * w) * axis[row];
        }
    }
    return model;
}

RenderCamera ScenePainter::ViewOf(const Camera* camera) {
    RenderCamera view;
    if (camera == nullptr) {
        view.background = {0.0f, 0.0f, 0.0f, 1.0f};
        return view;
    }
    view.position = camera->transform().position();
    view.rotation = camera->transform().rotation();
    view.fieldOfView = camera->fieldOfView;
    view.minHorizontalFieldOfView = camera->minHorizontalFieldOfView;
    view.nearPlane = camera->nearPlane;
    view.farPlane = camera->farPlane;
    view.background = camera->backgroundColor;
    view.clear = camera->clearWithBackground;
    return view;
}

const std::pair<Vec3, Vec3>& ScenePainter::BoundsOf(const std::shared_ptr<const MeshData>& mesh) {
    if (const auto* known = bounds_.Find(mesh)) return *known;
    return bounds_.Insert(mesh, MeshBounds(*mesh), [](auto&) {});
}

RenderCamera ScenePainter::Paint(Renderer& renderer, int width, int height) {
    RenderCamera camera = ViewOf(Camera::main());
    renderer.BeginFrame(camera, width, height);
    ground_.Clear();
    std::vector<MeshRenderer*> casters;
    for (MeshRenderer* meshRenderer : FindObjectsOfType<MeshRenderer>()) {
        if (!meshRenderer->isActiveAndEnabled() || !meshRenderer->mesh) continue;
        MeshHandle mesh = resources_.Mesh(meshRenderer->mesh);
        if (!mesh.isValid()) continue;
        const Transform& transform = meshRenderer->transform();
        renderer.DrawMesh(mesh, resources_.Material(meshRenderer->sharedMaterial), Squashed(*meshRenderer));
        ground_.Add(*meshRenderer->mesh, transform, BoundsOf(meshRenderer->mesh));
        if (meshRenderer->blobShadowRadius > 0.0f) casters.push_back(meshRenderer);
    }
    for (MeshRenderer* caster : casters) {
        Vec3 from = caster->transform().position();
        std::optional<Vec3> ground = ground_.Below(from, &caster->transform());
        if (!ground) continue;
        float fade = 1.0f - Clamp01((from.y - ground->y) / kShadowFadeHeight);
        renderer.DrawBlobShadow(*ground, caster->blobShadowRadius, kShadowOpacity * fade);
    }
    if (++framesSinceSweep_ >= kFramesPerSweep) {
        framesSinceSweep_ = 0;
        resources_.Sweep();
        bounds_.Sweep([](auto&) {});
    }
    return camera;
}

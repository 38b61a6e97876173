#pragma once

#include "platform/render/GroundProbe.h"
#include "platform/render/IdentityCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneResources.h"

class Camera;
class MeshRenderer;
class Runtime;

// Draws the current scene: every active mesh renderer from the main camera, a blob shadow on
// the surface below each renderer that asks for one, the camera's background behind.
class ScenePainter {
public:
    explicit ScenePainter(RenderDevice& device) : resources_(device) {}

    // Begins the renderer's frame with the scene's camera and queues the scene's meshes; gives
    // the camera, for what is drawn in the world after them.
    RenderCamera Paint(Renderer& renderer, int width, int height);

    // The main camera as the renderer takes it; a plain black view without one.
    static RenderCamera ViewOf(const Camera* camera);
    // The renderer's object placed in the world, with its squash.
    static Mat4 Squashed(const MeshRenderer& renderer);

private:
    const std::pair<Vec3, Vec3>& BoundsOf(const std::shared_ptr<const MeshData>& mesh);

    SceneResources resources_;
    IdentityCache<const MeshData, std::pair<Vec3, Vec3>> bounds_;
    GroundProbe ground_;
    int framesSinceSweep_ = 0;
};

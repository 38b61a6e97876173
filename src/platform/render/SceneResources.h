#pragma once

#include "platform/geometry/MeshData.h"
#include "platform/graphics/Material.h"
#include "platform/render/IdentityCache.h"
#include "platform/render/RenderDevice.h"

#include <memory>

// The GPU copies of the scene's meshes, textures and materials: each made the first time a
// renderer shows it and freed once the scene lets go of the original.
class SceneResources {
public:
    explicit SceneResources(RenderDevice& device) : device_(device), plain_(device.CreateMaterial({})) {}
    ~SceneResources();
    SceneResources(const SceneResources&) = delete;
    SceneResources& operator=(const SceneResources&) = delete;

    // Invalid (logged once per mesh) for a mesh that is not a triangle list.
    MeshHandle Mesh(const std::shared_ptr<const MeshData>& mesh);
    // Plain white for none. Brought up to date with the material's fields and texture on every call, since game code
    // tweens colours and swaps textures.
    MaterialHandle Material(const MaterialPtr& material);
    // Frees the copies whose originals are gone.
    void Sweep();

private:
    struct TextureCopy {
        TextureHandle handle;
        std::uint64_t version = 0;
    };

    TextureHandle Texture(const TexturePtr& texture);
    TextureHandle Upload(::Texture& texture);

    RenderDevice& device_;
    MaterialHandle plain_;
    IdentityCache<const MeshData, MeshHandle> meshes_;
    IdentityCache<::Texture, TextureCopy> textures_;
    IdentityCache<::Material, MaterialHandle> materials_;
};

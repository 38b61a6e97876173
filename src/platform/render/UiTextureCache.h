#pragma once

#include "platform/graphics/Texture.h"
#include "platform/render/RenderDevice.h"

#include <memory>
#include <unordered_map>

// A UI texture as the GPU has it. One that is a single colour all over is flagged, so that it
// can be drawn as that colour on a shared white texture and batch with everything else.
struct UiTexture {
    TextureHandle handle;
    bool uniform = false;
    Color uniformColor;
};

// The GPU copies of the UI's textures: made on first use, sent again when a texture's version
// moves on, and let go once nothing holds the texture any more.
class UiTextureCache {
public:
    explicit UiTextureCache(RenderDevice& device) : device_(device) {}
    ~UiTextureCache();
    UiTextureCache(const UiTextureCache&) = delete;
    UiTextureCache& operator=(const UiTextureCache&) = delete;

    // An invalid handle for a texture that is missing or damaged.
    const UiTexture& Get(const TexturePtr& texture);
    // Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        std::uint64_t version = 0;
        UiTexture gpu;
    };

    void Upload(Texture& texture, Entry& entry);

    RenderDevice& device_;
    std::unordered_map<const Texture*, Entry> entries_;
    UiTexture none_;
};

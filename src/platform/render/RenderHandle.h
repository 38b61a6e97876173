#pragma once

#include <cstdint>

// A name for something the render device owns; 0 names nothing. Ids are never reused, so a
// handle kept past its object's destruction finds nothing rather than a newcomer.
template <typename Tag>
struct RenderHandle {
    std::uint32_t id = 0;

    bool isValid() const { return id != 0; }
    friend bool operator==(RenderHandle a, RenderHandle b) { return a.id == b.id; }
};

using MeshHandle = RenderHandle<struct MeshTag>;
using TextureHandle = RenderHandle<struct TextureTag>;
using MaterialHandle = RenderHandle<struct MaterialTag>;

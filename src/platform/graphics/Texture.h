#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

// An RGBA8 picture in memory, row 0 at the top. The renderer uploads it on first use and again
// whenever `version` changes.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;

    static std::shared_ptr<Texture> Make(std::string name, int width, int height);
    // A picture that `paint` fills, from opaque white, the first time its pixels are wanted, so
    // that a process that never draws (headless) never pays for painting it.
    static std::shared_ptr<Texture> Deferred(std::string name, int width, int height, std::function<void(Texture&)> paint);
    // Paints a deferred picture now unless its pixels are held; nothing for any other. The
    // renderer and GetPixel call it.
    void Realize();
    // A deferred picture lets go of its pixels, to be painted again when next wanted: the
    // renderer calls it once the GPU has a copy. A deferred picture is what its paint makes, so
    // pixels set on it by hand do not outlive this.
    void Forget();
    // Sized, with pixels for every texel, or deferred and not painted yet.
    bool isValid() const {
        bool painted = pixels.size() == static_cast<size_t>(width * height * 4);
        return width > 0 && height > 0 && (painted || (paint_ && pixels.empty()));
    }
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;

private:
    std::function<void(Texture&)> paint_;
};

using TexturePtr = std::shared_ptr<Texture>;

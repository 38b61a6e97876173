#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/Texture.h"

// PNG and JPEG bytes to a texture. The size is read from the header first, so a picture that
// claims more than the caller accepts is refused before a pixel is made; and no buffer of the
// decoder may outgrow what that size needs, so a small picture cannot unpack into gigabytes.
class PictureDecoder {
public:
    struct Result {
        // Empty when the bytes were refused.
        TexturePtr texture;
        // Why they were, for one log line.
        std::string error;
    };

    // The largest side any picture may have.
    static constexpr int kAnySize = 1 << 24;

    static Result Decode(std::span<const std::uint8_t> encoded, std::string name, int maxSide = kAnySize);
};

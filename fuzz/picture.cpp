// The picture decoder on any download: it must return, and a picture it takes is whole and
// within the size asked for.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/graphics/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kMaxSide = 1024;
    PictureDecoder::Result decoded = PictureDecoder::Decode(std::span(data, size), "fuzz", kMaxSide);
    if (decoded.texture) {
        const Texture& picture = *decoded.texture;
        if (!picture.isValid() || picture.width > kMaxSide || picture.height > kMaxSide) std::abort();
    } else if (decoded.error.empty()) {
        std::abort();
    }
    return 0;
}

#include "platform/graphics/PictureDecoder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// stb takes its allocator as macros, which cannot carry a value, so the bound of the picture
// being decoded is kept here, one per thread.
thread_local std::size_t allocationLimit = std::numeric_limits<std::size_t>::max();

// Zeroed: stb 2.27 decodes a JPEG scan with a Huffman table no marker defined from whatever its
// memory held, and reads past its arrays; a zeroed table decodes nothing instead.
void* LimitedMalloc(std::size_t size) { return size > allocationLimit ? nullptr : std::calloc(1, size); }
void* LimitedRealloc(void* block, std::size_t size) {
    return size > allocationLimit ? nullptr : std::realloc(block, size);
}

}  // namespace

// Static, so that another library's copy of the reader cannot clash with this one.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_MALLOC(size) LimitedMalloc(size)
#define STBI_REALLOC(block, size) LimitedRealloc(block, size)
#define STBI_FREE(block) std::free(block)
#include <stb/stb_image.h>

namespace {

// Enough for every buffer a PNG or JPEG of this size and file length needs (16-bit channels,
// JPEG blocks padded to 16 pixels, the compressed data gathered in one piece), and no more.
std::size_t LimitFor(int width, int height, std::size_t encodedSize) {
    std::size_t paddedPixels = static_cast<std::size_t>(width + 16) * static_cast<std::size_t>(height + 16);
    return paddedPixels * 16 + encodedSize * 2 + 64 * 1024;
}

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           std::uint32_t{bytes[at + 3]};
}

// A PNG's size sits at a fixed place in its first chunk; stb's own look refuses sizes past a
// gigabyte of pixels without naming them.
bool PngSize(std::span<const std::uint8_t> bytes, std::uint32_t& width, std::uint32_t& height) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return false;
    width = BigEndian(bytes, 16);
    height = BigEndian(bytes, 20);
    return true;
}

// stb 2.27 trusts the code counts of a JPEG's Huffman tables and writes past its arrays when they
// add up to more than 256 symbols; such a picture is refused before stb reads it.
bool JpegTablesFit(std::span<const std::uint8_t> bytes) {
    // Like stb, a JPEG may start with fill bytes before its start marker.
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] == 0xff) ++at;
    if (at == 0 || at == bytes.size() || bytes[at] != 0xd8) return true;
    ++at;
    while (at + 4 <= bytes.size()) {
        std::uint8_t marker = bytes[at + 1];
        // Pixel data, fill bytes and the markers without a length.
        if (bytes[at] != 0xff || marker == 0xff || marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            ++at;
            continue;
        }
        if (marker == 0xd9) break;
        std::size_t end = at + 2 + (std::size_t{bytes[at + 2]} << 8 | bytes[at + 3]);
        if (marker == 0xc4) {
            // stb reads a table whenever its segment has a byte left, past the segment if need be.
            for (std::size_t table = at + 4; table < std::min(end, bytes.size());) {
                std::size_t symbols = 0;
                for (std::size_t i = table + 1; i <= table + 16 && i < bytes.size(); ++i) symbols += bytes[i];
                if (symbols > 256) return false;
                table += 17 + symbols;
            }
        }
        at = end;
    }
    return true;
}

std::string TooLarge(std::uint64_t width, std::uint64_t height, int maxSide) {
    return fmt::format("picture of {} x {} is larger than {} x {}", width, height, maxSide, maxSide);
}

struct LimitScope {
    explicit LimitScope(std::size_t limit) { allocationLimit = limit; }
    ~LimitScope() { allocationLimit = std::numeric_limits<std::size_t>::max(); }
};

}  // namespace

PictureDecoder::Result PictureDecoder::Decode(std::span<const std::uint8_t> encoded, std::string name, int maxSide) {
    if (encoded.empty()) return {nullptr, "no picture data"};
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return {nullptr, fmt::format("picture of {} bytes is too large", encoded.size())};
    }
    std::uint32_t pngWidth = 0;
    std::uint32_t pngHeight = 0;
    auto side = static_cast<std::uint32_t>(maxSide);
    if (PngSize(encoded, pngWidth, pngHeight) && (pngWidth > side || pngHeight > side)) {
        return {nullptr, TooLarge(pngWidth, pngHeight, maxSide)};
    }
    if (!JpegTablesFit(encoded)) return {nullptr, "picture does not decode (bad JPEG Huffman table)"};
    int length = static_cast<int>(encoded.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(encoded.data(), length, &width, &height, &channels) == 0) {
        return {nullptr, fmt::format("not a PNG or JPEG picture ({})", stbi_failure_reason())};
    }
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        return {nullptr, TooLarge(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height), maxSide)};
    }
    LimitScope limit(LimitFor(width, height, encoded.size()));
    stbi_uc* data = stbi_load_from_memory(encoded.data(), length, &width, &height, &channels, 4);
    if (data == nullptr) return {nullptr, fmt::format("picture does not decode ({})", stbi_failure_reason())};
    TexturePtr texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    texture->pixels.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return {texture, {}};
}

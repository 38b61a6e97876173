#include "platform/render/RgbaImage.h"

#include "platform/runtime/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

// Static, so that another library's copy of these readers cannot clash with this one.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

std::optional<RgbaImage> RgbaImage::Decode(std::span<const std::uint8_t> encoded) {
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Warning("render", "picture of {} bytes is too large", encoded.size());
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channels, 4);
    if (data == nullptr) {
        Log::Warning("render", "picture does not decode: {}", stbi_failure_reason());
        return std::nullopt;
    }
    RgbaImage image{width, height, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(data);
    return image;
}

std::array<std::uint8_t, 4> RgbaImage::At(int x, int y) const {
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

namespace {

void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

// Every byte reaches the file or the call says it did not: a full disk shows at the flush or
// the close, not only at the write.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool RgbaImage::SavePng(const std::string& path) const {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    std::vector<std::uint8_t> png;
    if (error || stbi_write_png_to_func(Append, &png, width, height, 4, pixels.data(), width * 4) == 0 ||
        !WriteFile(path, png)) {
        Log::Error("render", "could not write the picture {}: {}", path, error ? error.message() : std::strerror(errno));
        return false;
    }
    return true;
}

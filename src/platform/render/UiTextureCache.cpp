#include "platform/render/UiTextureCache.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstring>

namespace {

TextureOptions UiOptions() {
    TextureOptions options;
    options.repeat = false;
    return options;
}

bool IsUniform(const Texture& texture) {
    const std::vector<std::uint8_t>& p = texture.pixels;
    for (size_t i = 4; i < p.size(); i += 4) {
        if (std::memcmp(&p[i], &p[0], 4) != 0) return false;
    }
    return true;
}

}  // namespace

UiTextureCache::~UiTextureCache() {
    for (auto& [key, entry] : entries_) device_.DestroyTexture(entry.gpu.handle);
}

const UiTexture& UiTextureCache::Get(const TexturePtr& texture) {
    if (texture == nullptr) return none_;
    auto [found, added] = entries_.try_emplace(texture.get());
    Entry& entry = found->second;
    // The same address may now belong to a new texture, once the old one was freed.
    bool replaced = !added && entry.source.lock() != texture;
    if (added || replaced || entry.version != texture->version) {
        entry.source = texture;
        Upload(*texture, entry);
    }
    return entry.gpu;
}

void UiTextureCache::Upload(Texture& texture, Entry& entry) {
    device_.DestroyTexture(entry.gpu.handle);
    entry.gpu = UiTexture{};
    entry.version = texture.version;
    texture.Realize();
    if (!texture.isValid()) {
        Log::Warning("render", "texture '{}' of {}x{} has {} bytes; drawn as plain colour", texture.name, texture.width,
                     texture.height, texture.pixels.size());
        return;
    }
    entry.gpu.handle = device_.CreateTexture(texture.width, texture.height, texture.pixels, UiOptions());
    entry.gpu.uniform = IsUniform(texture);
    if (entry.gpu.uniform) entry.gpu.uniformColor = texture.GetPixel(0, 0);
    texture.Forget();
}

void UiTextureCache::Sweep() {
    std::erase_if(entries_, [this](auto& item) {
        if (!item.second.source.expired()) return false;
        device_.DestroyTexture(item.second.gpu.handle);
        return true;
    });
}

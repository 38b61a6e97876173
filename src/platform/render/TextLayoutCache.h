#pragma once

#include "platform/text/TextLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// Layouts kept by text and settings, so labels that do not change cost a lookup a frame. Entries
// unused for a long while make room once the cache grows past its limit.
class TextLayoutCache {
public:
    explicit TextLayoutCache(TextLayout& layout, std::size_t limit = 512) : layout_(layout), limit_(limit) {}

    // Valid until the next call.
    const TextLayoutResult& Get(std::string_view text, const TextLayoutSettings& settings);
    void Clear() { entries_.clear(); }
    int misses() const { return misses_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        TextLayoutSettings settings;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        TextLayoutResult result;
        std::uint64_t lastUse = 0;
    };

    void DropStale();

    TextLayout& layout_;
    std::size_t limit_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t uses_ = 0;
    int misses_ = 0;
};

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A map keyed by address, looked up a few hundred times a physics step: open addressing over a
// power-of-two table, where a node map spends a division on every lookup. Values stay where they
// are while others come and go.
template <typename Value>
class PointerMap {
public:
    Value* find(const void* key) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t at = Home(key);; at = (at + 1) & Mask()) {
            std::uint32_t slot = slots_[at];
            if (slot == kEmpty) return nullptr;
            if (items_[slot].key == key) return items_[slot].value.get();
        }
    }

    // The value for `key`, made with `Value{}` if there was none; true when it was made.
    std::pair<Value*, bool> try_emplace(const void* key) {
        if (Value* found = find(key)) return {found, false};
        // Kept at most half full, so probes stay short and always meet an empty slot.
        if ((items_.size() + 1) * 2 > slots_.size()) Rehash(std::max<std::size_t>(16, slots_.size() * 2));
        items_.push_back({key, std::make_unique<Value>()});
        Place(items_.size() - 1);
        return {items_.back().value.get(), true};
    }

    // Removes every value `stale` says so of.
    template <typename Predicate>
    void erase_if(Predicate stale) {
        if (std::erase_if(items_, [&stale](const Item& item) { return stale(std::as_const(*item.value)); }) > 0) {
            Rehash(slots_.size());
        }
    }

    std::size_t size() const { return items_.size(); }

private:
    struct Item {
        const void* key;
        std::unique_ptr<Value> value;
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    std::size_t Mask() const { return slots_.size() - 1; }
    // Fibonacci hashing: addresses step by their alignment, the multiply spreads them.
    std::size_t Home(const void* key) const {
        auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & Mask();
    }
    void Place(std::size_t index) {
        std::size_t at = Home(items_[index].key);
        while (slots_[at] != kEmpty) at = (at + 1) & Mask();
        slots_[at] = static_cast<std::uint32_t>(index);
    }
    void Rehash(std::size_t size) {
        slots_.assign(size, kEmpty);
        for (std::size_t i = 0; i < items_.size(); ++i) Place(i);
    }

    std::vector<std::uint32_t> slots_;
    std::vector<Item> items_;
};

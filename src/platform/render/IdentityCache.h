#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

// Values made once per shared object, found by the object's address. A weak pointer beside each
// value tells a new object at a freed address from the one the value was made for.
template <typename Key, typename Value>
class IdentityCache {
public:
    // The value made for this very object, or nothing.
    Value* Find(const std::shared_ptr<Key>& key) {
        auto found = entries_.find(key.get());
        if (found == entries_.end() || found->second.owner.owner_before(key) || key.owner_before(found->second.owner)) {
            return nullptr;
        }
        return &found->second.value;
    }

    // Replaces whatever an earlier object at this address left behind; `drop` gets that value.
    Value& Insert(const std::shared_ptr<Key>& key, Value value, const std::function<void(Value&)>& drop) {
        auto found = entries_.find(key.get());
        if (found != entries_.end()) {
            drop(found->second.value);
            entries_.erase(found);
        }
        return entries_.emplace(key.get(), Entry{key, std::move(value)}).first->second.value;
    }

    // Hands each value whose object is gone to `drop` and forgets it.
    void Sweep(const std::function<void(Value&)>& drop) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.owner.expired()) {
                drop(it->second.value);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Clear(const std::function<void(Value&)>& drop) {
        for (auto& [key, entry] : entries_) drop(entry.value);
        entries_.clear();
    }

private:
    struct Entry {
        std::weak_ptr<Key> owner;
        Value value;
    };

    std::unordered_map<const Key*, Entry> entries_;
};

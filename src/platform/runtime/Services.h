#pragma once

#include <typeindex>
#include <unordered_map>

// The platform services a runtime was started with (preference store, analytics, audio...),
// looked up by their interface type. The owner of the runtime owns the services.
class Services {
public:
    template <typename T>
    void Set(T* service) {
        entries_[std::type_index(typeid(T))] = service;
    }
    template <typename T>
    T* Get() const {
        auto found = entries_.find(std::type_index(typeid(T)));
        return found == entries_.end() ? nullptr : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<std::type_index, void*> entries_;
};

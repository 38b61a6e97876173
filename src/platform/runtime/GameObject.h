#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"

class Runtime;

// A named object of the scene with a transform and components. Created through the runtime
// (GameObject::Create), owned by it, freed when destroyed or when its scene unloads.
class GameObject : public Object {
public:
    GameObject(Runtime& runtime, std::string objectName);
    ~GameObject() override;

    // A new object in the current runtime, under `parent` when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first active object of that name in the current runtime; null when there is none.
    static GameObject* Find(std::string_view objectName);

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Runtime& runtime() const { return runtime_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }
    // A scene load has been asked that will unload this object when it takes effect next frame:
    // it is not, and hangs under no, object marked DontDestroyOnLoad.
    bool unloading() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), CallsOf<T>());
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = As<T>(component.get())) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = As<T>(component.get())) found.push_back(match);
        }
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* own : GetComponents<T>()) out.push_back(own);
        for (Transform* child : transform_.children()) {
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Runtime bookkeeping.
    void RefreshActivation();
    void RemoveComponent(Component* component);
    bool persistent = false;
    bool pendingDestroy = false;

private:
    // A final class is told by its exact type, far cheaper than a cast that walks the bases:
    // the objects searched every frame (open dialogs, ads) are of final classes.
    template <typename T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    template <typename T>
    static constexpr FrameCalls CallsOf() {
        using Step = void (Component::*)();
        return {!std::is_same_v<decltype(&T::Start), Step>, !std::is_same_v<decltype(&T::Update), Step>,
                !std::is_same_v<decltype(&T::LateUpdate), Step>};
    }
    void Attach(std::unique_ptr<Component> component, FrameCalls calls);

    Runtime& runtime_;
    Transform transform_;
    bool activeSelf_ = true;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/Object.h"
#include "platform/runtime/Routine.h"

class GameObject;
class Transform;
class Collider;
struct Collision;

// Which of the frame's calls a class has of its own: the frame makes only those. A class with
// any of them is started before its first Update or LateUpdate.
struct FrameCalls {
    bool start = false;
    bool update = false;
    bool lateUpdate = false;
    bool any() const { return start || update || lateUpdate; }
};

// A behaviour attached to a GameObject. The runtime calls the lifecycle methods in the frame
// order written down in Runtime.h.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    // Defined with GameObject, which callers include.
    template <typename T>
    T* GetComponent() const;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnCollisionEnter(Collision& collision) {}

    // Runs the routine at once up to its first wait; it ends with this component or when the
    // object is deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls the method registered under `name` after `delaySeconds`; dropped if this component
    // is gone by then.
    void Invoke(std::string_view name, float delaySeconds);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke();
    void RunInvokable(std::string_view name);

protected:
    void RegisterInvokable(std::string name, std::function<void()> method);

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    FrameCalls calls_;
    std::map<std::string, std::function<void()>, std::less<>> invokables_;
};

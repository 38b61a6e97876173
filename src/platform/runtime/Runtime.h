#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/RuntimeSystem.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/Time.h"

// The runtime's clock and random engine as they stood before a frame, for a recorded round to
// start from.
struct RunState {
    std::uint32_t seed = 0;
    std::uint64_t draws = 0;
    FrameClock clock;
    std::int64_t fixedAccumulator = 0;
};

// The game runtime: owns every object, runs the frame, and gives game code its clock, random
// engine, scenes and services. One runtime is current at a time (the one the app or a test made).
//
// Frame order, the same in window and headless mode:
//   work finished outside the frame (HTTP replies); pending scene load; fixed physics steps (0.02 s, with trigger and collision callbacks);
//   Start of new components; Update; due routines and Invokes; tweens; LateUpdate; draw;
//   end-of-frame routines; deferred destroys.
// Input is read by the frame loop before Frame() is called.
class Runtime {
public:
    explicit Runtime(std::uint32_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    void Frame(float deltaSeconds);

    Services& services() { return services_; }
    SceneManager& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    RandomEngine& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    KeyState& keys() { return keys_; }
    const FrameClock& clock() const { return clock_; }
    // Systems are driven in the order they were added; the runtime does not own them.
    void AddSystem(RuntimeSystem* system) { systems_.push_back(system); }
    void RemoveSystem(RuntimeSystem* system);
    // The state before the frame that applied the last scene load; the state a replay restores.
    const RunState& sceneLoadState() const { return sceneLoadState_; }
    void Restore(const RunState& state);
    // True while Frame() runs; false between frames, where the device's input arrives.
    // Where the frame loop stands: between frames, reading the devices, or running the frame's work.
    enum class Phase { BetweenFrames, Polling, Running };
    Phase phase() const { return phase_; }
    // Wall time spent in the systems' fixed steps (the physics) since the runtime began.
    double fixedStepWallSeconds() const { return fixedStepWallSeconds_; }

    GameObject* CreateObject(std::string name, Transform* parent);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // The components of exactly this class, in the order they were added.
    const std::vector<Component*>& ComponentsOfType(const std::type_info& type);

    // Components created inside a batch wake together when the outermost batch closes.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // Bookkeeping called by GameObject and Component.
    void OnComponentAdded(Component& component);
    void RefreshComponent(Component& component);

private:
    void ApplyPendingSceneLoad();
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates(bool late);
    void FlushDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FreeMarked();
    // Fills `running_` with the live components of `from` that have (or have not) started.
    void TakeLiveComponents(const std::vector<Component*>& from, bool started);
    // The lists of what the frame calls, which a freed component leaves.
    std::array<std::vector<Component*>*, 3> FrameLists() { return {&unstarted_, &updating_, &lateUpdating_}; }

    Services services_;
    SceneManager scenes_;
    Resources resources_;
    RandomEngine random_;
    RoutineScheduler routines_;
    KeyState keys_;
    FrameClock clock_;
    std::int64_t fixedAccumulator_ = 0;
    RunState sceneLoadState_;
    Phase phase_ = Phase::BetweenFrames;
    double fixedStepWallSeconds_ = 0.0;
    std::vector<RuntimeSystem*> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // In the order of components_: those with frame calls that have not started yet, those with an
    // Update of their own, and those with a LateUpdate.
    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    std::vector<Component*> lateUpdating_;
    std::vector<Component*> running_;
    std::unordered_map<std::type_index, std::vector<Component*>> byType_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Component*> pendingAwake_;
    int batchDepth_ = 0;
    Runtime* previous_ = nullptr;
};

// The calls game code makes, on the current runtime.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

template <typename T>
T* Instantiate(const Template& source, Transform* parent) {
    GameObject* made = Instantiate(source, parent);
    return made != nullptr ? made->GetComponent<T>() : nullptr;
}

// A final class is looked up by its exact type; any other is tested on every object, the type
// first: it rules out nearly every object, and more cheaply than the walk up the parents.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    auto wanted = [includeInactive](const GameObject& object) {
        return !object.pendingDestroy && (includeInactive || object.activeInHierarchy());
    };
    if constexpr (std::is_final_v<T>) {
        for (Component* component : Runtime::Current().ComponentsOfType(typeid(T))) {
            if (wanted(component->gameObject())) found.push_back(static_cast<T*>(component));
        }
    } else {
        for (const auto& object : Runtime::Current().objects()) {
            std::vector<T*> matches = object->GetComponents<T>();
            if (!matches.empty() && wanted(*object)) found.insert(found.end(), matches.begin(), matches.end());
        }
    }
    return found;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    if constexpr (std::is_final_v<T>) {
        std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    } else {
        for (const auto& object : Runtime::Current().objects()) {
            T* found = object->GetComponent<T>();
            if (found == nullptr || object->pendingDestroy || (!includeInactive && !object->activeInHierarchy())) continue;
            return found;
        }
        return nullptr;
    }
}

GameObject* FindWithTag(std::string_view tag);

template <typename T>
T* Service() {
    return Runtime::Current().services().Get<T>();
}

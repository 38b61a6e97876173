/*
 * Drives one runtime: Frame advances an integer tick clock, then calls systems, components and
 * routines phase by phase. Components enter through OnComponentAdded, which files them in the
 * lists the frame reads, and RefreshComponent decides when they wake, go live or go quiet. The
 * frame copies the callable ones into the shared running_ buffer before calling them. Batches hold
 * back waking until a whole tree or scene is built. The free functions and the Time and Input
 * calls act on the thread's current runtime, so one must exist first.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <chrono>

#include "platform/runtime/Log.h"

namespace {
thread_local Runtime* currentRuntime = nullptr;
}  // namespace

// The runtime current until now is remembered and comes back in the destructor, so nested runtimes
// must end in reverse order of creation.
Runtime::Runtime(std::uint32_t seed) : random_(seed), previous_(currentRuntime) { currentRuntime = this; }

Runtime::~Runtime() {
    // OnDisable and OnDestroy may call the free functions, which have to reach this runtime even
    // if another was current.
    currentRuntime = this;
    // Roots are gathered before any is destroyed, because the callbacks can create objects and so
    // reallocate objects_.
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform().parent() == nullptr) roots.push_back(object.get());
    }
    for (GameObject* root : roots) DestroyNow(*root);
    FreeMarked();
    currentRuntime = previous_;
}

Runtime& Runtime::Current() { return *currentRuntime; }
bool Runtime::HasCurrent() { return currentRuntime != nullptr; }

void Runtime::RemoveSystem(RuntimeSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Runtime::Frame(float deltaSeconds) {
    currentRuntime = this;
    phase_ = Phase::Polling;
    clock_.deltaTicks = SecondsToTicks(deltaSeconds);
    clock_.ticks += clock_.deltaTicks;
    ++clock_.frameCount;
    routines_.clock.ticks = clock_.ticks;
    routines_.clock.frame = clock_.frameCount;

    for (RuntimeSystem* system : systems_) system->Poll();
    phase_ = Phase::Running;
    ApplyPendingSceneLoad();
    RunFixedSteps();
    RunStarts();
    RunUpdates(false);
    routines_.RunDue();
    // Tweens step by the frame's whole ticks, as the clock does, so that a frame is told by one integer.
    float tweenSeconds = static_cast<float>(TicksToSeconds(clock_.deltaTicks));
    for (RuntimeSystem* system : systems_) system->TweenStep(tweenSeconds);
    RunUpdates(true);
    for (RuntimeSystem* system : systems_) system->Draw();
    routines_.RunEndOfFrame();
    FlushDestroys();
    keys_.EndFrame();
    phase_ = Phase::BetweenFrames;
}

void Runtime::Restore(const RunState& state) {
    // Objects, scenes and routines stay as they are; the scheduler's clock follows at the next
    // Frame.
    random_.Restore(state.seed, state.draws);
    clock_ = state.clock;
    fixedAccumulator_ = state.fixedAccumulator;
}

void Runtime::ApplyPendingSceneLoad() {
    std::optional<int> pending = scenes_.TakePendingLoad();
    if (!pending) return;
    // Frame has already advanced the clock, so this frame's step is taken back: at 500 ticks with
    // a delta of 20, 480 is stored. The accumulator needs no correction, since the fixed steps
    // come later.
    FrameClock before = clock_;
    before.ticks -= clock_.deltaTicks;
    before.frameCount -= 1;
    sceneLoadState_ = RunState{random_.seed(), random_.draws(), before, fixedAccumulator_};
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform().parent() == nullptr && !object->persistent) roots.push_back(object.get());
    }
    for (GameObject* root : roots) DestroyNow(*root);
    FreeMarked();
    scenes_.MarkLoaded(*pending);
    // The batch keeps each Awake waiting until the builder has finished, so an Awake can find
    // objects built after its own.
    BeginBatch();
    scenes_.BuilderOf(*pending)();
    EndBatch();
}

void Runtime::RunFixedSteps() {
    // Time short of a full step carries over to the next frame: with 0.02 s steps, a 0.05 s frame
    // starting from zero runs two and keeps 0.01 s. A short frame may run none.
    fixedAccumulator_ += clock_.deltaTicks;
    while (fixedAccumulator_ >= kFixedStepTicks) {
        fixedAccumulator_ -= kFixedStepTicks;
        clock_.fixedTicks += kFixedStepTicks;
        auto began = std::chrono::steady_clock::now();
        for (RuntimeSystem* system : systems_) system->FixedStep(Time::fixedDeltaTime());
        fixedStepWallSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
}

// Nothing is freed while components run (destroys wait for the end of the frame, loads for its
// start), so the list holds plain pointers; each is checked again right before its call.
void Runtime::TakeLiveComponents(const std::vector<Component*>& from, bool started) {
    running_.clear();
    for (Component* component : from) {
        if (component->live_ && component->started_ == started && !component->gameObject().pendingDestroy) {
            running_.push_back(component);
        }
    }
}

void Runtime::RunStarts() {
    // The list is fixed before the first Start, so a component added by a Start waits for the next
    // frame, and gets no Update before then.
    TakeLiveComponents(unstarted_, false);
    if (running_.empty()) return;
    for (Component* component : running_) {
        // An earlier Start may have disabled this component; it then stays in unstarted_ and is
        // started once it is live again.
        if (!component->live_ || component->started_) continue;
        component->started_ = true;
        component->Start();
    }
    std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
}

void Runtime::RunUpdates(bool late) {
    TakeLiveComponents(late ? lateUpdating_ : updating_, true);
    for (Component* component : running_) {
        if (!component->live_) continue;
        if (late) {
            component->LateUpdate();
        } else {
            component->Update();
        }
    }
}

// An unknown type gets an empty list. The reference is to the runtime's own list, which changes as
// components are added or destroyed.
const std::vector<Component*>& Runtime::ComponentsOfType(const std::type_info& type) { return byType_[type]; }

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* made = objects_.back().get();
    if (parent != nullptr) made->transform().SetParent(parent, false);
    return made;
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    if (object->transform().parent() != nullptr) {
        Log::Warning("runtime", "DontDestroyOnLoad works on root objects; '{}' has a parent", object->name);
        return;
    }
    object->persistent = true;
}

void Runtime::EndBatch() {
    // Only the outermost batch wakes anything; an inner one just lowers the depth.
    if (--batchDepth_ > 0) return;
    while (!pendingAwake_.empty()) {
        // The waiting list is copied and cleared before waking, since an Awake may instantiate and
        // its own batch then drains only what it added. A component listed twice still wakes once,
        // because awoken_ is set by the second visit.
        std::vector<Ref<Component>> waking;
        for (Component* component : pendingAwake_) waking.emplace_back(component);
        pendingAwake_.clear();
        for (const Ref<Component>& ref : waking) {
            if (Component* component = ref.get()) RefreshComponent(*component);
        }
    }
}

void Runtime::OnComponentAdded(Component& component) {
    components_.push_back(&component);
    const FrameCalls& calls = component.calls_;
    if (calls.any()) unstarted_.push_back(&component);
    if (calls.update) updating_.push_back(&component);
    if (calls.lateUpdate) lateUpdating_.push_back(&component);
    // typeid gives the dynamic class, so the component must be fully constructed by now. Filing
    // comes before the refresh so that its Awake can already find it by type.
    byType_[typeid(component)].push_back(&component);
    RefreshComponent(component);
}

void Runtime::RefreshComponent(Component& component) {
    GameObject& owner = component.gameObject();
    if (owner.pendingDestroy) return;
    bool active = owner.activeInHierarchy();
    // Awake runs once, the first time the object is active, even when the component itself is
    // disabled; enabled_ only matters for going live.
    if (!component.awoken_) {
        if (!active) return;
        if (batchDepth_ > 0) {
            pendingAwake_.push_back(&component);
            return;
        }
        component.awoken_ = true;
        component.Awake();
        // Awake may have deactivated the object, so the state is read again.
        active = owner.activeInHierarchy();
    }
    bool shouldLive = component.enabled_ && active && !owner.pendingDestroy;
    if (shouldLive && !component.live_) {
        // The flag changes before the callback, so a refresh made from inside OnEnable does not
        // call it a second time.
        component.live_ = true;
        component.OnEnable();
    } else if (!shouldLive && component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    // Deactivating the object stops the routines; disabling only the component lets them go on.
    if (!active) routines_.StopAllFor(component);
}

GameObject* Instantiate(const Template& source, Transform* parent) {
    if (!source) {
        Log::Error("runtime", "Instantiate of an empty template");
        return nullptr;
    }
    Runtime& runtime = Runtime::Current();
    // Outside any other batch, the new components have woken by the time this returns; inside one,
    // they wake when the outer batch closes.
    runtime.BeginBatch();
    GameObject* made = source.BuildUnder(parent);
    runtime.EndBatch();
    return made;
}

void Destroy(GameObject* object) { Runtime::Current().Destroy(object); }
void Destroy(Component* component) { Runtime::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject* object) { Runtime::Current().DontDestroyOnLoad(object); }

GameObject* FindWithTag(std::string_view tag) {
    for (const auto& object : Runtime::Current().objects()) {
        if (!object->pendingDestroy && object->activeInHierarchy() && object->CompareTag(tag)) return object.get();
    }
    return nullptr;
}

float Time::deltaTime() { return static_cast<float>(TicksToSeconds(Runtime::Current().clock().deltaTicks)); }
float Time::time() { return static_cast<float>(TicksToSeconds(Runtime::Current().clock().ticks)); }
double Time::timeAsDouble() { return TicksToSeconds(Runtime::Current().clock().ticks); }
std::int64_t Time::frameCount() { return Runtime::Current().clock().frameCount; }

bool Input::GetKey(KeyCode key) {
    const KeyState& keys = Runtime::Current().keys();
    // Pressed counts too, so a key reads as down in the frame of its press even if it is no longer
    // held.
    return keys.Held(key) || keys.Pressed(key);
}
bool Input::GetKeyDown(KeyCode key) { return Runtime::Current().keys().Pressed(key); }

int Input::GetKeyPresses(KeyCode key) { return Runtime::Current().keys().Presses(key); }

/*
 * Drives coroutines and delayed calls by name from a clock that its owner sets before each pass.
 * Start runs a routine to its first wait, and after that RunDue and RunEndOfFrame resume the tasks
 * whose wait is over. Stopping and cancelling just set flags, so they can be called from inside a
 * running routine; Sweep and RunDueInvokes remove the entries later.
 */
#include "platform/runtime/RoutineScheduler.h"

#include <algorithm>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

namespace {
// Once a scene load is asked, the routines and delayed calls of what it will unload wait for it,
// and so never run: a screen being left does nothing more.
bool Held(const Component* host) { return host != nullptr && host->gameObject().unloading(); }
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_) {
        if (task->root) task->root.destroy();
    }
}

RoutineId RoutineScheduler::Start(Component& host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->host = &host;
    task->hostAddress = &host;
    task->root = handle;
    task->leaf = handle;
    task->clock = &clock;
    handle.promise().task = task.get();
    // The task stays at its heap address when tasks_ grows, so this reference survives the push
    // and any routine started during the first run.
    RoutineTask& started = *task;
    tasks_.push_back(std::move(task));
    // Like the engine this mirrors: the routine runs at once up to its first wait.
    Resume(started);
    return started.id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& task : tasks_) {
        if (task->id == id) task->stopped = true;
    }
}

void RoutineScheduler::StopAllFor(const Component& host) {
    for (auto& task : tasks_) {
        if (task->hostAddress == &host) task->stopped = true;
    }
}

void RoutineScheduler::Invoke(Component& host, std::string name, float delaySeconds) {
    invokes_.push_back({&host, &host, std::move(name), clock.ticks + SecondsToTicks(delaySeconds), false});
}

bool RoutineScheduler::IsInvoking(const Component& host, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& pending) {
        return !pending.cancelled && pending.hostAddress == &host && pending.name == name;
    });
}

void RoutineScheduler::CancelInvokes(const Component& host) {
    for (auto& pending : invokes_) {
        if (pending.hostAddress == &host) pending.cancelled = true;
    }
}

bool RoutineScheduler::IsDue(const RoutineTask& task, bool endOfFrame) const {
    if (task.done || task.stopped || task.running || Held(task.host.get())) return false;
    switch (task.wait) {
        case WaitKind::Ready: return !endOfFrame;
        case WaitKind::Seconds: return !endOfFrame && clock.ticks >= task.wakeTicks;
        case WaitKind::Frame: return !endOfFrame && clock.frame >= task.wakeFrame;
        case WaitKind::EndOfFrame: return endOfFrame && clock.frame >= task.wakeFrame;
        case WaitKind::Until: return !endOfFrame && task.until && task.until();
    }
    return false;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    Component* host = task.host.get();
    // An inactive host ends its routine for good; reactivating the object does not continue it.
    if (host == nullptr || !host->gameObject().activeInHierarchy()) {
        task.stopped = true;
        return;
    }
    // Reset before resuming, because the next co_await writes the new wait while resume() is still
    // on the stack.
    task.wait = WaitKind::Ready;
    task.running = true;
    task.leaf.resume();
    task.running = false;
}

void RoutineScheduler::RunDue() {
    // Routines started while this pass runs have already run once; they wait for the next pass.
    size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index on each turn, since a resumed routine may start others and make
        // tasks_ reallocate.
        RoutineTask& task = *tasks_[i];
        if (IsDue(task, false)) Resume(task);
    }
    RunDueInvokes();
    Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
    clock.endOfFramePhase = true;
    size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (IsDue(task, true)) Resume(task);
    }
    clock.endOfFramePhase = false;
    Sweep();
}

void RoutineScheduler::RunDueInvokes() {
    // Due calls are copied out and dropped from invokes_ before any of them runs, because a called
    // method may use Invoke and grow the list. A call it adds with zero delay runs in the next
    // pass.
    std::vector<PendingInvoke> due;
    for (auto& pending : invokes_) {
        if (!pending.cancelled && pending.dueTicks <= clock.ticks && !Held(pending.host.get())) {
            due.push_back(pending);
            pending.cancelled = true;
        }
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const PendingInvoke& pending) { return pending.cancelled; }),
                   invokes_.end());
    // Earlier due times run first, and calls due at the same tick keep the order in which they
    // were asked for.
    std::stable_sort(due.begin(), due.end(),
                     [](const PendingInvoke& a, const PendingInvoke& b) { return a.dueTicks < b.dueTicks; });
    for (auto& pending : due) {
        if (Component* host = pending.host.get()) host->RunInvokable(pending.name);
    }
}

void RoutineScheduler::Sweep() {
    for (auto& task : tasks_) {
        // A coroutine may be destroyed only while suspended, so a running one is left for a later
        // sweep.
        if (task->running) continue;
        if (!task->host) task->stopped = true;
        if ((task->done || task->stopped) && task->root) {
            // Destroying the root also frees a child awaited as a temporary, since that Routine
            // object lives in the parent's frame.
            task->root.destroy();
            task->root = {};
        }
    }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const auto& task) { return !task->root && !task->running; }),
                 tasks_.end());
}

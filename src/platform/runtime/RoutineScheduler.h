#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

class Component;

enum class WaitKind { Ready, Seconds, Frame, EndOfFrame, Until };

struct SchedulerClock {
    std::int64_t ticks = 0;
    std::int64_t frame = 0;
    bool endOfFramePhase = false;
};

struct RoutineTask {
    RoutineId id = 0;
    Ref<Component> host;
    Component* hostAddress = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::Ready;
    std::int64_t wakeTicks = 0;
    std::int64_t wakeFrame = 0;
    std::function<bool()> until;
    bool done = false;
    bool stopped = false;
    bool running = false;
    const SchedulerClock* clock = nullptr;
};

// Runs the timed routines and the delayed calls by name of one runtime. Once a scene load is asked,
// those of the objects it will unload no longer run.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Component& host, Routine routine);
    void Stop(RoutineId id);
    void StopAllFor(const Component& host);
    void Invoke(Component& host, std::string name, float delaySeconds);
    bool IsInvoking(const Component& host, std::string_view name) const;
    void CancelInvokes(const Component& host);

    // Resumes routines whose wait is over and calls due invokes (after Update).
    void RunDue();
    // Resumes routines waiting for the end of the frame.
    void RunEndOfFrame();
    // Frees the frames of stopped, finished and orphaned routines.
    void Sweep();

    SchedulerClock clock;
    size_t activeCount() const { return tasks_.size(); }

private:
    struct PendingInvoke {
        Ref<Component> host;
        const Component* hostAddress = nullptr;
        std::string name;
        std::int64_t dueTicks = 0;
        bool cancelled = false;
    };

    bool IsDue(const RoutineTask& task, bool endOfFrame) const;
    void Resume(RoutineTask& task);
    void RunDueInvokes();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<PendingInvoke> invokes_;
    RoutineId nextId_ = 1;
};

#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/runtime/Coroutine.h"

struct RoutineTask;
using RoutineId = std::uint64_t;

struct WaitForSeconds {
    float seconds = 0.0f;
};
// Resumes in the next frame's routine phase.
struct NextFrame {};
// Resumes after this frame has been drawn.
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// Work that finishes outside the routine, such as an HTTP request: `co_await work` waits until
// work.Done() holds and gives back work.TakeResult().
template <typename Work>
concept OutsideWork = requires(Work& work) {
    { work.Done() } -> std::convertible_to<bool>;
    work.TakeResult();
};

// A timed routine: a coroutine started on a host component with StartCoroutine. It may
// co_await the waits above or another Routine, which then runs to its end first.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };
    struct WaitAwaiter {
        std::function<void(RoutineTask&)> arm;
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle waiting) noexcept;
        void await_resume() noexcept {}
    };
    // Holds the work itself when it was handed over, a reference when it was named.
    template <typename Work>
    struct OutsideWorkAwaiter {
        Work work;
        bool await_ready() { return work.Done(); }
        void await_suspend(Handle waiting) {
            WaitUntilDone(waiting, [this] { return work.Done(); });
        }
        auto await_resume() { return work.TakeResult(); }
    };
    struct ChildAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(NextFrame wait);
        WaitAwaiter await_transform(WaitForEndOfFrame wait);
        WaitAwaiter await_transform(WaitUntil wait);
        template <typename Work>
            requires OutsideWork<std::remove_reference_t<Work>>
        OutsideWorkAwaiter<Work> await_transform(Work&& work) {
            return {std::forward<Work>(work)};
        }
        ChildAwaiter await_transform(Routine&& child) { return {child.handle_}; }
        ChildAwaiter await_transform(Routine& child) { return {child.handle_}; }
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    static void WaitUntilDone(Handle waiting, std::function<bool()> done);
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

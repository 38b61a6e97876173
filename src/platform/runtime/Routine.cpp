/*
 * Links co_await in a routine to the RoutineTask that the scheduler reads. A wait becomes a
 * function that runs once the coroutine has suspended and writes into the task what must hold
 * before it resumes. Awaiting another routine moves the task's leaf down to the child, and the
 * child's end moves it back to the parent, so the innermost coroutine is the one resumed.
 */
#include "platform/runtime/Routine.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/Time.h"

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        promise.task->leaf = promise.continuation;
        return promise.continuation;
    }
    // With no continuation the outermost routine has ended; its frame stays suspended here until
    // Sweep destroys it.
    promise.task->done = true;
    return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(Handle waiting) noexcept { arm(*waiting.promise().task); }

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& childPromise = child.promise();
    childPromise.task = parent.promise().task;
    childPromise.continuation = parent;
    childPromise.task->leaf = child;
    return child;
}

void Routine::promise_type::unhandled_exception() {
    Log::ErrorWithTrace("runtime", "a routine ended with an exception");
    if (task != nullptr) task->stopped = true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return {[wait](RoutineTask& task) {
        task.wait = WaitKind::Seconds;
        task.wakeTicks = task.clock->ticks + SecondsToTicks(wait.seconds);
    }};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {[](RoutineTask& task) {
        task.wait = WaitKind::Frame;
        task.wakeFrame = task.clock->frame + 1;
    }};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return {[](RoutineTask& task) {
        task.wait = WaitKind::EndOfFrame;
        // Asked for in the update part of frame 10, this wakes at the end of frame 10; asked for
        // in the end-of-frame phase, it wakes at the end of frame 11.
        task.wakeFrame = task.clock->endOfFramePhase ? task.clock->frame + 1 : task.clock->frame;
    }};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    return {[condition = std::move(wait.condition)](RoutineTask& task) {
        task.wait = WaitKind::Until;
        task.until = condition;
    }};
}

void Routine::WaitUntilDone(Handle waiting, std::function<bool()> done) {
    RoutineTask& task = *waiting.promise().task;
    task.wait = WaitKind::Until;
    task.until = std::move(done);
}

#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"
#include "platform/RoutineRecord.h"

namespace pantrova {

uint64_t gRoutineFrame = 0;
RoutineRecord* gCurrentRoutine = nullptr;

#ifdef PANTROVA_NO_TAIL_CALLS
// Without tail calls (the browser build) a routine hands over to its parent by resuming it,
// except when the parent's co_await started it and goes on by itself once it returns.
void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (!p.continuation) return;
    if (p.record) p.record->leaf = Routine::Handle::from_address(p.continuation.address());
    if (!p.startedInline) p.continuation.resume();
}

bool Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.record = parent.promise().record;
    if (child.record) child.record->leaf = handle_;
    child.startedInline = true;
    handle_.resume();
    child.startedInline = false;
    return !handle_.done();  // a child that already ended lets the parent go on at once
}
#else
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.record) p.record->leaf = Routine::Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    return std::noop_coroutine();
}
#endif

void Routine::promise_type::unhandled_exception() {
    // Exceptions never cross a frame: report and end the routine.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

#ifndef PANTROVA_NO_TAIL_CALLS
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.record = parent.promise().record;
    if (child.record) child.record->leaf = handle_;
    return handle_;
}
#endif

}  // namespace pantrova

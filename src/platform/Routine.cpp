/*
 * Passes control between nested coroutines. Awaiting a child stores the parent as its continuation
 * and resumes the child at once; when the child finishes, its final awaiter resumes the parent.
 * Both steps move the leaf of the shared record.
 */
#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"
#include "platform/RoutineRecord.h"

namespace pantrova {

uint64_t gRoutineFrame = 0;
RoutineRecord* gCurrentRoutine = nullptr;

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.record) p.record->leaf = Routine::Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    // A root has no parent to resume, so control goes back to whoever resumed it.
    return std::noop_coroutine();
}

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

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.record = parent.promise().record;
    if (child.record) child.record->leaf = handle_;
    return handle_;
}

}  // namespace pantrova

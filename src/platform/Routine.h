#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace pantrova {

// Work that spans frames, written as a coroutine:
//
//   Routine Blink() {
//       co_await NextFrame();
//       co_await WaitSeconds(0.5f);
//       co_await WaitUntil([&] { return ready; });
//       co_await OtherRoutine();   // runs it to its end first
//   }
//
// A routine is started by a behaviour (Behaviour::StartRoutine) and belongs to it.
enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Until };

struct RoutineRecord;
// The frame number that waits are stamped with; kept by the engine.
extern uint64_t gRoutineFrame;

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float secondsLeft = 0.f;
        std::function<bool()> until;
        uint64_t waitFrame = 0;  // frame in which the current wait began
        std::coroutine_handle<> continuation;
        RoutineRecord* record = nullptr;
#ifdef PANTROVA_NO_TAIL_CALLS
        bool startedInline = false;  // run by its parent's co_await, which goes on by itself
#endif

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept {
            return {};
        }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
#ifdef PANTROVA_NO_TAIL_CALLS
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
#else
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
#endif
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept {
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) {
        o.handle_ = {};
    }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        Reset();
    }

    bool Valid() const {
        return static_cast<bool>(handle_);
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine from another runs the child to its end before the parent goes on.
    bool await_ready() const noexcept {
        return !handle_ || handle_.done();
    }
#ifdef PANTROVA_NO_TAIL_CALLS
    bool await_suspend(Handle parent) noexcept;
#else
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
#endif
    void await_resume() noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits, to be awaited inside a Routine.
struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0.f;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait = kind;
        p.secondsLeft = seconds;
        p.until = std::move(until);
        p.waitFrame = gRoutineFrame;
    }
    void await_resume() noexcept {}
};

// Resumes in the next frame's routine step.
inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0.f, {}};
}
// Resumes after this frame has been drawn.
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0.f, {}};
}
// Resumes in the first frame by which `seconds` of game time have passed.
inline WaitAwaiter WaitSeconds(float seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
// Checks once per frame; resumes in the first frame the condition holds.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0.f, std::move(condition)};
}

}  // namespace pantrova

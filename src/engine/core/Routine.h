#pragma once
// Routines: C++20 coroutines that belong to a component and end with it.
//
//   Routine Blink() {
//       for (;;) {
//           co_await WaitSeconds(0.5f);
//           Toggle();
//       }
//   }
//   StartRoutine(Blink());
//
// A routine runs to its first wait as soon as it is started. Take its
// arguments by value: the frame outlives the caller. A routine is stopped
// (its frame destroyed) when its owner is destroyed or its object is
// deactivated, or by StopRoutine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class Scheduler;

/// When a suspended routine may go on.
enum class WaitKind : uint8_t {
    Frame,        // the next frame's routine pass
    Frames,       // after `count` frames
    EndOfFrame,   // after drawing, at the end of this frame
    FixedStep,    // after the next fixed step
    Seconds,      // scaled game time
    RealSeconds,  // unscaled time
    Until,        // while a condition is false, checked each frame
    Routine,      // until another routine ends
};

struct WaitRequest {
    WaitKind kind = WaitKind::Frame;
    int count = 0;
    double seconds = 0;
    std::function<bool()> until;
    uint64_t routine = 0;
};

/// Identifies a started routine, for stopping it or waiting on it.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;
        Ref<Component> owner;
        uint64_t id = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return bool(_handle); }

    // Awaiting a routine starts it under the awaiting routine's owner and
    // goes on when it has finished.
    bool await_ready() const noexcept { return !_handle; }
    void await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

/// The base of the wait objects below.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {{WaitKind::Frame}}; }
inline WaitAwaiter WaitFrames(int frames) { return {{WaitKind::Frames, frames}}; }
inline WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame}}; }
inline WaitAwaiter FixedStep() { return {{WaitKind::FixedStep}}; }
/// Scaled seconds; 0 or less still yields one frame.
inline WaitAwaiter WaitSeconds(double seconds) { return {{WaitKind::Seconds, 0, seconds}}; }
inline WaitAwaiter WaitRealSeconds(double seconds) { return {{WaitKind::RealSeconds, 0, seconds}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, 0, std::move(condition)}};
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
/// Waits until the routine `id` has ended (at once when it is not running).
inline WaitAwaiter WaitRoutine(RoutineId id) { return {{WaitKind::Routine, 0, 0, {}, id.value}}; }

}  // namespace engine

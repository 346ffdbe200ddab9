#pragma once
// Routines: C++20 coroutines owned by the component that starts them.
//
// The contract, which several of the game's timings rely on:
// - Component::startRoutine runs the routine's first step at once, inside the caller,
//   up to its first co_await. A routine that never waits has finished when startRoutine returns.
// - co_await Wait{s}: resumes in the routines step of the first later frame at which the scaled
//   time passed since the wait began is at least s. A wait never resumes in the frame it began,
//   so Wait{0} is one frame; with the time scale at 0 a positive wait stands still.
// - co_await NextFrame{}: resumes in the routines step of the next frame (also at time scale 0).
// - co_await WaitUntil{pred}: resumes in the first later frame whose routines step finds pred true.
// - co_await WaitRealtime{s}: like Wait, in unscaled seconds.
// - co_await anotherRoutine(): runs the child at once up to its first wait; the caller goes on,
//   in the same step, when the child has finished.
// - A routine ends, without running further, when its owner component is destroyed or its object
//   is switched off; switching the object on again does not bring it back. stopRoutine and
//   stopAllRoutines end routines the same way (a routine that stops itself ends at its next wait).
// Routines resume after the tweens in the frame, so a tween and a wait of one length, started
// together, end in the same frame with the tween's last value already in place.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

class Routine {
public:
    enum class WaitKind { None, Seconds, Realtime, Frame, Until, Child };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double waitStart = 0.0;
        double waitAmount = 0.0;
        uint64_t waitFrame = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child{};
        std::coroutine_handle<promise_type> parent{};
        // Set on a started routine's outermost frame when it is stopped or its owner goes.
        bool killed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a child routine.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle h_{};
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready();
    void await_suspend(Handle parent);
    void await_resume() noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

struct Wait {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Identifies a started routine for stopRoutine; 0 is none.
using RoutineId = uint64_t;

}  // namespace eng

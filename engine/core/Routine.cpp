/*
 * Suspending a routine writes what it waits for into its promise, with the frame number. Awaiting
 * a child runs it at once and links the two promises if it has to wait.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
void markWait(Routine::Handle h, Routine::WaitKind kind, double start, double amount) {
    auto& p = h.promise();
    p.kind = kind;
    p.waitStart = start;
    p.waitAmount = amount;
    p.waitFrame = Engine::current().frameCount();
}
}  // namespace

void Wait::await_suspend(Routine::Handle h) const {
    markWait(h, Routine::WaitKind::Seconds, Engine::current().time(), static_cast<double>(seconds));
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    markWait(h, Routine::WaitKind::Realtime, Engine::current().realtime(), static_cast<double>(seconds));
}

void NextFrame::await_suspend(Routine::Handle h) const { markWait(h, Routine::WaitKind::Frame, 0.0, 0.0); }

void WaitUntil::await_suspend(Routine::Handle h) {
    markWait(h, Routine::WaitKind::Until, 0.0, 0.0);
    h.promise().until = std::move(pred);
}

bool Routine::ChildAwaiter::await_ready() {
    // No frame to resume, so the parent goes straight on.
    if (!child.h_) return true;
    // The child's first step runs at once, inside the caller.
    child.h_.resume();
    // True when the child never waited; the parent then continues without suspending.
    return child.h_.done();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& p = parent.promise();
    p.kind = WaitKind::Child;
    // A borrowed handle: the awaiter's child still owns the frame and destroys it.
    p.child = child.h_;
    p.waitFrame = Engine::current().frameCount();
    child.h_.promise().parent = parent;
}

}  // namespace eng

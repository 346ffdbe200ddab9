#include "engine/core/RoutineScheduler.h"

#include <algorithm>

namespace eng {

namespace {

// A routine that awaits a child waits where the innermost child waits.
Routine::Handle leafOf(Routine::Handle h) {
    while (h.promise().kind == Routine::WaitKind::Child && h.promise().child) h = h.promise().child;
    return h;
}

// No wait ends in the frame it began.
bool waitIsOver(const Routine::promise_type& p, const RoutineClock& clock) {
    switch (p.kind) {
        case Routine::WaitKind::Seconds: return clock.frame > p.waitFrame && clock.time - p.waitStart >= p.waitAmount;
        case Routine::WaitKind::Realtime:
            return clock.frame > p.waitFrame && clock.realtime - p.waitStart >= p.waitAmount;
        case Routine::WaitKind::Frame: return clock.frame > p.waitFrame;
        case Routine::WaitKind::Until: return clock.frame > p.waitFrame && (!p.until || p.until());
        case Routine::WaitKind::None:
        case Routine::WaitKind::Child: return true;
    }
    return true;
}

}  // namespace

RoutineId RoutineScheduler::start(const Component& owner, Routine::Handle root) {
    const RoutineId id = nextId_++;
    entries_.push_back({id, &owner, root});
    ++depth_;
    root.resume();
    --depth_;
    return id;
}

void RoutineScheduler::stop(const Component& owner, RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id && e.owner == &owner) e.root.promise().killed = true;
}

void RoutineScheduler::stopAllOf(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) e.root.promise().killed = true;
}

void RoutineScheduler::resume(const Entry& e, const RoutineClock& clock) {
    Routine::Handle h = leafOf(e.root);
    if (!waitIsOver(h.promise(), clock)) return;
    ++depth_;
    for (;;) {
        h.promise().kind = Routine::WaitKind::None;
        h.resume();
        if (!h.done() || h == e.root) break;
        // A finished child hands control back to its parent in the same step.
        Routine::Handle parent = h.promise().parent;
        if (!parent) break;
        parent.promise().child = {};
        h = parent;
        // Stop if the routine was killed by the step that just ran.
        if (e.root.promise().killed) break;
    }
    --depth_;
}

void RoutineScheduler::resumeDue(const RoutineClock& clock) {
    // A copy of each entry, and a bound taken first: the steps that run may start routines,
    // which moves the list.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        const Entry e = entries_[i];
        if (e.root.promise().killed || e.root.done()) continue;
        resume(e, clock);
    }
}

void RoutineScheduler::sweep() {
    if (depth_ > 0) return;
    auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
        if (e.root.promise().killed || e.root.done()) {
            e.root.destroy();
            return true;
        }
        return false;
    });
    entries_.erase(it, entries_.end());
}

void RoutineScheduler::destroyAll() {
    for (auto& e : entries_)
        if (e.root) e.root.destroy();
    entries_.clear();
}

}  // namespace eng

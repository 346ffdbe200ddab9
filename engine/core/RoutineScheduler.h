#pragma once
// The routine scheduler: the routines that components have started, resumed in the order they
// were started when their waits are over (the contract is in Routine.h).
//
// A routine that is stopped, or whose owner goes, is only marked killed: the list may be under a
// walk at that moment, and a routine may even stop itself. Killed and finished routines are
// removed, and their frames freed, by sweep() once no routine is running. The killed mark lives
// in the routine's own frame, so a resume that has to know whether the step it just ran killed
// its routine finds out from the routine itself.
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class Component;

// The engine's clocks as the routines step sees them.
struct RoutineClock {
    uint64_t frame = 0;
    double time = 0.0;
    double realtime = 0.0;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { destroyAll(); }

    // Takes the routine and runs its first step at once, inside the caller.
    RoutineId start(const Component& owner, Routine::Handle root);
    void stop(const Component& owner, RoutineId id);
    void stopAllOf(const Component& owner);
    // Resumes every routine, started before this call, whose wait is over. Routines started by
    // the steps that run here wait for a later frame.
    void resumeDue(const RoutineClock& clock);
    // Frees killed and finished routines; does nothing while a routine is running.
    void sweep();
    // Frees every routine's frame at once (the engine is going away).
    void destroyAll();

private:
    struct Entry {
        RoutineId id = 0;
        const Component* owner = nullptr;
        Routine::Handle root{};
    };

    void resume(const Entry& e, const RoutineClock& clock);

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace eng

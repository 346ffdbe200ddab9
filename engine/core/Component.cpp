/*
 * Passes a component's requests on to its object and the engine, which hold the update state and
 * the routines. engine() and the routine calls follow owner_ unchecked, so they need a component
 * already attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace eng {

const ComponentType& Component::componentType() const { return kComponentTypeOf<Component>; }

Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_) return;
    owner_->noteUpdateState(*this);
    owner_->engine().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineId Component::startRoutine(Routine routine) { return owner_->engine().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { owner_->engine().stopRoutine(*this, id); }
void Component::stopAllRoutines() { owner_->engine().stopAllRoutines(*this); }

namespace {
// fn is taken by value so that the coroutine's frame keeps it through the wait; a reference could
// dangle by then.
Routine delayedCall(std::function<void()> fn, float delay) {
    co_await Wait{delay};
    fn();
}
}  // namespace

RoutineId Component::invoke(std::function<void()> fn, float delay) { return startRoutine(delayedCall(std::move(fn), delay)); }

uint32_t componentIndex(const Component* c) { return c->slot_; }
uint32_t componentGen(const Component* c) { return c->gen_; }

}  // namespace eng

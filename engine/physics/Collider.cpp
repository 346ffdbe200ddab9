#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace eng {

// The engine calls onDisable whenever a collider leaves: its object is switched off or destroyed,
// or the collider itself is disabled or destroyed (onDestroy always follows an onDisable, so it
// has nothing left to do).
void Collider::onEnable() {
    if (gameObject().isPrototype() || physics_) return;
    if (Physics* p = Physics::of(engine())) p->add(*this);
}

void Collider::onDisable() {
    if (physics_) physics_->remove(*this);
}

// Only the engine's own teardown frees a collider that is still in the world.
Collider::~Collider() {
    if (physics_) physics_->forget(*this);
}

float badSize(float value, const Collider& owner, const char* field) {
    const std::string& name = owner.gameObject().name();
    log::once(str("physics:size:", name, ":", field), LogLevel::Error,
              str("collider on '", name, "' has ", field, " ", value, "; using 0"));
    return 0.0f;
}

}  // namespace eng

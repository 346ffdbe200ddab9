#include "game/behaviours/rounfuzhu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// Only the direction of the axis (0, 0, Clockwise) counts; a zero axis is no turn at all.
float axisSign(float z) { return z > 0.0f ? 1.0f : (z < 0.0f ? -1.0f : 0.0f); }

}  // namespace

void rounfuzhu::RoundFuzhu(bool isRoundg) {
    if (!isRoundg) return;
    if (!rotateFuzhu.alive()) {
        eng::log::skipOnce("rounfuzhu", gameObject().name(), "RoundFuzhu(true) without a pivot template");
        return;
    }
    eng::Transform& t = transform();
    eng::GameObject* pivot = eng::instantiate(rotateFuzhu, t.position(), t.rotation());
    // isRound is set only once a pivot exists; otherwise the next update would take the missing
    // pivot for a lost one and destroy the object.
    if (!pivot) return;
    fuzhuTransform = pivot;
    isRound = true;
}

void rounfuzhu::update() {
    if (!isRound) return;
    eng::GameObject* pivot = fuzhuTransform.get();
    if (!pivot) {
        eng::destroy(&gameObject());
        return;
    }
    // At the default speed a 0.02 s frame turns 950 * 0.02 = 19 degrees.
    float angle = axisSign(Clockwise) * aroundSpeed * eng::Time::deltaTime();
    eng::Transform& t = transform();
    eng::Vec2 centre = pivot->transform().position();
    // The pivot starts at the object's own position, so the offset is zero and the object turns on
    // the spot until one of them moves away.
    t.setPosition(centre + eng::rotate(t.position() - centre, angle));
    t.rotate(angle);
}

// A template may set the pivot to one of its own parts (a pod circling its hull): each copy
// circles its own.
void rounfuzhu::remapRefs(const eng::RefRemap& remap) { fuzhuTransform = remap(fuzhuTransform); }

}  // namespace game

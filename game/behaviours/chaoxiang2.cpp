/*
 * Each update reads the target's current rotation and turns by a share of what is left, so a
 * moving target is followed without any stored state.
 */
#include "game/behaviours/chaoxiang2.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void chaoxiang2::update() {
    eng::GameObject* target = lookTarget.get();
    if (!target) {
        eng::log::skipOnce("chaoxiang2", gameObject().name(), "no lookTarget to follow");
        return;
    }
    eng::Transform& t = transform();
    float from = t.rotation();
    // At speed 5 and a 0.02 s frame the share is 0.1, so 90 degrees left become 81. The clamp
    // keeps a long frame from turning past the target.
    float share = eng::clamp01(rotateSpeed * eng::Time::deltaTime());
    t.setRotation(from + eng::deltaAngle(from, target->transform().rotation()) * share);
}

void chaoxiang2::remapRefs(const eng::RefRemap& remap) { lookTarget = remap(lookTarget); }

}  // namespace game

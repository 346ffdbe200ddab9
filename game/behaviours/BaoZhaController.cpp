#include "game/behaviours/BaoZhaController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/behaviours/ShakeCamera.h"

namespace game {

void BaoZhaController::start() {
    if (isShake) ShakeCamera::ShakeC(0.8f, 0.003f);
}

// Both timers are single-precision sums of the frame time, so at 60 frames a second the
// explosions fall on frames 1, 31, 61, ... and the cluster ends in the frame its clock first
// reaches keepTime (an explosion due in that very frame still goes off).
void BaoZhaController::update() {
    const float dt = eng::Time::deltaTime();
    timer1 += dt;
    timer2 -= dt;
    if (timer2 <= 0.0f && timer1 <= keepTime) {
        explode();
        timer2 = rate;
    }
    if (timer1 >= keepTime) eng::destroy(&gameObject());
}

void BaoZhaController::explode() {
    // Draw order: x offset, y offset, template, turn.
    eng::Random& random = eng::rng();
    const float dx = random.range(-offSet, offSet);
    const float dy = random.range(-offSet, offSet);
    if (baoZhaObj.empty()) {
        eng::log::skipOnce("BaoZhaController", gameObject().name(), "no explosion templates");
        return;
    }
    const eng::ObjRef pick = baoZhaObj[static_cast<size_t>(random.range(0, static_cast<int>(baoZhaObj.size())))];
    const float turn = isRandomRotation ? random.range(-180.0f, 180.0f) : 0.0f;
    if (!pick) {
        eng::log::skipOnce("BaoZhaController", gameObject().name(), "an explosion template is not set");
        return;
    }
    const eng::Vec2 at = transform().position();
    eng::instantiate(pick, {at.x + dx, at.y + dy}, turn);
}

}  // namespace game

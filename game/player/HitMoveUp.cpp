/*
 * Drives a timed rise: update picks a speed from height and ship distance and moves while timer is
 * within kRiseTime, and contact with a PlaneBullets object resets timer.
 */
#include "game/player/HitMoveUp.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/behaviours/ZhenDonghua.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace game {

void HitMoveUp::start() {
    zhendonghua = getComponent<ZhenDonghua>();
}

void HitMoveUp::update() {
    eng::Vec2 p = transform().position();
    // Between the two heights the flag keeps its value, so at y 1 the object is fast after sinking
    // to -1.2 and slow after reaching 3.2.
    if (p.y <= kLowY) isUpY = true;
    if (p.y >= kHighY) isUpY = false;
    // Without a ship the last speed stays.
    if (eng::GameObject* ship = G_V_C::gameObjCharacter.get()) {
        if (eng::Vec2::distance(p, ship->transform().position()) < kNearShip)
            speed = 1.0f;
        else
            speed = isUpY ? 1.8f : 0.2f;
    }
    float dt = eng::Time::deltaTime();
    timer += dt;
    if (timer > kRiseTime) return;
    transform().translate({0.0f, speed * dt}, eng::Space::Self);
    eng::Vec2 now = transform().position();
    if (now.y > kTopY) transform().setPosition({now.x, kTopY});
}

void HitMoveUp::onTriggerEnter(eng::GameObject& other) {
    if (!other.compareTag(tag::PlaneBullets)) return;
    timer = 0.0f;
    if (ZhenDonghua* z = zhendonghua.get()) z->fcp = kShotFcp;
}

}  // namespace game

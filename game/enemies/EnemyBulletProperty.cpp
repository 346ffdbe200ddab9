/*
 * A touch passes three gates in turn: a matching tag, the ship's state component, and the ship
 * being open to damage. Only after all three do the hit point, the camera and the bullet itself
 * change.
 */
#include "game/enemies/EnemyBulletProperty.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/player/CharacterStateProperty.h"
#include "game/state/G_V_C.h"

namespace game {

bool EnemyBulletProperty::isTarget(const eng::GameObject& other) const {
    // An empty tag is skipped so that an unused slot can match nothing.
    for (const std::string* tag : {&targetTag_One, &targetTag_Two, &targetTag_Three})
        if (!tag->empty() && other.compareTag(*tag)) return true;
    return false;
}

void EnemyBulletProperty::onTriggerEnter(eng::GameObject& other) {
    if (!isTarget(other)) return;
    auto* ship = other.getComponent<CharacterStateProperty>();
    if (!ship) {
        eng::log::skipOnce("EnemyBulletProperty", gameObject().name(), "a target without the ship state");
        return;
    }
    if (!ship->isGetHurt) return;
    G_V_C::CharacterHp -= 1.0f;
    // Cleared in the same call as the loss, so the next bullet handled already stops at the check
    // above.
    ship->isGetHurt = false;
    ShakeCamera::ShakeC(kShakeTime, kShakeStrength);
    if (isCreatBaozha) {
        // The impact mixes two positions: a bullet at (1, 3) touching a ship at (0.8, -2) shows it
        // at (1, -2).
        eng::Vec2 at{transform().position().x, other.transform().position().y};
        if (baozhaObj)
            eng::instantiate(baozhaObj, at, 0.0f);
        else
            eng::log::skipOnce("EnemyBulletProperty", gameObject().name(), "no impact template");
    }
    if (isBulletDead) eng::destroy(&gameObject());
}

}  // namespace game

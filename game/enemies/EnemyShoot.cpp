/*
 * Counts time toward the next fire decision; one that passes starts ShootWave as a routine beside
 * the per-frame step. The volley waits out any marker lead, then calls shoot once per round, so
 * position, rotation and aim are taken at each shot, not at the volley's start.
 */
#include "game/enemies/EnemyShoot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {

void EnemyShoot::start() {
    int lv = G_V_C::enemyLevel;
    if (isGlobalNum) num = num + lv - 1;
    // Level 10 gives 10 / 20 = 0.5, so a delay of 3 s becomes 1.5 s; level 1 already shortens it,
    // by 10 / 11.
    float f = 10.0f / static_cast<float>(lv + 10);
    delay *= f;
    rate *= f;
    gailvFashe += 2 * lv;
}

void EnemyShoot::update() {
    timer1 += eng::Time::deltaTime();
    if (timer1 >= delay) {
        int r = eng::rng().range(0, 100);
        if (gailvFashe >= r && transform().position().y > intY) startRoutine(ShootWave());
        // Reset even when the roll or the height forbids fire, so a refused decision costs a whole
        // delay.
        timer1 = 0.0f;
    }
    followMarker();
}

void EnemyShoot::followMarker() {
    eng::GameObject* marker = yupandengP.get();
    if (!marker) return;
    if (isYupan)
        marker->transform().setPosition(transform().position());
    else
        eng::destroy(marker);
}

eng::Routine EnemyShoot::ShootWave() {
    if (isYupan) {
        if (yupandeng)
            yupandengP = eng::instantiate(yupandeng, transform().position(), 0.0f);
        else
            eng::log::skipOnce("EnemyShoot", gameObject().name(), "no warning marker template");
        co_await eng::Wait{kMarkerLead};
    }
    for (int i = 0; i < num; ++i) {
        shoot();
        co_await eng::Wait{rate};
    }
}

void EnemyShoot::shoot() {
    if (indexId < 0 || static_cast<size_t>(indexId) >= enemyBullets.size() || !enemyBullets[static_cast<size_t>(indexId)]) {
        eng::log::skipOnce("EnemyShoot", gameObject().name(), "no bullet template at indexId");
        return;
    }
    eng::GameObject* bullet =
        eng::instantiate(enemyBullets[static_cast<size_t>(indexId)], transform().position(), transform().rotation());
    eng::GameObject* ship = G_V_C::gameObjCharacter.get();
    if (!bullet || !isMiaozhun || !ship) return;
    // The bullet's down axis is turned at the ship: one 3 units straight below gives up = (0, 1),
    // an unrotated bullet.
    eng::Vec2 d = ship->transform().position() - bullet->transform().position();
    float len = d.length();
    // On the ship itself there is no direction: the bullet keeps the enemy's rotation.
    if (len > 0.00001f) bullet->transform().setUp(-(d / len));
}

}  // namespace game

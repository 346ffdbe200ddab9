/*
 * Fires single shots from a fire point while the shared trigger flag is set. The start picks the
 * table entry and base interval from the ship id; each frame then runs two timers, fires if both
 * allow it, and only afterwards refreshes shot size and interval, so a level change counts from
 * the next frame on.
 */
#include "game/player/ShootBulets.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/player/RigParts.h"
#include "game/state/G_V_C.h"

namespace game {

float ShootBulets::levelRate(int powerLevel, bool rateUp) {
    if (powerLevel < 1) powerLevel = 1;  // a level of 0 would divide by zero
    float r = (1.0f / static_cast<float>(powerLevel) + 0.3f) * 0.3f;
    return rateUp ? r * kRateUpFactor : r;
}

void ShootBulets::start() {
    int ship = G_V_C::characterId;
    // Below level 1 the shared tables are read at entry 0, whatever the ship.
    bool byShip = isbulletGoble && G_V_C::equiment1Lv >= 1;
    bulletId = byShip ? ship : 0;
    fireDonghuaId = bulletId;
    if (isRateGoble && ship >= 0 && ship < static_cast<int>(kShipRates.size()) &&
        kShipRates[static_cast<size_t>(ship)] != kEditorRate)
        rate = kShipRates[static_cast<size_t>(ship)];
    gongSu = rate;
}

void ShootBulets::update() {
    // The comparison with the base lets the factor apply only once: 0.12 becomes 0.09, which no
    // longer equals gongSu.
    if (G_V_C::isRateUp && isRateUp && rate == gongSu) rate = gongSu * kRateUpFactor;
    isShooting = G_V_C::isShoot;
    float dt = eng::Time::deltaTime();
    timer1 += dt;
    timer2 -= dt;
    if (timer2 <= 0.0f && timer1 > delay && isShooting) {
        shootsOne();
        timer2 = rate;
    }
    // Only the start delay restarts on release; timer2 keeps counting down, so releasing does not
    // cancel the interval.
    if (!isShooting) timer1 = 0.0f;
    setShipFire();
    setRate();
}

void ShootBulets::setShipFire() {
    int ship = G_V_C::characterId;
    if (std::find(kSizedShips.begin(), kSizedShips.end(), ship) == kSizedShips.end()) return;
    if (isbulletGoble && lvSize != G_V_C::equiment1Lv) {
        lvSize = G_V_C::equiment1Lv;
        sizeBullets = levelSize(lvSize);
    }
}

void ShootBulets::setRate() {
    // Level 1 gives (1 + 0.3) * 0.3 = 0.39 s, or 0.2925 s with the rate boost.
    if (G_V_C::characterId == kLevelRateShip && isRateGoble) rate = levelRate(G_V_C::equiment1Lv, G_V_C::isRateUp);
}

void ShootBulets::shootsOne() {
    eng::GameObject* shotTemplate = rigEntry(bullets, bulletId, "ShootBulets.bullets");
    // Without a shot template the flash is skipped too.
    if (!shotTemplate) return;
    eng::Transform& fp = transform();
    eng::GameObject* shot = eng::instantiate(shotTemplate, fp.position(), fp.rotation());
    if (shot) {
        if (!issizeSet) shot->transform().setLocalScale(sizeBullets);
        if (isTongX) shot->transform().setParent(&gameObject(), true);
    }
    eng::GameObject* flash = rigEntry(fireDonghua, fireDonghuaId, "ShootBulets.fireDonghua");
    if (!flash) return;
    eng::GameObject* made = eng::instantiate(flash, fp.position(), 0.0f);
    eng::GameObject* ship = G_V_C::gameObjCharacter.get();
    if (made && ship) made->transform().setParent(ship, true);
}

}  // namespace game

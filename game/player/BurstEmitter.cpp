/*
 * Fires bursts on a repeating timer while shooting is on, with the shot count recomputed from the
 * power level each frame. timer1 runs to the next burst and restarts with it; timer2 runs on
 * through bursts, and both return to zero when shooting is off.
 */
#include "game/player/BurstEmitter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/state/G_V_C.h"

namespace game {

int BurstEmitter::burstCount(int base, int add, int fromLv, int noAboveLv, int powerLevel) {
    // With base 1, add 1, fromLv 2 and noAboveLv 4, power 5 counts as 4 and gives 1 + 1 * 2 = 3
    // shots.
    int m = std::min(powerLevel, noAboveLv);
    return base + add * std::max(0, m - fromLv);
}

void BurstEmitter::start() {
    if (isRateUp) {
        delay1 = delay * kRateUpFactor;
        rate1 = rate * kRateUpFactor;
    }
    // The unboosted count is kept because update overwrites num; adding to num itself would grow
    // it every frame.
    numclone = num;
}

void BurstEmitter::update() {
    numLv = std::min(G_V_C::equiment1Lv, noAddLv);
    num = burstCount(numclone, numAdd, addLv, noAddLv, G_V_C::equiment1Lv);
    isShooting = G_V_C::isShoot;
    if (G_V_C::isRateUp && isRateUp) {
        delay = delay1;
        rate = rate1;
    }
    // Must run before the timers advance: timer1 is exactly 0 only in the frame after a burst
    // started, and timer2 tells that from a plain reset.
    muzzleFlash();
    float dt = eng::Time::deltaTime();
    timer1 += dt;
    timer2 += dt;
    if (timer1 >= delay) {
        if (!isShooting) {
            timer1 = timer2 = 0.0f;
            return;
        }
        if (rate < delay) {
            startRoutine(ShootWave());
            timer1 = 0.0f;
        }
    }
    if (!isShooting) timer1 = timer2 = 0.0f;
}

void BurstEmitter::muzzleFlash() {
    eng::Transform& fp = transform();
    if (kaihuoObj && timer1 == 0.0f && isShooting && timer2 >= delay)
        kaihuoCloneObj = eng::instantiate(kaihuoObj, fp.position(), fp.rotation());
    if (eng::GameObject* flash = kaihuoCloneObj.get()) flash->transform().setPosition(fp.position());
}

eng::Routine BurstEmitter::ShootWave() {
    for (int i = 0; i < num; ++i) {
        if (eng::GameObject* shot = nextShot()) {
            eng::Transform& fp = transform();
            eng::instantiate(shot, fp.position(), fp.rotation());
        }
        co_await eng::Wait{rate};
    }
}

}  // namespace game

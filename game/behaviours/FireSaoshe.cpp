/*
 * Turns the object one step whenever its own clock reaches timefuzhu.
 */
#include "game/behaviours/FireSaoshe.h"

#include "engine/core/Engine.h"
#include "game/state/G_V_C.h"

namespace game {

void FireSaoshe::update() {
    if (G_V_C::isRateUp) jiange = rate * 0.75f;
    timer += eng::Time::deltaTime();
    if (timer < timefuzhu) return;
    timefuzhu = timer + jiange;
    if (isYaobai) {
        num += 1;
        // With numChange 3 and steps of 3 degrees, the angle climbs to 6, falls to -3 over steps 3
        // to 5, then returns to 6.
        if (numChange != 0 && num % numChange == 0) rotateOffset = -rotateOffset;
    }
    transform().rotate(rotateOffset);
}

}  // namespace game

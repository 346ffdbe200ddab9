/*
 * Writes the starting values of a run straight into the shared G_V_C state.
 */
#include "game/battle/NewRun.h"

#include "game/state/G_V_C.h"

namespace game {

void resetRunValues() {
    G_V_C::CharacterHp = 1.0f;
    G_V_C::isShoot = false;
    G_V_C::skillTime = 0.0f;
    G_V_C::waveCount = 1;
    G_V_C::surScore = 0;
    G_V_C::equiment1Lv = 1;
}

}  // namespace game

/*
 * Copies battle progress from the shared global state into stored settings; a failed write is
 * logged and play goes on.
 */
#include "game/battle/BattleSaves.h"

#include "engine/core/Log.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"

namespace game {

bool saveBestScore() {
    // A tie is no new best: 500 against 500 writes nothing.
    if (G_V_C::surScore <= G_V_C::topScore) return false;
    if (!keys::bestScore.write(G_V_C::surScore))
        eng::log::error(eng::str("battle: best score ", G_V_C::surScore, " was not stored"));
    G_V_C::topScore = G_V_C::surScore;
    return true;
}

void saveGemBank() {
    if (!keys::gas.write(G_V_C::gasV)) eng::log::error(eng::str("battle: gem bank ", G_V_C::gasV, " was not stored"));
}

}  // namespace game

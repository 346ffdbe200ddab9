/*
 * Copies saved values through the settings keys into G_V_C's static fields, overwriting what they
 * held; the two loaders also run together through loadStoredStateFor.
 */
#include "game/state/StoredState.h"

#include <array>

#include "game/state/G_V_C.h"
#include "game/state/SceneNames.h"
#include "game/state/SettingsKeys.h"

namespace game {
namespace {

using V = G_V_C;

// Ships 0 to 16, then 20, 21, 17 and 18: the order the hangar reads them in.
constexpr std::array<int, 21> kOwnershipOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 17, 18};

}  // namespace

void loadStoredBankAndCounters() {
    V::topScore = keys::bestScore.read(0);
    V::gasV = keys::gas.read(0);
    V::boomV = keys::boom.read(0);
    V::numFh = keys::numfh.read(0);
    V::numZf = keys::numzf.read(0);
    V::numFc = keys::numfc.read(0);
}

void loadStoredOwnership() {
    // Has to precede the loop, which writes by index up to 20, so kShipCount must be at least 21.
    // Existing entries survive the resize; only added ones start at 0.
    V::lockCharacter.resize(V::kShipCount, 0);
    for (int id : kOwnershipOrder) V::lockCharacter[static_cast<size_t>(id)] = readLocker(id, 0);
}

void loadStoredStateFor(std::string_view firstScene) {
    if (firstScene == scene::Title) return;
    loadStoredBankAndCounters();
    loadStoredOwnership();
}

}  // namespace game

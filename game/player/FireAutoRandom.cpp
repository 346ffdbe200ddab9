/*
 * Picks each shot's template by a random index into the list; an empty list gives null.
 */
#include "game/player/FireAutoRandom.h"

#include "engine/core/Engine.h"

namespace game {

eng::GameObject* FireAutoRandom::nextShot() {
    int n = static_cast<int>(cBulletObj.size());
    if (n == 0) return nullptr;
    int i = eng::rng().range(0, n - 1);
    return cBulletObj[static_cast<size_t>(i)].get();
}

}  // namespace game

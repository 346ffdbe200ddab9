#pragma once
// Bursts whose every shot is drawn from a list of templates (see BurstEmitter). The draw takes
// the engine's integer range from 0 to n - 1 with the upper bound excluded, so the last entry
// of a list of two or more is never fired; templates are authored with that in mind.
#include <vector>

#include "game/player/BurstEmitter.h"

namespace game {

class FireAutoRandom : public eng::ComponentOf<FireAutoRandom, BurstEmitter> {
public:
    std::vector<eng::ObjRef> cBulletObj;

protected:
    eng::GameObject* nextShot() override;
};

}  // namespace game

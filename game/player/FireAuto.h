#pragma once
// Bursts of one shot template (see BurstEmitter).
#include "game/player/BurstEmitter.h"

namespace game {

class FireAuto : public eng::ComponentOf<FireAuto, BurstEmitter> {
public:
    eng::ObjRef cBulletObj;  // a burst without it makes no shots

protected:
    eng::GameObject* nextShot() override { return cBulletObj.get(); }
};

}  // namespace game

#include "game/player/CatapultBullet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/player/RigParts.h"

namespace game {

bool CatapultBullet::alreadyHit(const eng::GameObject& enemy) const {
    eng::ObjRef r(&enemy);
    return std::find(enemyAttDoneList.begin(), enemyAttDoneList.end(), r) != enemyAttDoneList.end();
}

void CatapultBullet::handOver(const eng::GameObject& enemy, eng::Vec2 at) {
    enemyAttDoneList.push_back(eng::ObjRef(&enemy));
    --n_Cata;
    if (n_Cata < 1) return;
    switchSlot(bullets, n_Cata, true, "CatapultBullet.bullets");
    transform().setPosition(at);
}

}  // namespace game

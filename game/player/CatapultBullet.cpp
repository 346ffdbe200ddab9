/*
 * Runs the bookkeeping of a bouncing chain. awake() sizes the link list from n_Cata, start() fills
 * it with child objects, and from then on alreadyHit() and handOver() work on the shared enemy
 * list and countdown.
 */
#include "game/player/CatapultBullet.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/player/RigParts.h"

namespace game {

void CatapultBullet::awake() {
    // A negative count cast to size_t would ask for an enormous list, hence the floor of 0.
    bullets.assign(static_cast<size_t>(std::max(0, n_Cata)), eng::ObjRef());
    enemyAttDoneList.clear();
}

void CatapultBullet::start() {
    if (!bullet) {
        eng::log::skipOnce("CatapultBullet", gameObject().name(), "no link template");
        return;
    }
    for (size_t i = 0; i < bullets.size(); ++i) {
        eng::GameObject* link = eng::instantiate(bullet, transform().position(), 0.0f);
        bullets[i] = link;
        link->transform().setParent(&gameObject(), true);
        link->transform().setLocalScale(transform().localScale());
        if (i != 0) link->setActive(false);
    }
}

void CatapultBullet::update() {
    if (n_Cata <= 0) enemyAttDoneList.clear();
}

bool CatapultBullet::alreadyHit(const eng::GameObject& enemy) const {
    eng::ObjRef r(&enemy);
    return std::find(enemyAttDoneList.begin(), enemyAttDoneList.end(), r) != enemyAttDoneList.end();
}

// With n_Cata = 3, the first hit leaves 2 and shows link 2, the second shows link 1, and the third
// leaves 0 and returns without moving the chain.
void CatapultBullet::handOver(const eng::GameObject& enemy, eng::Vec2 at) {
    enemyAttDoneList.push_back(eng::ObjRef(&enemy));
    --n_Cata;
    if (n_Cata < 1) return;
    switchSlot(bullets, n_Cata, true, "CatapultBullet.bullets");
    transform().setPosition(at);
}

}  // namespace game

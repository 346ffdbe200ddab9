#pragma once
// A bouncing chain of projectile links. This holds what the links' hit rule hands over: the
// enemies the chain has already hit, the links not yet used and the link objects. A link that
// hits adds its enemy, uses itself up and shows the next link from the point of the hit.
//
// When the chain starts it makes its n_Cata links as its children, only the first one shown, so
// the links fly in the order 0, N - 1, N - 2, ..., 1. Once the last is used the list is emptied.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class CatapultBullet : public eng::ComponentOf<CatapultBullet> {
public:
    std::vector<eng::ObjRef> enemyAttDoneList;  // enemies the chain has hit
    std::vector<eng::ObjRef> bullets;           // the links, by index
    int n_Cata = 0;                             // links not yet used
    eng::ObjRef bullet;                         // the link template

    void awake() override;
    void start() override;
    void update() override;

    bool alreadyHit(const eng::GameObject& enemy) const;
    // A link hit `enemy` at `at`: the enemy joins the list and, while links remain, the next
    // link shows and the chain moves to the point of the hit.
    void handOver(const eng::GameObject& enemy, eng::Vec2 at);
};

}  // namespace game

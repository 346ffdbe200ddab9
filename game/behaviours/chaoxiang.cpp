#include "game/behaviours/chaoxiang.h"

#include "engine/core/GameObject.h"
#include "game/state/G_V_C.h"

namespace game {

void chaoxiang::update() {
    eng::Transform& t = transform();
    eng::GameObject* ship = G_V_C::gameObjCharacter.get();
    if (!ship) {
        t.setRotation(0.0f);
        return;
    }
    // normalized() gives zero within 1e-5 of the object, and setUp leaves a zero direction alone.
    eng::Vec2 toShip = (ship->transform().position() - t.position()).normalized();
    t.setUp(-toShip);
}

}  // namespace game

/*
 * Creates one exhaust at start, chosen by the ship id of that moment, so a later change of id
 * leaves it as it is.
 */
#include "game/player/BackFire.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {

void BackFire::start() {
    int id = G_V_C::characterId;
    eng::ObjRef tmpl = id >= 0 && id < static_cast<int>(bF.size()) ? bF[static_cast<size_t>(id)] : eng::ObjRef{};
    if (!tmpl) {
        eng::log::skipOnce("BackFire", gameObject().name(), eng::str("no exhaust for ship ", id));
        return;
    }
    eng::GameObject* fire = eng::instantiate(tmpl, transform().position(), transform().rotation(), &gameObject());
    // Local scale 1 lets the exhaust take its size from the parent.
    if (fire) fire->transform().setLocalScale(1.0f);
}

}  // namespace game

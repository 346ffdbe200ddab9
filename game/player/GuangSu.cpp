/*
 * Picks one trail at start and switches it on; later level changes are not followed, as there is
 * no update.
 */
#include "game/player/GuangSu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {

void GuangSu::start() {
    if (G_V_C::equiment1Lv < 1) return;
    // Levels count from 1 and the list from 0, so level 3 takes entry 2.
    indexTuo = G_V_C::equiment1Lv - 1;
    eng::GameObject* trail = indexTuo < static_cast<int>(tuoWei.size()) ? tuoWei[static_cast<size_t>(indexTuo)].get()
                                                                        : nullptr;
    if (trail) trail->setActive(true);
    else eng::log::skipOnce("GuangSu", gameObject().name(), eng::str("no trail for power level ", G_V_C::equiment1Lv));
}

void GuangSu::remapRefs(const eng::RefRemap& remap) {
    for (eng::ObjRef& t : tuoWei) t = remap(t);
}

}  // namespace game

/*
 * Copies the global trigger flag to both visuals every frame, so a visual switched elsewhere falls
 * back in step on the next update.
 */
#include "game/player/XlineController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/NullSafe.h"
#include "game/state/G_V_C.h"

namespace game {

void XlineController::update() {
    isShoot = G_V_C::isShoot;
    eng::ui::setActive(xlineObj, isShoot);
    eng::ui::setActive(donghuaObj, isShoot);
}

void XlineController::remapRefs(const eng::RefRemap& remap) {
    xlineObj = remap(xlineObj);
    donghuaObj = remap(donghuaObj);
}

}  // namespace game

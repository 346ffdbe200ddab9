/*
 * Copies the shared trigger flag each frame and switches both objects to match, skipping a handle
 * that yields no object.
 */
#include "game/player/XlineController.h"

#include "engine/core/GameObject.h"
#include "game/state/G_V_C.h"

namespace game {

void XlineController::update() {
    isShoot = G_V_C::isShoot;
    if (eng::GameObject* beam = xlineObj.get()) beam->setActive(isShoot);
    if (eng::GameObject* muzzle = donghuaObj.get()) muzzle->setActive(isShoot);
}

void XlineController::remapRefs(const eng::RefRemap& remap) {
    xlineObj = remap(xlineObj);
    donghuaObj = remap(donghuaObj);
}

}  // namespace game

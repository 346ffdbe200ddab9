/*
 * Switches ship 21's parts to match G_V_C::nwsStatus. start() takes the rig from FireController
 * and shows or hides the ship's parts as a whole, then update() sets each part again every frame
 * while the status is 1 or 2.
 */
#include "game/player/CharacterNwsAttController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/FireController.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {

// An unset reference is logged and passed over, so one missing part does not stop the others from
// switching.
void show(const eng::Component& who, const eng::ObjRef& o, bool on, const char* field) {
    if (eng::GameObject* g = o.get())
        g->setActive(on);
    else
        eng::log::skipOnce("CharacterNwsAttController", who.gameObject().name(), eng::str(field, " is not set"));
}

}  // namespace

void CharacterNwsAttController::start() {
    if (FireController* fc = getComponent<FireController>())
        objshoot = fc->shootObj;
    else
        eng::log::skipOnce("CharacterNwsAttController", gameObject().name(),
                           "no FireController on the ship, so no rig to switch");
    bool twoForm = G_V_C::characterId == kTwoFormShip;
    show(*this, obj, twoForm, "obj");
    if (!twoForm) G_V_C::nwsStatus = 0;
}

void CharacterNwsAttController::update() {
    bool first = G_V_C::nwsStatus == 1;
    // Any other status, such as the 0 that start() gives the other ships, leaves the parts as they
    // are.
    if (!first && G_V_C::nwsStatus != 2) return;
    show(*this, fjObj, first, "fjObj");
    show(*this, fjlightObj, first, "fjlightObj");
    show(*this, backfireObj, first, "backfireObj");
    show(*this, objshoot, first, "objshoot");
    show(*this, nwsObj, !first && !G_V_C::isShoot, "nwsObj");
    show(*this, bsShoot, !first, "bsShoot");
}

// objshoot is not listed here, because start() fills it from FireController.
void CharacterNwsAttController::remapRefs(const eng::RefRemap& remap) {
    obj = remap(obj);
    fjObj = remap(fjObj);
    fjlightObj = remap(fjlightObj);
    backfireObj = remap(backfireObj);
    nwsObj = remap(nwsObj);
    bsShoot = remap(bsShoot);
}

}  // namespace game

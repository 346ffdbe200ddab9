#include "game/player/CharacterNwsAttController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/FireController.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {

void show(const eng::ObjRef& o, bool on, const char* field) {
    if (eng::GameObject* g = o.get())
        g->setActive(on);
    else
        eng::log::once(eng::str("nws.", field), eng::LogLevel::Warning,
                       eng::str("CharacterNwsAttController: ", field, " is not set; skipped"));
}

}  // namespace

void CharacterNwsAttController::start() {
    if (FireController* fc = getComponent<FireController>())
        objshoot = fc->shootObj;
    else
        eng::log::warn("CharacterNwsAttController: no FireController on the ship, so no rig to switch");
    bool twoForm = G_V_C::characterId == kTwoFormShip;
    show(obj, twoForm, "obj");
    if (!twoForm) G_V_C::nwsStatus = 0;
}

void CharacterNwsAttController::update() {
    bool first = G_V_C::nwsStatus == 1;
    if (!first && G_V_C::nwsStatus != 2) return;
    show(fjObj, first, "fjObj");
    show(fjlightObj, first, "fjlightObj");
    show(backfireObj, first, "backfireObj");
    show(objshoot, first, "objshoot");
    show(nwsObj, !first && !G_V_C::isShoot, "nwsObj");
    show(bsShoot, !first, "bsShoot");
}

void CharacterNwsAttController::remapRefs(const eng::RefRemap& remap) {
    obj = remap(obj);
    fjObj = remap(fjObj);
    fjlightObj = remap(fjlightObj);
    backfireObj = remap(backfireObj);
    nwsObj = remap(nwsObj);
    bsShoot = remap(bsShoot);
}

}  // namespace game

/*
 * Publishes the ship through G_V_C and gives it its guns once, then polls G_V_C every frame, so no
 * boost has to announce its start or end here.
 */
#include "game/player/FireController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/NullSafe.h"
#include "game/player/RigParts.h"
#include "game/state/G_V_C.h"

namespace game {

void FireController::start() {
    G_V_C::gameObjCharacter = &gameObject();
    // Ship 21 takes entry 22. If no rig results, the ship stays registered but shootObj is not
    // set.
    eng::GameObject* rig = rigEntry(fireObj, G_V_C::characterId + 1, "FireController.fireObj");
    if (!rig) return;
    eng::GameObject* made = eng::instantiate(rig, transform().position(), 0.0f);
    if (!made) return;
    made->transform().setParent(&gameObject(), true);
    shootObj = made;
}

void FireController::update() {
    eng::ui::setActive(dunObj, G_V_C::CharacterHp >= 2.0f);
    eng::ui::setActive(gongsuObj, G_V_C::isRateUp);
    eng::ui::setActive(huifuObj, G_V_C::isRecoveryEngine);
}

// Only the three visuals are remapped; fireObj and shootObj keep their values, and start() fills
// shootObj.
void FireController::remapRefs(const eng::RefRemap& remap) {
    dunObj = remap(dunObj);
    gongsuObj = remap(gongsuObj);
    huifuObj = remap(huifuObj);
}

}  // namespace game

/*
 * Registers its object as the live ship, parents a new gun rig to it, then sets three status
 * visuals from the shared state in G_V_C each frame.
 */
#include "game/player/FireController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/player/RigParts.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {

void showWhile(const eng::ObjRef& obj, bool on) {
    if (eng::GameObject* o = obj.get()) o->setActive(on);
}

}  // namespace

void FireController::start() {
    // Set before the early returns, so a ship without a rig is still registered.
    G_V_C::gameObjCharacter = &gameObject();
    eng::GameObject* rig = rigEntry(fireObj, G_V_C::characterId + 1, "FireController.fireObj");
    if (!rig) return;
    eng::GameObject* made = eng::instantiate(rig, transform().position(), 0.0f);
    if (!made) return;
    made->transform().setParent(&gameObject(), true);
    shootObj = made;
}

void FireController::update() {
    showWhile(dunObj, G_V_C::CharacterHp >= 2.0f);
    showWhile(gongsuObj, G_V_C::isRateUp);
    showWhile(huifuObj, G_V_C::isRecoveryEngine);
}

// Only the visuals are remapped; the fireObj templates and shootObj keep their references.
void FireController::remapRefs(const eng::RefRemap& remap) {
    dunObj = remap(dunObj);
    gongsuObj = remap(gongsuObj);
    huifuObj = remap(huifuObj);
}

}  // namespace game

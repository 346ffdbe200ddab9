/*
 * Decides once, at start, between becoming a child of the live ship and destroying its own object.
 */
#include "game/player/SkillGensui.h"

#include "engine/core/Engine.h"
#include "game/state/G_V_C.h"

namespace game {

void SkillGensui::start() {
    eng::GameObject* ship = G_V_C::gameObjCharacter.get();
    if (!ship) {
        eng::destroy(&gameObject());
        return;
    }
    transform().setParent(ship, true);
}

}  // namespace game

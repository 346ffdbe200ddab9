/*
 * Drives the charge visual, the beam and the object's removal from one accumulated timer.
 */
#include "game/player/Skill10Jiguang.h"

#include "engine/core/Engine.h"
#include "engine/ui/NullSafe.h"

namespace game {

void Skill10Jiguang::update() {
    timer += eng::Time::deltaTime();
    eng::ui::setActive(kaihuoGameObj, true);
    eng::GameObject* beam = fasheGameObj.get();
    if (timer >= kChargeTime && beam) beam->setActive(true);
    if (timer < shootTime + kChargeTime) return;
    // Must follow the switch-on above, which still applies in the fade frames; with shootTime 1
    // the beam goes dark at 2 s.
    if (beam) beam->setActive(false);
    eng::destroy(&gameObject(), kFadeTime);
}

void Skill10Jiguang::remapRefs(const eng::RefRemap& remap) {
    kaihuoGameObj = remap(kaihuoGameObj);
    fasheGameObj = remap(fasheGameObj);
}

}  // namespace game

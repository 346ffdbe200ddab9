/*
 * Adds up frame time to limitTime, then creates the follow-up and shakes the camera, each under
 * its own flag, and destroys its object.
 */
#include "game/behaviours/DestroyCreat.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/behaviours/ShakeCamera.h"

namespace game {

void DestroyCreat::update() {
    timer += eng::Time::deltaTime();
    if (timer < limitTime) return;
    if (isCreat) createFollowUp();
    if (isShake) ShakeCamera::ShakeC(1.0f, 0.0035f);
    eng::destroy(&gameObject());
}

// A missing template skips just the copy; update() still goes on to the shake and the removal.
void DestroyCreat::createFollowUp() {
    if (!creatGameObj) {
        eng::log::skipOnce("DestroyCreat", gameObject().name(), "no follow-up template");
        return;
    }
    eng::GameObject* copy = eng::instantiate(creatGameObj, transform().position(), 0.0f);
    if (copy && isRotation) copy->transform().setLocalRotation(transform().localRotation());
}

}  // namespace game

/*
 * Copies the target's x into its own position each frame, clamped to the limits, and leaves y
 * alone; without a target it stays put.
 */
#include "game/player/MainCameraBoundary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

void MainCameraBoundary::update() {
    eng::GameObject* target = mainPlane.get();
    if (!target) return;
    eng::Vec2 p = transform().position();
    p.x = eng::clamp(target->transform().position().x, CameraBoundary.iMin, CameraBoundary.iMax);
    transform().setPosition(p);
}

void MainCameraBoundary::remapRefs(const eng::RefRemap& remap) { mainPlane = remap(mainPlane); }

}  // namespace game

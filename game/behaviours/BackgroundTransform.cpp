/*
 * Scrolls one tile and wraps it, keeping the overshoot: with bgLength 10, a tile at y -10.05 jumps
 * to 9.95.
 */
#include "game/behaviours/BackgroundTransform.h"

#include "engine/core/Engine.h"

namespace game {

void BackgroundTransform::update() {
    transform().translate({0.0f, -bgMoveSpeed * eng::Time::deltaTime()});
    eng::Vec2 at = transform().position();
    if (at.y > -bgLength) return;
    at.y = at.y + 2.0f * bgLength;
    if (isRandomInitP) at.x = eng::rng().range(-weith, weith);
    transform().setPosition(at);
}

}  // namespace game

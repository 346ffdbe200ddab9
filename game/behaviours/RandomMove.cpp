#include "game/behaviours/RandomMove.h"

#include "engine/core/Engine.h"

namespace game {
namespace {

// The speeds are whole numbers, so "between 0 and 0.5" means exactly 0 unless a template set a
// fraction there.
bool stalled(float v) { return v >= 0.0f && v <= 0.5f; }

}  // namespace

void RandomMove::start() {
    xSpeed = static_cast<float>(eng::rng().range(-3, 3));
    ySpeed = static_cast<float>(eng::rng().range(-3, 3));
}

void RandomMove::update() {
    if (stalled(xSpeed)) xSpeed = static_cast<float>(eng::rng().range(-4, 4));
    if (stalled(ySpeed)) ySpeed = static_cast<float>(eng::rng().range(-4, 4));
    float dt = eng::Time::deltaTime();
    eng::Vec2 at = transform().position();
    transform().setPosition({at.x + xSpeed * dt, at.y + ySpeed * dt});
}

}  // namespace game

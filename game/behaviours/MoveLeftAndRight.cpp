#include "game/behaviours/MoveLeftAndRight.h"

#include "engine/core/Engine.h"

namespace game {

void MoveLeftAndRight::update() {
    float dt = eng::Time::deltaTime();
    float step = speed * dt;
    // A direction stored as some other number moves nowhere, but the speed rule still runs.
    if (tw == ToWark::left)
        transform().translate({-step, 0.0f});
    else if (tw == ToWark::right)
        transform().translate({step, 0.0f});
    applySpeedRule(dt);
}

}  // namespace game

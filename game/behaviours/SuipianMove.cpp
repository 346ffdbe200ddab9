#include "game/behaviours/SuipianMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SuipianMove::start() {
    pickLook();
    rotationV = static_cast<float>(eng::rng().range(-150, 150));
}

void SuipianMove::pickLook() {
    if (sprite.empty()) {
        eng::log::skipOnce("SuipianMove", gameObject().name(), "no sprites to pick from");
        return;
    }
    indexSprite = eng::rng().range(0, static_cast<int>(sprite.size()));
    if (auto* r = getComponent<eng::SpriteRenderer>())
        r->sprite = sprite[static_cast<size_t>(indexSprite)];
    else
        eng::log::skipOnce("SuipianMove", gameObject().name(), "no sprite renderer to show the look");
}

// The scale follows the countdown only while both sides are still 0 or more, so a fragment keeps
// the last small scale it had rather than vanishing.
void SuipianMove::update() {
    const float dt = eng::Time::deltaTime();
    transform().rotate(rotationV * dt);
    xJian -= dt * 0.8f;
    yJian -= dt * 0.8f;
    if (isBianxiao && xJian >= 0.0f && yJian >= 0.0f) transform().setLocalScale({xJian, yJian});
}

}  // namespace game

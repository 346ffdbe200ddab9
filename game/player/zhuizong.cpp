/*
 * Moves by lerp, so the speed falls with the gap: a 0.1 s frame covers a tenth of what remains.
 */
#include "game/player/zhuizong.h"

#include "engine/core/Engine.h"

namespace game {

void zhuizong::update() {
    float dt = eng::Time::deltaTime();
    timer += dt;
    if (timer > kLifetime) eng::destroy(&gameObject());
    if (eng::GameObject* t = target.get())
        transform().setPosition(eng::Vec2::lerp(transform().position(), t->transform().position(), eng::clamp01(dt)));
}

void zhuizong::remapRefs(const eng::RefRemap& remap) { target = remap(target); }

}  // namespace game

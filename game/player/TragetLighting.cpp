/*
 * Each frame sets the y scale from the distance to the target: 22 units give 22 / 11 x 1.9 = 3.8.
 */
#include "game/player/TragetLighting.h"

#include "engine/core/GameObject.h"

namespace game {

void TragetLighting::update() {
    eng::GameObject* target = TragetTr.get();
    if (!target) return;
    Jl = eng::Vec2::distance(target->transform().position(), transform().position());
    eng::Vec2 s = transform().localScale();
    transform().setLocalScale({s.x, Jl / kArtLength * kStretch});
}

}  // namespace game

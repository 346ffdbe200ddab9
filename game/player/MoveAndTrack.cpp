/*
 * Applies two moves a frame, the decaying sideways kick and then the accelerated forward speed,
 * after start has chosen the speed and lifetime.
 */
#include "game/player/MoveAndTrack.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/state/G_V_C.h"

namespace game {

void MoveAndTrack::start() {
    if (isLevel) speed = levelSpeed(G_V_C::equiment1Lv);
    if (isTimeLimit) eng::destroy(&gameObject(), timeLimit);
    if (eng::GameObject* spinner = rotateObj.get(); spinner && isRotate) spinner->setActive(true);
}

void MoveAndTrack::update() {
    float dt = eng::Time::deltaTime();
    // Decays before the move, so a kick of 20 moves at 18 in the first frame and 16.2 in the
    // second.
    Offset = std::max(0.0f, Offset - kKickDecay * Offset);
    eng::Vec2 side = isFang ? eng::Vec2::right() : eng::Vec2::left();
    transform().translate(side * (Offset * dt));
    // Clamped before the move, so the start speed obeys the limits too.
    speed = eng::clamp(speed + speedAv * dt, speedMin, speedMax);
    transform().translate(eng::Vec2::up() * (speed * dt));
}

void MoveAndTrack::remapRefs(const eng::RefRemap& remap) { rotateObj = remap(rotateObj); }

}  // namespace game

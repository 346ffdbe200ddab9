#pragma once
// Missile motion: a sideways kick that loses a tenth every frame (counted in frames, not time)
// while the forward speed changes by an acceleration within limits. The start speed can come
// from the power level, and the missile can end after a time limit.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class MoveAndTrack : public eng::ComponentOf<MoveAndTrack> {
public:
    static constexpr float kKickDecay = 0.1f;

    float speed = 10.0f;
    bool isLevel = false;  // start speed from the power level
    float speedAv = 0.0f;  // forward acceleration
    float speedMin = 0.0f;
    float speedMax = 50.0f;
    bool isTimeLimit = false;
    float timeLimit = 1.0f;
    bool isRotate = false;
    eng::ObjRef rotateObj;  // spinning part, shown at start
    float Offset = 20.0f;   // current sideways speed
    bool isFang = false;    // kick to the right

    // The start speed at a power level: 3 at level 1, 9 at level 5.
    static float levelSpeed(int powerLevel) { return 1.5f * static_cast<float>(powerLevel) + 1.5f; }

    void start() override;
    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game

#pragma once
// What FireAuto and FireAutoRandom share: bursts of `num` shots `rate` seconds apart, one burst
// every `delay` seconds of held fire, the first `delay` seconds after the press. The count grows
// with the power level and is read again before every shot, so a level change reaches a burst
// already under way. A burst goes on to its end after the trigger is released, but ends with
// its fire point when a layout switches the point off, and is not resumed when it comes back.
//
// The muzzle flash comes on the frame after each burst begins and follows the fire point.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class BurstEmitter : public eng::ComponentBase<BurstEmitter> {
public:
    static constexpr float kRateUpFactor = 0.75f;

    float delay = 3.0f;
    float rate = 0.1f;
    bool isRateUp = false;
    int num = 2;
    int numclone = 0;  // num as authored, copied at start
    int numLv = 0;
    int numAdd = 0;    // extra shots per level from addLv on
    int addLv = 1;
    int noAddLv = 5;   // no further shots above this level
    eng::ObjRef kaihuoObj;  // muzzle flash template, optional
    float timer1 = 0.0f;    // since the last burst began
    float timer2 = 0.0f;    // held-fire time
    float delay1 = 0.0f;    // boosted delay and rate
    float rate1 = 0.0f;
    bool isShooting = false;
    eng::ObjRef kaihuoCloneObj;

    // Shots per burst at a power level.
    static int burstCount(int numclone, int numAdd, int addLv, int noAddLv, int powerLevel);

    void start() override;
    void update() override;

    eng::Routine ShootWave();

protected:
    // The template of the next shot, or null to skip it.
    virtual eng::GameObject* nextShot() = 0;

private:
    void muzzleFlash();
};

}  // namespace game

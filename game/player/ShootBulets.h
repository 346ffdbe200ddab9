#pragma once
// A single-shot fire point: after `delay` seconds of held fire, one shot every `rate` seconds
// (counted in whole frames: the countdown may overshoot into the next frame), each with a muzzle
// flash that rides on the ship. Every release of the trigger restarts the delay.
//
// With isbulletGoble the shot and flash come from shared tables by ship id, and the ships whose
// shots swell with power get their size from the level. The size is put on each copy, never on
// the shared template, so an emitter that keeps the authored scale (issizeSet) always gets it.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class ShootBulets : public eng::ComponentOf<ShootBulets> {
public:
    static constexpr float kEditorRate = -1.0f;
    // Base interval by ship id; kEditorRate keeps the template's rate. Ship 16 is recomputed
    // from the power level every frame.
    static constexpr std::array<float, 22> kShipRates = {
        0.12f, 0.6f, 0.18f, 0.08f, 0.5f,  0.24f, 0.1f,  0.3f,       0.5f,       0.72f,      0.05f,
        0.14f, kEditorRate, 0.12f, 0.7f, 0.3f, 0.3f, kEditorRate, kEditorRate, kEditorRate, kEditorRate, kEditorRate};
    // Ships whose shots grow with the power level.
    static constexpr std::array<int, 7> kSizedShips = {0, 2, 3, 4, 10, 13, 14};
    static constexpr int kLevelRateShip = 16;
    static constexpr float kRateUpFactor = 0.75f;

    float delay = 0.2f;
    bool isRateGoble = true;
    float rate = 0.23f;
    bool isRateUp = false;
    bool issizeSet = false;  // leave the template's own scale
    float sizeBullets = 3.0f;
    bool isbulletGoble = true;
    float timer1 = 0.0f;  // held-fire time since the last release or shot
    float timer2 = 0.0f;  // time to the next shot
    std::vector<eng::ObjRef> bullets;
    int bulletId = 0;
    std::vector<eng::ObjRef> fireDonghua;
    bool isTongX = false;  // shots ride on the fire point
    int fireDonghuaId = 0;
    bool isShooting = false;
    int lvSize = 0;
    float gongSu = 0.0f;  // base interval, fixed at start

    static float levelRate(int powerLevel, bool rateUp);
    static float levelSize(int powerLevel) { return 0.75f + 0.25f * static_cast<float>(powerLevel); }

    void start() override;
    void update() override;

    void shootsOne();
    void setShipFire();
    void setRate();
};

}  // namespace game

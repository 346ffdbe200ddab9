#pragma once
// A floating object that player shots push upward: it rises for 10 s after each hit (a fresh one
// for 8 s), slowly while high, fast once it has sunk to the bottom, always at 1 unit a second
// near the ship, and never above y 5. Once shot, its frame animation runs fast for good.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/state/Tags.h"

namespace game {

class ZhenDonghua;

class HitMoveUp : public eng::ComponentOf<HitMoveUp> {
public:
    static constexpr float kRiseTime = 10.0f;
    static constexpr float kLowY = -1.2f;
    static constexpr float kHighY = 3.2f;
    static constexpr float kTopY = 5.0f;
    static constexpr float kNearShip = 2.0f;
    static constexpr int kShotFcp = 50;

    float speed = 1.0f;
    float timer = 2.0f;  // since the last hit
    eng::Ref<ZhenDonghua> zhendonghua;  // the one on this object, taken at start
    bool isUpY = false;  // rising fast

    void start() override;
    void update() override;
    void onTriggerEnter(eng::GameObject& other) override;
    eng::ContactTags contactTags() const override { return eng::ContactTags::only({tag::PlaneBullets}); }
};

}  // namespace game

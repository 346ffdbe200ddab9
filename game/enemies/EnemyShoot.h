#pragma once
// Fires volleys of bullet templates from the enemy's position and rotation. Every delay seconds
// it draws whether to fire (gailvFashe percent); a volley creates num bullets rate seconds apart,
// optionally turned at the ship and optionally announced by a warning marker 1 s ahead.
//
// The interval, the shot spacing, the chance and (with isGlobalNum) the shot count scale with the
// enemy level of the moment the enemy starts, and stay so for its life. Decisions do not look at
// running volleys, so a volley longer than delay runs beside the next one; neither this component
// nor its volleys look at the unit's death, so a dying enemy fires until it is removed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class EnemyShoot : public eng::ComponentOf<EnemyShoot> {
public:
    static constexpr float kMarkerLead = 1.0f;  // seconds the marker shows before the first shot

    float delay = 3.0f;  // seconds between two fire decisions
    float rate = 0.1f;   // seconds between the shots of a volley
    int num = 2;         // shots per volley, read anew before each shot
    bool isGlobalNum = false;  // the shot count grows with the enemy level
    bool isMiaozhun = false;   // each shot is turned to face the ship
    int indexId = 0;           // the element of enemyBullets that every shot uses
    std::vector<eng::ObjRef> enemyBullets;
    bool isYupan = false;  // each volley is announced by a warning marker
    eng::ObjRef yupandeng;
    eng::ObjRef yupandengP;  // the marker of the latest volley, which follows the enemy
    int gailvFashe = 100;    // chance in percent that a decision fires
    float intY = -3.0f;      // no volley starts at or below this height
    float timer1 = 0.0f;     // since the last decision

    // One volley; the per-frame step starts it on this component.
    eng::Routine ShootWave();

    void start() override;
    void update() override;

private:
    void followMarker();
    void shoot();
};

}  // namespace game

#pragma once
// An explosion cluster: random explosion templates sprayed around the object every `rate`
// seconds for `keepTime` seconds, then the cluster object goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class BaoZhaController : public eng::ComponentOf<BaoZhaController> {
public:
    std::vector<eng::ObjRef> baoZhaObj;  // explosion templates, one picked per explosion
    float offSet = 0.5f;                 // half-size of the square the explosions land in
    float keepTime = 3.0f;               // seconds the cluster lasts
    float rate = 0.5f;                   // seconds between explosions
    bool isShake = false;                // shake the camera at start
    bool isRandomRotation = true;        // each explosion turned at random
    float timer1 = 0.0f;                 // seconds since start
    float timer2 = 0.0f;                 // seconds to the next explosion

    void start() override;
    void update() override;

private:
    void explode();
};

}  // namespace game

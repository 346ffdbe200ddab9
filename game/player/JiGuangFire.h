#pragma once
// A blinking laser on a fire point: while the trigger is held it is lit for 1/fcp s and dark for
// 1/fcp s in turn, as wide as the power level asks, with its fire sound on every lit frame.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class JiGuangFire : public eng::ComponentOf<JiGuangFire> {
public:
    static constexpr int kFcp = 20;
    static constexpr int kFcpRateUp = 25;
    static constexpr float kLength = 1000.0f;  // y scale of the laser

    int fcp = kFcp;  // switches per second
    float timer = 0.0f;
    eng::ObjRef gameObjActive;  // the laser
    eng::ObjRef donghuaObj;     // its muzzle animation
    int widthLv = 1;            // power level whose width was last applied
    bool isShoot = false;
    eng::ClipPtr soundFire;

    // The laser's x scale at a power level.
    static float widthAt(int powerLevel) { return 0.5f * static_cast<float>(powerLevel) + 0.5f; }

    void start() override;
    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;

private:
    void show(bool lit);
};

}  // namespace game

#include "game/player/JiGuangFire.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/ui/NullSafe.h"
#include "game/state/G_V_C.h"

namespace game {

using V = G_V_C;

void JiGuangFire::start() { fcp = kFcp; }

// At power level 1 the laser keeps its template's width until the level first changes.
void JiGuangFire::update() {
    if (V::isRateUp) fcp = kFcpRateUp;
    isShoot = V::isShoot;
    if (V::equiment1Lv != widthLv) {
        widthLv = V::equiment1Lv;
        if (eng::GameObject* laser = gameObjActive.get())
            laser->transform().setLocalScale({widthAt(widthLv), kLength});
    }
    float dt = eng::Time::deltaTime();
    timer += dt;
    int n = static_cast<int>(timer * static_cast<float>(fcp));
    bool lit = isShoot && n % 2 == 0;
    show(lit);
    // A paused frame repeats the picture; it must not repeat the sound.
    if (lit && V::isSound && dt > 0.0f) eng::Audio::playClipAtPoint(soundFire, transform().position());
}

void JiGuangFire::show(bool lit) {
    eng::ui::setActive(gameObjActive, lit);
    eng::ui::setActive(donghuaObj, lit);
}

void JiGuangFire::remapRefs(const eng::RefRemap& remap) {
    gameObjActive = remap(gameObjActive);
    donghuaObj = remap(donghuaObj);
}

}  // namespace game

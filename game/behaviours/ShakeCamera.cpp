#include "game/behaviours/ShakeCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void ShakeCamera::ShakeC(float tZp, float sZp) {
    shakeTime = tZp;
    shakeDelta = sZp;
    isshakeCamera = true;
}

// Starting leaves isshakeCamera alone: a shake flagged earlier (even in the previous scene) goes
// on, but as a 1 s shake at strength 0.003.
void ShakeCamera::start() { rearm(); }

void ShakeCamera::update() {
    if (!isshakeCamera || shakeTime <= 0.0f) return;
    const float dt = eng::Time::deltaTime();
    shakeTime -= dt;
    if (shakeTime <= 0.0f) {
        endShake();
        return;
    }
    frameTime += dt;
    // In double, 1/60 is below the single-precision frame time of 1/60, so at 60 frames a second
    // every frame of a shake draws a new offset; frameTime starts at 0.03, so the first one does.
    if (1.0 / static_cast<double>(fps) < static_cast<double>(frameTime)) {
        frameTime = 0.0f;
        const float r = eng::rng().value();
        setViewportY(shakeDelta * (shakeDelta * 2000.0f * r - shakeDelta * 1000.0f));
    }
}

void ShakeCamera::remapRefs(const eng::RefRemap& remap) { cam = remap(cam); }

void ShakeCamera::rearm() {
    fps = 60.0f;
    frameTime = 0.03f;
    shakeTime = 1.0f;
    shakeDelta = 0.003f;
}

void ShakeCamera::endShake() {
    setViewportY(0.0f);
    isshakeCamera = false;
    rearm();
}

void ShakeCamera::setViewportY(float y) {
    eng::Camera* c = cam.get();
    if (!c) {
        eng::log::skipOnce("ShakeCamera", gameObject().name(), "no camera to shake");
        return;
    }
    c->viewport = eng::Rect{0.0f, y, 1.0f, 1.0f};
}

}  // namespace game

#pragma once
// Jolts the picture up and down by moving the camera's viewport. Anyone starts a shake through
// the static ShakeC without holding the component; the latest call wins, also when it is
// shorter or weaker than the shake it replaces.
//
// The shake lives in static fields, so a shake still running when a scene ends goes on in the
// next scene's camera (with the values that camera's start puts in place).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class ShakeCamera : public eng::ComponentOf<ShakeCamera> {
public:
    static inline float shakeTime = 0.0f;      // seconds of shaking left (scaled time)
    static inline float shakeDelta = 0.005f;   // strength; the largest offset is its square x 1000
    static inline bool isshakeCamera = false;  // a shake is running

    float fps = 60.0f;        // new offsets per second at most
    float frameTime = 0.0f;   // scaled time gathered since the last new offset
    eng::Ref<eng::Camera> cam;  // the camera whose viewport moves

    // tZp: seconds of scaled time; sZp: strength.
    static void ShakeC(float tZp, float sZp);

    void start() override;
    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;

private:
    void rearm();
    void endShake();
    void setViewportY(float y);
};

}  // namespace game

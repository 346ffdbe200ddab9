/*
 * Turns the screen's height / width ratio into a camera size and applies it once, in awake().
 * sizeForRatio() holds the rule and touches no state; its 0 tells awake() to leave the camera
 * alone.
 */
#include "game/behaviours/CameraBili.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/state/Tags.h"

namespace game {

// Three separate tests against single-precision bounds. Ratios above 1.8 up to 2.0, and below 1.2,
// fall in none of them.
float CameraBili::sizeForRatio(float ratio) {
    // A 1080 x 1920 screen gives about 1.78 and size 5; 1200 x 1600 gives 1.33 and size 4.5;
    // exactly 2.0 stays at 0.
    float size = 0.0f;
    if (ratio > 2.0f) size = 6.0f;
    if (ratio > 1.6f && ratio <= 1.8f) size = 5.0f;
    if (ratio >= 1.2f && ratio <= 1.6f) size = 4.5f;
    return size;
}

void CameraBili::awake() {
    device_height = static_cast<float>(eng::Screen::height());
    device_width = static_cast<float>(eng::Screen::width());
    const float size = sizeForRatio(device_height / device_width);
    if (size == 0.0f) return;
    eng::GameObject* holder = eng::findWithTag(tag::MainCamera);
    eng::Camera* camera = holder ? holder->getComponent<eng::Camera>() : nullptr;
    if (!camera) {
        eng::log::skipOnce("CameraBili", gameObject().name(), "no camera on an object tagged MainCamera");
        return;
    }
    camera->orthographicSize = size;
}

}  // namespace game

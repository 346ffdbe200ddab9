/*
 * Asks the store each frame whether a write has failed, then draws the label anew every frame
 * until its time is up.
 */
#include "app/SettingsNotice.h"

#include "engine/core/Engine.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/Screen.h"
#include "engine/settings/SettingsStore.h"

namespace app {

void SettingsNotice::beginFrame(eng::Engine& engine) {
    if (shownSince_ < 0.0) {
        if (!store_.writeFailed()) return;
        shownSince_ = engine.realtime();
    }
    if (engine.realtime() - shownSince_ >= kShownFor) return;
    const eng::Vec2 screen = eng::Screen::size();
    // A screen 1920 high gives a strip of 60, starting at 1860.
    const float height = screen.y / 32.0f;
    eng::DevOverlay::label({0.0f, screen.y - height, screen.x, height}, kText);
}

}  // namespace app

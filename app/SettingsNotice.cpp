/*
 * Each frame this retries waiting settings writes at a limited rate, then draws a line of text
 * along the bottom edge once a write has failed.
 */
#include "app/SettingsNotice.h"

#include "engine/core/Engine.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/Screen.h"
#include "engine/settings/SettingsStore.h"
#include "game/screens/WindowTexts.h"
#include "game/state/G_V_C.h"

namespace app {

std::string_view SettingsNotice::text(int languageNum) {
    return game::window_texts::pick(game::window_texts::kSettingsNotSaved, languageNum);
}

void SettingsNotice::beginFrame(eng::Engine& engine) {
    if (store_.pendingWrites() > 0 && engine.realtime() - triedAt_ >= kRetryEvery) {
        triedAt_ = engine.realtime();
        store_.retryPending();
    }
    if (shownSince_ < 0.0) {
        if (!store_.writeFailed()) return;
        shownSince_ = engine.realtime();
    }
    // shownSince_ is set once and not cleared, so after kShownFor seconds the notice stays away,
    // even if later writes fail.
    if (engine.realtime() - shownSince_ >= kShownFor) return;
    const eng::Vec2 screen = eng::Screen::size();
    const float height = screen.y / 32.0f;
    eng::DevOverlay::label({0.0f, screen.y - height, screen.x, height}, std::string(text(game::G_V_C::languageNum)));
}

}  // namespace app

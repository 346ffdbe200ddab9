/*
 * Works out banner dimensions once, at start, from the screen width.
 */
#include "game/ads/BannerSizeProbe.h"

#include "engine/render/Screen.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"

namespace game {

// The cast drops the fraction: 400 / 370 * 50 is about 54.05, giving 54.
int BannerSizeProbe::heightFor(float screenWidth) { return static_cast<int>(screenWidth / 370.0f * 50.0f); }

void BannerSizeProbe::start() {
    scwidth = static_cast<float>(eng::Screen::width());
    width = static_cast<int>(scwidth);
    hight = heightFor(scwidth);
    G_V_C::adsShowSetting = keys::showads.read(0);
}

}  // namespace game

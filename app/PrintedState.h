#pragma once
// The one JSON object that the headless runner prints at the end: the game's state (frame, clock,
// scene, live objects per tag, the global state's scalars) and the sections asked for with
// --print. The sections never enter the state that replays hash.
#include <string>

#include "app/Options.h"

namespace eng {
class Engine;
}

namespace app {

class Game;

std::string printedState(Game& game, const PrintSections& sections);

// The sections, each one JSON object.
std::string settingsSection();
std::string uiSection(eng::Engine& engine);
// The web addresses opened (recorded, headless) and whether the game asked to quit.
std::string platformSection(eng::Engine& engine);
// The rewarded-video service as the game sees it (AdsSection.cpp).
std::string adsSection(eng::Engine& engine);

}  // namespace app

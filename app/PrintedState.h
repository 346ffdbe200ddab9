#pragma once
// The one JSON object that the headless runner prints at the end: the game's state (frame, clock,
// scene, live objects per tag, the global state's scalars) and the sections asked for with
// --print. The sections never enter the state that replays hash.
#include <string>

#include "app/Options.h"
#include "engine/core/Json.h"

namespace eng {
class Engine;
}

namespace app {

class Game;

std::string printedState(Game& game, const PrintSections& sections);

// The sections that are not the game's own, each one JSON object: the web addresses opened
// (recorded, headless) and whether the game asked to quit; the rewarded-video service as the game
// sees it.
eng::json::Value platformSection(eng::Engine& engine);
eng::json::Value adsSection(eng::Engine& engine);

}  // namespace app

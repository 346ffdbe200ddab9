#pragma once
// The battle scene "Brakmoor": camera, music, backdrop, the global state, the battle director with
// its HUD and panels, laid out for a portrait screen.
#include "engine/core/Engine.h"

namespace content {

void buildBattleScene(eng::Engine& engine);

}  // namespace content

#pragma once
// The game's wave scripts: 100 waves by 5 variants, written once by tools/gen_waves.cpp.
#include "game/waves/WaveScripts.h"

namespace content {

// All 500 scripts, script (w, v) at w * game::kVariantCount + v; constant for the whole process.
game::WaveTable waveTable();

}  // namespace content

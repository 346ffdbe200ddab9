/*
 * Sets the engine's target frame rate once, in awake().
 */
#include "game/behaviours/FPS.h"

#include "engine/core/Engine.h"

namespace game {

void FPS::awake() { engine().setTargetFrameRate(60); }

}  // namespace game

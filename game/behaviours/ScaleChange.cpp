/*
 * Hands the whole growth to a tween, so the component needs no update.
 */
#include "game/behaviours/ScaleChange.h"

#include "engine/tween/Tween.h"

namespace game {

void ScaleChange::start() { eng::tween::scaleTo(&gameObject(), maxSc, timeC); }

}  // namespace game

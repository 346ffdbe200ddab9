/*
 * Formats value afresh each frame, so a change to it or to the box shows at once.
 */
#include "game/behaviours/GUIDemo.h"

#include <string>

#include "engine/render/DevOverlay.h"

namespace game {

void GUIDemo::update() {
    eng::DevOverlay::label(eng::Rect{mPonit.x, mPonit.y, contentWidth, contentHeight}, std::to_string(value));
}

}  // namespace game

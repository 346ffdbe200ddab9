/*
 * Tests the object's position, not its sprite's extent, against the rectangle each frame and
 * destroys the object beyond an edge.
 */
#include "game/behaviours/BoundaryDestory.h"

#include "engine/core/Engine.h"

namespace game {

void BoundaryDestory::update() {
    if (!isBoundary) return;
    const eng::Vec2 p = transform().position();
    const BoundaryDes& b = boundaryDes;
    if (p.x < b.xMin || p.x > b.xMax || p.y < b.yMin || p.y > b.yMax) eng::destroy(&gameObject());
}

}  // namespace game

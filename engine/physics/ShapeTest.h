#pragma once
// Inside the physics module: whether two placed trigger shapes overlap (touching edges count).
// Box2D's closed forms serve where a circle is involved, and its general test (GJK) for two boxes:
// the general test is exact for circles too, but several times slower, and most pairs on a
// crowded screen have a circle in them.
#include <box2d/b2_collision.h>
#include <box2d/b2_shape.h>

namespace eng {

bool shapesTouch(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);

}  // namespace eng

/*
 * Builds the circle in local axes; absolute scales keep mirrored radii positive: radius 0.5 at
 * scale (-3, 2) gives 1.5.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

ColliderShape CircleCollider::shape(Vec2 lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = Vec2::scale(offset, lossyScale);
    s.radius = checkedSize(radius, *this, "radius") * std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.y));
    return s;
}

}  // namespace eng

/*
 * Builds a box collider's shape from its offset and size under a given world scale.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace eng {

ColliderShape BoxCollider::shape(Vec2 lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = Vec2::scale(offset, lossyScale);
    // fabs keeps a mirroring scale from turning the half size negative, while the centre above
    // does flip.
    s.halfSize = {checkedSize(size.x, *this, "width") * 0.5f * std::fabs(lossyScale.x),
                  checkedSize(size.y, *this, "height") * 0.5f * std::fabs(lossyScale.y)};
    return s;
}

}  // namespace eng

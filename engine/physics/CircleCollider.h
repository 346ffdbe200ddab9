#pragma once
// A circle trigger. Its radius is scaled by the larger of the object's two scale axes, so a
// stretched object keeps a round collider that covers it.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace eng {

class CircleCollider : public ComponentOf<CircleCollider, Collider> {
public:
    float radius = 0.5f;

    // Here, so that the physics step, which asks for most colliders' shapes at every step and
    // most of them circles, reads it without a call.
    ColliderShape shape(Vec2 lossyScale) const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Circle;
        s.center = Vec2::scale(offset, lossyScale);
        s.radius = checkedSize(radius, *this, "radius") * std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.y));
        return s;
    }
};

}  // namespace eng

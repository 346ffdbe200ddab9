#pragma once
// A circle trigger. Its radius is scaled by the larger of the object's two scale axes, so a
// stretched object keeps a round collider that covers it.
#include "engine/physics/Collider.h"

namespace eng {

class CircleCollider : public ComponentOf<CircleCollider, Collider> {
public:
    float radius = 0.5f;

    ColliderShape shape(Vec2 lossyScale) const override;
};

}  // namespace eng

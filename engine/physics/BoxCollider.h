#pragma once
// A rectangle trigger, turned with its object. Each side is scaled by the object's scale on that axis.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vec2 size{1.0f, 1.0f};

    ColliderShape shape(Vec2 lossyScale) const override;
};

}  // namespace eng

#pragma once
// Inside the physics module: one collider in the world, as Box2D shapes placed at its object's
// world transform.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace eng {

class GameObject;

struct Proxy {
    Collider* collider = nullptr;  // null: a free slot
    GameObject* object = nullptr;
    ObjRef handle;                 // object's handle, kept for the reports
    uint32_t serial = 0;           // 0: a free slot; never reused while the world lives
    bool valid = false;            // placed at a finite transform this step
    float angle = std::numeric_limits<float>::quiet_NaN();
    ColliderShape built{};
    bool hasShape = false;
    b2CircleShape circle;
    b2PolygonShape box;
    b2Transform xf;
    b2AABB aabb;

    const b2Shape& shape() const {
        if (built.kind == ColliderShape::Kind::Box) return box;
        return circle;
    }
    // Takes a slot for a collider (or frees it: null, 0). The shapes are rebuilt at the next refresh.
    void reset(Collider* c, uint32_t serialNumber);
    // Places the shape at the object's current world transform and reads its size fields.
    void refresh();
};

}  // namespace eng

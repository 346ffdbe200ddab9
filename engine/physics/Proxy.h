#pragma once
// Inside the physics module: one collider in the world, as Box2D shapes placed at its object's
// world transform.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace eng {

class GameObject;

// Tags as bits, so that whether anyone hears a pair costs two ands. Past 63 distinct tags the
// rest share the last bit: they are then heard too often, never too little.
class TagBits {
public:
    uint64_t of(std::string_view tag);

private:
    std::vector<std::string> names_;
};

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
    // Who hears this collider's contacts, as bits of tags (see TagBits): tagBit is its own
    // object's tag, hears the tags that the object's listeners act on (0: nobody on it listens).
    uint64_t tagBit = 0;
    uint64_t hears = 0;
    uint32_t heardRevision = 0;
    bool heardKnown = false;

    const b2Shape& shape() const {
        if (built.kind == ColliderShape::Kind::Box) return box;
        return circle;
    }
    // Takes a slot for a collider (or frees it: null, 0). The shapes are rebuilt at the next refresh.
    void reset(Collider* c, uint32_t serialNumber);
    // Places the shape at the object's current world transform and reads its size fields.
    void refresh();
    // Reads again who listens on the object, when its components or tag changed.
    void listen(TagBits& bits);
};

}  // namespace eng

#pragma once
// Inside the physics module: one collider in the world, as Box2D shapes placed at its object's
// world transform.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace eng {

// Tags as bits, so that whether anyone hears a pair costs two ands. Past 63 distinct tags the
// rest share the last bit: they are then heard too often, never too little.
class TagBits {
public:
    uint64_t of(std::string_view tag);

private:
    std::vector<std::string> names_;
};

// What the overlap tests read of a slot: the placed shape and who hears it. Kept apart from the
// bookkeeping, in a flat array by slot, one cache line each, so that the sweep's tests touch a
// few dense lines; a box's polygon, several times larger than the rest, lives in an array of its
// own.
struct alignas(64) Placed {
    b2Transform xf;
    b2CircleShape circle;         // circles
    uint64_t hears = 0;           // the tags that its object's listeners act on; 0: nobody listens
    const GameObject* object = nullptr;
    uint8_t group = 0;            // its object's tag, as the number of its bit (see TagBits)
    bool valid = false;           // placed at a finite transform this step
    bool box = false;
};

// A placed shape's bounds in the order that the sweep's entries keep them.
struct Extent {
    float x0, x1, y0, y1;
};

inline Extent extentOf(const b2AABB& b) { return {b.lowerBound.x, b.upperBound.x, b.lowerBound.y, b.upperBound.y}; }
inline b2AABB boxOf(const Extent& e) {
    b2AABB b;
    b.lowerBound.Set(e.x0, e.y0);
    b.upperBound.Set(e.x1, e.y1);
    return b;
}

// Two whole cache lines: what the step's placement reads of a slot (all but the hooks) lies in
// them, and none straddles into a third line that the next slot shares.
struct alignas(64) Proxy {
    Collider* collider = nullptr;  // null: a free slot
    GameObject* object = nullptr;
    ObjRef handle;                 // object's handle, kept for the reports
    uint32_t serial = 0;           // 0: a free slot; never reused while the world lives
    float angle = std::numeric_limits<float>::quiet_NaN();
    ColliderShape built{};
    // The transform's revision and world scale when the shape was last placed: while the revision
    // stays, the object has not moved, turned or scaled, and only the collider's own size is read.
    uint32_t placedRevision = 0;
    uint32_t heardRevision = 0;
    Vec2 placedScale{};
    // Kept in the sweep's order and written whole, so that the sweep's copy of it is one read of
    // what one store has just written.
    Extent aabb{};
    // Which of the object's first 64 components override each contact hook, bit k for the k-th,
    // read for the component list of the revision and length below: a component added raises the
    // revision, one taken away shortens the list, so while both stay the list is the same.
    uint64_t hookMasks[3] = {};
    uint32_t hooksRevision = 0;
    uint32_t hooksLength = 0;
    bool hasShape = false;
    bool heardKnown = false;
    bool hooksKnown = false;

    // Takes a slot for a collider (or frees it: null, 0). The shapes are rebuilt at the next refresh.
    void reset(Collider* c, uint32_t serialNumber, Placed& placed);
    // Places the shape at the object's current world transform and reads its size fields; only
    // the size when the object has not moved since the last time.
    void refresh(Placed& placed, b2PolygonShape& box);
    // Reads again who listens on the object, when its components or tag changed. Asked for every
    // collider at every step, so the usual case, nothing changed, stays inline.
    void listen(TagBits& bits, Placed& placed) {
        if (!heardKnown || heardRevision != object->contactRevision()) hearAgain(bits, placed);
    }
    void hearAgain(TagBits& bits, Placed& placed);
    // The components that override a hook (a ContactHook bit), as of the object's component
    // list now; see hookMasks. Asked at every report, so the usual case stays inline.
    uint64_t listeners(uint8_t hook) {
        if (!hooksKnown || hooksRevision != object->contactRevision() || hooksLength != object->components().size())
            readHooks();
        return hookMasks[std::countr_zero(hook)];
    }
    void readHooks();
};

inline const b2Shape& shapeOf(const Placed& placed, const b2PolygonShape& box) {
    if (placed.box) return box;
    return placed.circle;
}

}  // namespace eng

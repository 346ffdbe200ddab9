#include "engine/physics/Proxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

}  // namespace

uint64_t TagBits::of(std::string_view tag) {
    for (size_t k = 0; k < names_.size(); ++k)
        if (names_[k] == tag) return uint64_t{1} << k;
    if (names_.size() == 63) return uint64_t{1} << 63;
    names_.emplace_back(tag);
    return uint64_t{1} << (names_.size() - 1);
}

void Proxy::listen(TagBits& bits) {
    if (heardKnown && heardRevision == object->contactRevision()) return;
    heardKnown = true;
    heardRevision = object->contactRevision();
    tagBit = bits.of(object->tag());
    hears = 0;
    for (const auto& c : object->components()) {
        if (c->type().contactHooks == 0) continue;
        ContactTags t = c->contactTags();
        if (t.all) {
            hears = ~uint64_t{0};
            return;
        }
        for (std::string_view tag : t.tags) hears |= bits.of(tag);
    }
}

void Proxy::reset(Collider* c, uint32_t serialNumber) {
    collider = c;
    object = c ? &c->gameObject() : nullptr;
    handle = ObjRef(object);
    serial = serialNumber;
    valid = false;
    heardKnown = false;
    angle = std::numeric_limits<float>::quiet_NaN();
    hasShape = false;
}

void Proxy::refresh() {
    const Transform& t = object->transform();
    Vec2 pos = t.position();
    float deg = t.rotation();
    ColliderShape s = collider->shape(t.lossyScale());
    valid = finite(pos) && std::isfinite(deg) && finite(s.center) && std::isfinite(s.radius) && finite(s.halfSize);
    if (!valid) {
        log::once(str("physics:placement:", object->name()), LogLevel::Error,
                  str("collider on '", object->name(), "' is at a non-finite position, turn or scale; it touches nothing"));
        return;
    }
    // sin and cos only when the turn changed: most colliders never turn.
    if (deg != angle) {
        angle = deg;
        xf.q.Set(deg * kDeg2Rad);
    }
    xf.p = toB2(pos);
    if (!hasShape || !(s == built)) {
        if (s.kind == ColliderShape::Kind::Box) {
            box.SetAsBox(s.halfSize.x, s.halfSize.y, toB2(s.center), 0.0f);
            // Box2D pads polygons with a skin so that solid bodies rest apart; a trigger must
            // touch exactly where it is drawn.
            box.m_radius = 0.0f;
        } else {
            circle.m_radius = s.radius;
            circle.m_p = toB2(s.center);
        }
        built = s;
        hasShape = true;
    }
    shape().ComputeAABB(&aabb, xf, 0);
}

}  // namespace eng

#include "engine/physics/Proxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider.h"

namespace eng {

namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

// A collider's shape; a plain circle's (most colliders are bullets) without the virtual call.
[[gnu::always_inline]] inline ColliderShape colliderShape(const Collider& c, Vec2 lossyScale) {
    if (&c.type() == &kComponentTypeOf<CircleCollider>) return static_cast<const CircleCollider&>(c).CircleCollider::shape(lossyScale);
    return c.shape(lossyScale);
}

}  // namespace

// The first 63 distinct tags get bits 0 to 62 in order of first use; later ones all share bit 63,
// so masks cannot tell them apart.
uint64_t TagBits::of(std::string_view tag) {
    for (size_t k = 0; k < names_.size(); ++k)
        if (names_[k] == tag) return uint64_t{1} << k;
    if (names_.size() == 63) return uint64_t{1} << 63;
    names_.emplace_back(tag);
    return uint64_t{1} << (names_.size() - 1);
}

void Proxy::hearAgain(TagBits& bits, Placed& placed) {
    heardKnown = true;
    heardRevision = object->contactRevision();
    placed.group = static_cast<uint8_t>(std::countr_zero(bits.of(object->tag())));
    placed.hears = 0;
    for (const auto& c : object->components()) {
        if (c->type().contactHooks == 0) continue;
        ContactTags t = c->contactTags();
        if (t.all) {
            placed.hears = ~uint64_t{0};
            return;
        }
        for (std::string_view tag : t.tags) placed.hears |= bits.of(tag);
    }
}

void Proxy::readHooks() {
    const auto& list = object->components();
    hooksKnown = true;
    hooksRevision = object->contactRevision();
    hooksLength = static_cast<uint32_t>(list.size());
    for (uint64_t& m : hookMasks) m = 0;
    // A mask has room for 64 components; tell() asks later ones directly. A hooks value of 5 at
    // index 2 sets bit 2 in masks 0 and 2.
    for (size_t k = 0; k < list.size() && k < 64; ++k) {
        const uint8_t hooks = list[k]->type().contactHooks;
        for (int h = 0; h < 3; ++h)
            if (hooks & (1 << h)) hookMasks[h] |= uint64_t{1} << k;
    }
}

void Proxy::reset(Collider* c, uint32_t serialNumber, Placed& placed) {
    collider = c;
    object = c ? &c->gameObject() : nullptr;
    handle = ObjRef(object);
    serial = serialNumber;
    heardKnown = false;
    hooksKnown = false;
    // NaN equals nothing, so the next valid refresh sets the rotation even for an angle of 0.
    angle = std::numeric_limits<float>::quiet_NaN();
    hasShape = false;
    placed = Placed{};
    placed.object = object;
}

void Proxy::refresh(Placed& placed, b2PolygonShape& box) {
    const Transform& t = object->transform();
    if (placed.valid && t.revision() == placedRevision && colliderShape(*collider, placedScale) == built) return;
    Vec2 pos = t.position();
    float deg = t.rotation();
    Vec2 scale = t.lossyScale();
    ColliderShape s = colliderShape(*collider, scale);
    placed.valid = finite(pos) && std::isfinite(deg) && finite(s.center) && std::isfinite(s.radius) && finite(s.halfSize);
    if (!placed.valid) {
        log::once(str("physics:placement:", object->name()), LogLevel::Error,
                  str("collider on '", object->name(), "' is at a non-finite position, turn or scale; it touches nothing"));
        return;
    }
    placedRevision = t.revision();
    placedScale = scale;
    // sin and cos only when the turn changed: most colliders never turn. The bounds below are
    // worked out from these locals: a wide read of the placement just written field by field
    // would wait for the stores.
    const b2Vec2 at = toB2(pos);
    if (deg != angle) {
        angle = deg;
        placed.xf.q.Set(deg * kDeg2Rad);
    }
    const b2Rot q = placed.xf.q;
    placed.xf.p = at;
    if (!hasShape || !(s == built)) {
        placed.box = s.kind == ColliderShape::Kind::Box;
        if (placed.box) {
            box.SetAsBox(s.halfSize.x, s.halfSize.y, toB2(s.center), 0.0f);
            // Box2D pads polygons with a skin so that solid bodies rest apart; a trigger must
            // touch exactly where it is drawn.
            box.m_radius = 0.0f;
        } else {
            placed.circle.m_radius = s.radius;
            placed.circle.m_p = toB2(s.center);
        }
        built = s;
        hasShape = true;
    }
    if (placed.box) {
        b2AABB bounds;
        box.b2PolygonShape::ComputeAABB(&bounds, placed.xf, 0);
        aabb = extentOf(bounds);
        return;
    }
    // Box2D's own circle bounds, written out so that the most common collider needs no call.
    const b2Vec2 c = placed.circle.m_p;
    const float r = placed.circle.m_radius;
    const b2Vec2 p = at + b2Vec2(q.c * c.x - q.s * c.y, q.s * c.x + q.c * c.y);
    aabb = Extent{p.x - r, p.x + r, p.y - r, p.y + r};
}

}  // namespace eng

#include "engine/physics/Proxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

}  // namespace

void Proxy::reset(Collider* c, uint32_t serialNumber) {
    collider = c;
    object = c ? &c->gameObject() : nullptr;
    handle = ObjRef(object);
    serial = serialNumber;
    valid = false;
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
    // sin and cos only when the turn changed: most bullets never turn.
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

#pragma once
// Trigger colliders. Every collider is a sensor: it reports contacts and never pushes anything.
//
// - A collider is in the physics world while it is enabled and its object is active; templates
//   never are. It follows its object's world position, rotation and scale: the physics step reads
//   them each step before it looks for overlaps, and a ray cast reads them when it is cast.
// - Switching a collider on, or changing its size or offset, counts from the next physics step:
//   nothing is reported from inside the change itself.
// - Contacts are reported to the components of the collider's own object (onTriggerEnter, Stay,
//   Exit in Component.h), never to its parents or children; see Physics.h for when.
// - The colliders of one object move as one body: they never touch each other. Colliders of a
//   parent and its children are separate bodies and do.
#include <cmath>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Physics;

// A collider's shape in its object's local axes, with the object's scale applied.
struct ColliderShape {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center{};
    float radius = 0.0f;  // circles
    Vec2 halfSize{};      // boxes
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public ComponentBase<Collider> {
public:
    Collider() = default;
    // A copy (a template's clone) takes the tunable fields; it joins the world when it is enabled.
    Collider(const Collider& o) : ComponentBase(o), offset(o.offset) {}
    ~Collider() override;

    // Centre of the shape in the object's local space; it scales and turns with the object.
    Vec2 offset{};

    // True while the collider takes part in contacts and ray casts.
    bool inWorld() const { return physics_ != nullptr; }

    // The shape for the object's world (lossy) scale. Invalid sizes are logged and read as 0.
    virtual ColliderShape shape(Vec2 lossyScale) const = 0;

    void onEnable() override;
    void onDisable() override;

    // The physics step fetches a collider's first lines ahead of its turn: its size fields sit
    // past the component's own line.
    static constexpr size_t kSizeLines = 2;

private:
    friend class Physics;
    Physics* physics_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t serial_ = 0;
};

// Reads a size field: a negative or non-finite value is logged once per object name and gives 0.
// Read for every collider at every step, so the usual case stays inline.
float badSize(float value, const Collider& owner, const char* field);
inline float checkedSize(float value, const Collider& owner, const char* field) {
    if (std::isfinite(value) && value >= 0.0f) return value;
    return badSize(value, owner, field);
}

}  // namespace eng

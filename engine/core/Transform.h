#pragma once
// 2D transform with parents. Rotation is about z in degrees, counter-clockwise positive;
// an unturned object's up is +y. World values are computed through the parent chain.
//
// A child's world position, angle and scale are kept from one read to the next behind a dirty
// flag: every change of a local value, or of the parent, marks the object and all below it
// dirty, and a read recomputes only a dirty object. The recomputation walks the chain with the
// same float operations in the same order as an uncached read would, so a cached value is the
// uncached one to the bit (the replays' hashes depend on it). A clean object never has a dirty
// ancestor: a read cleans the ancestors first, which is what lets marking stop at the first
// object that is dirty already.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

enum class Space { Self, World };

// Turns vectors by an angle, keeping the sine and cosine while the angle stays the same to the
// bit: most things turn rarely or never, and the same turn is read many times a frame. The
// result is eng::rotate's to the bit.
class TurnCache {
public:
    Vec2 rotate(Vec2 v, float deg) const {
        const uint32_t bits = std::bit_cast<uint32_t>(deg);
        if (!known_ || bits != bits_) {
            const float r = deg * kDeg2Rad;
            c_ = std::cos(r);
            s_ = std::sin(r);
            bits_ = bits;
            known_ = true;
        }
        return {v.x * c_ - v.y * s_, v.x * s_ + v.y * c_};
    }

private:
    mutable float c_ = 1.0f, s_ = 0.0f;
    mutable uint32_t bits_ = 0;
    mutable bool known_ = false;
};

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vec2 localPosition() const { return localPos_; }
    void setLocalPosition(Vec2 p) {
        localPos_ = p;
        changed();
    }
    // Local z angle as stored (not wrapped); localEuler() wraps it to [0, 360).
    float localRotation() const { return localRot_; }
    float localEuler() const { return normalizeAngle(localRot_); }
    void setLocalRotation(float deg) {
        localRot_ = deg;
        changed();
    }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) {
        localScale_ = s;
        changed();
    }
    void setLocalScale(float s) { setLocalScale(Vec2{s, s}); }
    // Depth used only as a drawing tie-break; 2D rules ignore it.
    float z() const { return z_; }
    void setZ(float z) { z_ = z; }

    // The reads of the world values are here, so that a caller's loop over many objects (the
    // physics sync, the movers) makes no call for a root or a clean child.
    Vec2 position() const {
        if (!parent_) return localPos_;
        if (dirty_) clean();
        return worldPos_;
    }
    void setPosition(Vec2 world);
    // World z angle wrapped to [0, 360).
    float rotation() const {
        const float raw = rotationRaw();
        // Bits 0 are 0 degrees, which the initial euler_ already holds.
        if (std::bit_cast<uint32_t>(raw) != eulerOf_) wrapEuler(raw);
        return euler_;
    }
    void setRotation(float worldDeg);
    Vec2 lossyScale() const {
        if (!parent_) return localScale_;
        if (dirty_) clean();
        return worldScale_;
    }

    Vec2 up() const;
    Vec2 right() const;
    // Turns the object so that its up axis points along dir (a zero dir leaves it as it is).
    void setUp(Vec2 dir);

    // Moves by delta; Space::Self moves along the object's own (turned) axes, ignoring scale.
    void translate(Vec2 delta, Space space = Space::Self);
    void rotate(float deg) { setLocalRotation(localRot_ + deg); }

    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;
    Vec2 transformDirection(Vec2 local) const { return worldTurn_.rotate(local, rotationRaw()); }
    Vec2 inverseTransformDirection(Vec2 world) const { return worldUnturn_.rotate(world, -rotationRaw()); }

    Transform* parent() const;
    GameObject* parentObject() const { return parent_; }
    // worldPositionStays keeps the world position, rotation and scale across the change.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int i) const;
    const std::vector<GameObject*>& children() const { return children_; }
    // Finds a descendant by a slash-separated path of names ("Guns/Left").
    GameObject* find(std::string_view path) const;
    bool isChildOf(const GameObject* ancestor) const;

    // Counts the changes that may have moved, turned or scaled the object in the world (its own
    // or an ancestor's), so that a reader can tell a transform that stayed from one that did not.
    uint32_t revision() const { return revision_; }

private:
    friend class Engine;
    friend class GameObject;
    float rotationRaw() const {
        if (!parent_) return localRot_;
        if (dirty_) clean();
        return worldRot_;
    }
    void wrapEuler(float raw) const;
    // A local value or the parent changed: this object and the ones below it move in the world.
    void changed() {
        ++revision_;
        if (!dirty_) markDirty();
    }
    void markDirty();
    void clean() const;
    // Joins or leaves a parent's children without keeping the world values (copies and destroys).
    void link(GameObject* parent);
    void unlink();

    // The first 64 bytes hold what a move and a read of the world values touch; the turn caches
    // that a move along the object's own axes reads come next.
    GameObject* parent_ = nullptr;
    Vec2 localPos_{};
    float localRot_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    uint32_t revision_ = 0;
    // The world values of a child, valid while dirty_ is false (a root's are its local ones).
    mutable bool dirty_ = true;
    mutable Vec2 worldPos_{};
    mutable float worldRot_ = 0.0f;
    mutable Vec2 worldScale_{1.0f, 1.0f};
    // The wrapped world angle for the raw one with these bits.
    mutable uint32_t eulerOf_ = 0;
    mutable float euler_ = 0.0f;
    // By the world angle, the local angle, and their negatives.
    TurnCache worldTurn_, localTurn_, worldUnturn_, localUnturn_;
    GameObject* owner_;
    std::vector<GameObject*> children_;
    float z_ = 0.0f;
};

}  // namespace eng

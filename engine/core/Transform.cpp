/*
 * Moves points, angles and scales between an object's local space and the world by walking its
 * chain of parents. Setters that take world values convert them into the parent's space and store
 * only local ones, and each such store marks the subtree dirty. Reads of a child's world values
 * come back through clean(), which refills the cache. Reparenting reads the world values first,
 * swaps the links, then writes those values back through the same setters.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

// World values walk the parent chain: position = parent's transformPoint(local); rotation adds;
// scale multiplies per axis (exact for the uniform scales the game uses).

void Transform::markDirty() {
    dirty_ = true;
    for (GameObject* c : children_) {
        Transform& t = c->transform_;
        // A dirty child's own children are dirty already.
        if (t.dirty_) continue;
        // Children reached here don't pass through changed(), so their revision is counted by
        // hand.
        ++t.revision_;
        t.markDirty();
    }
}

void Transform::clean() const {
    if (!dirty_) return;
    if (!parent_) {
        dirty_ = false;
        return;
    }
    const Transform& pt = parent_->transform_;
    // Clearing the root's flag matters: were it left set, the root's next change would skip
    // markDirty() and this child would keep a stale position.
    if (!pt.parent_) {
        // A child of a root (a shot in its pattern, most children): the walk below with its one
        // step written out, the same operations in the same order.
        pt.dirty_ = false;
        worldPos_ = pt.localTurn_.rotate(Vec2::scale(localPos_, pt.localScale_), pt.localRot_) + pt.localPos_;
        worldRot_ = localRot_ + pt.localRot_;
        worldScale_ = Vec2::scale(localScale_, pt.localScale_);
        dirty_ = false;
        return;
    }
    pt.clean();
    worldPos_ = pt.transformPoint(localPos_);
    // Summed from the object upwards rather than from the parent's cached angle, because float
    // addition in another grouping can differ in the last bit.
    float r = localRot_;
    for (const GameObject* p = parent_; p; p = p->transform_.parent_) r += p->transform_.localRot_;
    worldRot_ = r;
    Vec2 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->transform_.parent_) s = Vec2::scale(s, p->transform_.localScale_);
    worldScale_ = s;
    dirty_ = false;
}

void Transform::setPosition(Vec2 world) {
    setLocalPosition(parent_ ? parent_->transform_.inverseTransformPoint(world) : world);
}

void Transform::wrapEuler(float raw) const {
    euler_ = normalizeAngle(raw);
    eulerOf_ = std::bit_cast<uint32_t>(raw);
}

void Transform::setRotation(float worldDeg) {
    setLocalRotation(parent_ ? worldDeg - parent_->transform_.rotationRaw() : worldDeg);
}

Vec2 Transform::up() const { return worldTurn_.rotate({0.0f, 1.0f}, rotationRaw()); }
Vec2 Transform::right() const { return worldTurn_.rotate({1.0f, 0.0f}, rotationRaw()); }

void Transform::setUp(Vec2 dir) {
    // atan2(0, 0) is 0, which would turn the object to -90.
    if (dir.sqrLength() == 0.0f) return;
    // atan2 measures from +x while up is +y, hence the 90: dir (1, 0) gives 0 - 90 = -90, which
    // turns up onto +x.
    setRotation(std::atan2(dir.y, dir.x) * kRad2Deg - 90.0f);
}

void Transform::translate(Vec2 delta, Space space) {
    Vec2 worldDelta = space == Space::Self ? worldTurn_.rotate(delta, rotationRaw()) : delta;
    setPosition(position() + worldDelta);
}

Vec2 Transform::transformPoint(Vec2 local) const {
    // Scale, turn, then shift: with scale 2, angle 90 and position (5, 0), the point (1, 0)
    // becomes (2, 0), (0, 2), then (5, 2).
    Vec2 p = localTurn_.rotate(Vec2::scale(local, localScale_), localRot_) + localPos_;
    return parent_ ? parent_->transform_.transformPoint(p) : p;
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    // Undoes the outermost ancestor first, then this object's shift, turn and scale, the reverse
    // of transformPoint().
    Vec2 p = parent_ ? parent_->transform_.inverseTransformPoint(world) : world;
    p = localUnturn_.rotate(p - localPos_, -localRot_);
    // A division by 1 gives its dividend to the bit, so the usual unscaled object skips it.
    if (localScale_.x == 1.0f && localScale_.y == 1.0f) return p;
    // An axis scaled to 0 can't be inverted and gives 0 instead of infinity or NaN.
    return {localScale_.x != 0.0f ? p.x / localScale_.x : 0.0f, localScale_.y != 0.0f ? p.y / localScale_.y : 0.0f};
}

Transform* Transform::parent() const { return parent_ ? &parent_->transform_ : nullptr; }

GameObject* Transform::child(int i) const {
    if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(i)];
}

bool Transform::isChildOf(const GameObject* ancestor) const {
    // Starts at the object itself, so setParent() also refuses to make an object its own parent.
    for (const GameObject* p = owner_; p; p = p->transform_.parent_)
        if (p == ancestor) return true;
    return false;
}

GameObject* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        // The first child with the name wins, with no return to a later namesake if the rest of
        // the path fails.
        for (GameObject* c : at->children_)
            if (c->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = &next->transform_;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : at->owner_;
}

void Transform::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->transform_.isChildOf(owner_)) {
        log::error(str("setParent: '", parent->name(), "' is a descendant of '", owner_->name(), "'; ignored"));
        return;
    }
    Vec2 wp = position();
    float wr = rotationRaw();
    Vec2 ws = lossyScale();
    // Both mark the subtree, so that no world value of the old chain survives the move.
    unlink();
    link(parent);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vec2 ps = parent_ ? parent_->transform_.lossyScale() : Vec2{1, 1};
        // World scale 6 under a parent of 2 is stored as 3; under a parent axis of 0 the world
        // value is stored as it is.
        setLocalScale(Vec2{ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y});
    }
    owner_->refreshHierarchyActive(parent_ ? parent_->activeInHierarchy() : true);
}

void Transform::link(GameObject* parent) {
    parent_ = parent;
    // Joins as the last child; an old parent's list isn't touched, so unlink() has to come first.
    if (parent_) parent_->transform_.children_.push_back(owner_);
    changed();
}

void Transform::unlink() {
    if (parent_) {
        auto& sib = parent_->transform_.children_;
        sib.erase(std::remove(sib.begin(), sib.end(), owner_), sib.end());
    }
    parent_ = nullptr;
    changed();
}

}  // namespace eng

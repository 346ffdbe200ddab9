#pragma once
// 2D transform with parents. Rotation is about z in degrees, counter-clockwise positive;
// an unturned object's up is +y. World values are computed through the parent chain.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vec2 localPosition() const { return localPos_; }
    void setLocalPosition(Vec2 p) { localPos_ = p; }
    // Local z angle as stored (not wrapped); localEuler() wraps it to [0, 360).
    float localRotation() const { return localRot_; }
    float localEuler() const { return normalizeAngle(localRot_); }
    void setLocalRotation(float deg) { localRot_ = deg; }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) { localScale_ = s; }
    void setLocalScale(float s) { localScale_ = {s, s}; }
    // Depth used only as a drawing tie-break; 2D rules ignore it.
    float z() const { return z_; }
    void setZ(float z) { z_ = z; }

    Vec2 position() const;
    void setPosition(Vec2 world);
    // World z angle wrapped to [0, 360).
    float rotation() const;
    void setRotation(float worldDeg);
    Vec2 lossyScale() const;

    Vec2 up() const;
    Vec2 right() const;
    // Turns the object so that its up axis points along dir (a zero dir leaves it as it is).
    void setUp(Vec2 dir);

    // Moves by delta; Space::Self moves along the object's own (turned) axes, ignoring scale.
    void translate(Vec2 delta, Space space = Space::Self);
    void rotate(float deg) { localRot_ += deg; }

    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;
    Vec2 transformDirection(Vec2 local) const { return eng::rotate(local, rotationRaw()); }
    Vec2 inverseTransformDirection(Vec2 world) const { return eng::rotate(world, -rotationRaw()); }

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

private:
    friend class Engine;
    friend class GameObject;
    float rotationRaw() const;

    GameObject* owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec2 localPos_{};
    float localRot_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    float z_ = 0.0f;
};

}  // namespace eng

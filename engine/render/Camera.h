#pragma once
// An orthographic camera looking along +z at the 2D world. It sits at its object's world
// position (the object's rotation is not used).
//
// The viewport is the part of the screen the camera draws into, as fractions of the screen with
// (0, 0) at the bottom-left corner and y up: (0, 0, 1, 1) is the whole screen, and a viewport
// moved to y = 0.01 shifts the picture up by 1% of the screen height (the camera shake does
// this). A viewport reaching past the screen edge is not squeezed: the part outside is not seen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;

class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5.0f;    // half the height of the view, in world units
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Color backgroundColor = Color::black();

    // The first active and enabled camera in creation order, or null; of the current engine when
    // none is given.
    static Camera* main(const Engine* engine = nullptr);

    Vec2 position() const;
    // Width over height of the viewport on a screen of the given size in pixels.
    float aspect(Vec2 screenSize) const;
    // Half the view's width and height in world units.
    Vec2 halfExtents(Vec2 screenSize) const;

    // Screen pixels (top-left origin, y down) to world units and back. A viewport or view of zero
    // size maps every point to the camera's position, and back to the viewport's top-left corner.
    Vec2 screenToWorld(Vec2 screenPixels, Vec2 screenSize) const;
    Vec2 worldToScreen(Vec2 world, Vec2 screenSize) const;
    // The same on the current screen size.
    Vec2 screenToWorld(Vec2 screenPixels) const;
    Vec2 worldToScreen(Vec2 world) const;
};

}  // namespace eng

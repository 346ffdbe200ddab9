#pragma once
// Conversions between screen points (pixels, top-left origin, y down) and UI space.
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

namespace eng::ui {

class RectTransform;

struct RectTransformUtility {
    // A screen point to the world point on the plane of the rectangle. For a screen-space canvas
    // (no camera) the plane is the screen's, and the world point is the screen point in canvas
    // pixels with y up. With a camera the point is the camera's world point on the 2D plane.
    // In 2D every point converts, so it returns true; the flag is there for callers that check.
    static bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* cam, Vec2& worldPoint);
    // The same point in the rectangle's own local space (its pivot at the origin).
    static bool screenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* cam, Vec2& localPoint);
    // Screen points and canvas world points of a screen-space canvas.
    static Vec2 screenToCanvasWorld(Vec2 screenPoint);
    static Vec2 canvasWorldToScreen(Vec2 worldPoint);
};

}  // namespace eng::ui

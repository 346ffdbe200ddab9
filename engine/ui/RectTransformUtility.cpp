/*
 * Converts screen points to canvas world points and local points. Without a camera this is a flip
 * of y about the screen height, so both directions share one formula; with a camera, the camera's
 * own mapping gives the world point.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

// On a screen 600 high, y 100 becomes 500, and 500 becomes 100 again.
Vec2 RectTransformUtility::screenToCanvasWorld(Vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

Vec2 RectTransformUtility::canvasWorldToScreen(Vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform&, Vec2 screenPoint,
                                                              const Camera* cam, Vec2& worldPoint) {
    worldPoint = cam ? cam->screenToWorld(screenPoint) : screenToCanvasWorld(screenPoint);
    return true;
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint,
                                                              const Camera* cam, Vec2& localPoint) {
    Vec2 world;
    if (!screenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    // The inverse below reads the Transform, which may still hold the position of an earlier
    // layout.
    rect.refresh();
    localPoint = rect.gameObject().transform().inverseTransformPoint(world);
    return true;
}

}  // namespace eng::ui

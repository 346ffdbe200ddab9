/*
 * Finds the active camera and converts points between screen pixels and world units. Both
 * directions go through the viewport in pixels and a fraction across it from 0 to 1, so they must
 * change together to stay inverses. Screen y runs down while the viewport's runs up, hence the
 * flip against the screen height on each side.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
// The viewport in screen pixels, measured from the bottom-left corner with y up.
struct ViewportPixels {
    float x, bottom, width, height;
};

ViewportPixels pixelsOf(const Rect& v, Vec2 screen) {
    return {v.x * screen.x, v.y * screen.y, v.width * screen.x, v.height * screen.y};
}
}  // namespace

Camera* Camera::main(const Engine* e) {
    if (!e) e = Engine::currentPtr();
    if (!e) return nullptr;
    for (GameObject* o : e->liveObjects()) {
        if (!o->activeInHierarchy()) continue;
        for (Camera* c : o->getComponents<Camera>())
            if (c->enabled()) return c;
    }
    return nullptr;
}

Vec2 Camera::position() const { return transform().position(); }

float Camera::aspect(Vec2 screenSize) const {
    ViewportPixels v = pixelsOf(viewport, screenSize);
    return v.height > 0.0f ? v.width / v.height : 1.0f;
}

Vec2 Camera::halfExtents(Vec2 screenSize) const { return {orthographicSize * aspect(screenSize), orthographicSize}; }

Vec2 Camera::screenToWorld(Vec2 p, Vec2 screenSize) const {
    ViewportPixels v = pixelsOf(viewport, screenSize);
    if (v.width <= 0.0f || v.height <= 0.0f) return position();
    float u = (p.x - v.x) / v.width;
    // On an 800x600 screen with the full viewport and size 5, pixel (600, 150) gives u = 0.75 and
    // w = 450 / 600 = 0.75. The half extents are about (6.67, 5), so the point lies about (3.33,
    // 2.5) from the camera.
    float w = ((screenSize.y - p.y) - v.bottom) / v.height;
    Vec2 half = halfExtents(screenSize);
    return position() + Vec2{(2.0f * u - 1.0f) * half.x, (2.0f * w - 1.0f) * half.y};
}

Vec2 Camera::worldToScreen(Vec2 world, Vec2 screenSize) const {
    ViewportPixels v = pixelsOf(viewport, screenSize);
    Vec2 half = halfExtents(screenSize);
    // Tested before the divisions by the half extents below.
    if (v.width <= 0.0f || v.height <= 0.0f || half.x <= 0.0f || half.y <= 0.0f) return {v.x, screenSize.y - v.bottom};
    Vec2 d = world - position();
    float u = d.x / (2.0f * half.x) + 0.5f;
    float w = d.y / (2.0f * half.y) + 0.5f;
    return {v.x + u * v.width, screenSize.y - (v.bottom + w * v.height)};
}

Vec2 Camera::screenToWorld(Vec2 p) const { return screenToWorld(p, Screen::size()); }
Vec2 Camera::worldToScreen(Vec2 world) const { return worldToScreen(world, Screen::size()); }

}  // namespace eng

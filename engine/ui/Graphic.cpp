/*
 * Gives a graphic its tinted colour, its hit test and the step from a box in local space to a draw
 * item in screen pixels.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

RectTransform& Graphic::rectTransform() const { return RectTransform::of(gameObject()); }

void Graphic::awake() { RectTransform::of(gameObject()); }

Color Graphic::drawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

bool Graphic::hitTest(Vec2 screenPoint) { return rectTransform().containsScreenPoint(screenPoint); }

UiDrawItem Graphic::itemForLocalBox(Rect box) const {
    const Transform& t = gameObject().transform();
    Vec2 bl = t.transformPoint({box.x, box.y});
    Vec2 br = t.transformPoint({box.x + box.width, box.y});
    Vec2 tl = t.transformPoint({box.x, box.y + box.height});
    // The middle of a diagonal stays the centre under rotation, so rect holds the unturned box
    // about it and rotation carries the turn.
    Vec2 centre = (tl + br) * 0.5f;
    Vec2 along = br - bl;
    float w = along.length();
    float h = (tl - bl).length();
    // World y runs up and item y runs down: on a screen 1000 pixels high, 300 becomes 700.
    float screenY = static_cast<float>(Screen::height()) - centre.y;
    UiDrawItem item;
    item.rect = {centre.x - w * 0.5f, screenY - h * 0.5f, w, h};
    item.rotation = w > 0.0f ? std::atan2(along.y, along.x) * kRad2Deg : 0.0f;
    return item;
}

}  // namespace eng::ui

#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace eng {

UiDrawItem WorldText::itemFor(const Camera& camera, Vec2 screenSize) const {
    const Transform& t = transform();
    const Vec2 at = t.position();
    const Vec2 scale = t.lossyScale();
    // Pixels a world unit, measured through the camera so that its viewport counts.
    const Vec2 a = camera.worldToScreen(at, screenSize);
    const Vec2 b = camera.worldToScreen(at + Vec2{1.0f, 1.0f}, screenSize);
    const float pxX = std::abs(b.x - a.x), pxY = std::abs(b.y - a.y);
    const float w = width * pxX * std::abs(scale.x);
    const float h = height * pxY * std::abs(scale.y);
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    // Tall enough for two lines of the text, centred on the object.
    item.rect = Rect{a.x - w * 0.5f, a.y - h, w, h * 2.0f};
    item.text = text;
    item.fontSize = h;
    item.color = color;
    item.align = TextAlign::Center;
    item.valign = TextVAlign::Middle;
    item.effect = effect;
    item.effectColor = effectColor;
    item.effectDistance = effectDistance * pxY * std::abs(scale.y);
    return item;
}

}  // namespace eng

// Tweens of UI elements: the colour of images and texts, a rectangle's anchored position.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng::tween {

using namespace detail;

TweenHandle colorTo(ui::Graphic* graphic, Color to, float duration) {
    return colorTween(graphic, false, four(to), duration);
}

// Drives alpha alone, so r, g and b set elsewhere survive the fade. A colorTo on the same graphic
// writes alpha too, and the tween made last wins.
TweenHandle fadeTo(ui::Graphic* graphic, float alpha, float duration) {
    return colorTween(graphic, true, one(alpha), duration);
}

TweenHandle anchorTo(ui::RectTransform* rect, Vec2 to, float duration) {
    GameObject* obj = rect ? &rect->gameObject() : nullptr;
    if (!obj) return noTarget();
    Ref<ui::RectTransform> ref(rect);
    TweenTarget target;
    // Binds the tween to the rectangle as well as its object, so it is dropped once either is gone
    // and ref is not used after that.
    target.component = Ref<Component>(rect);
    target.channels = 2;
    target.read = [ref] { return two(ref->anchoredPosition()); };
    target.write = [ref](const TweenValue& v) { ref->setAnchoredPosition(vec(v)); };
    return make(obj, std::move(target), two(to), duration);
}

}  // namespace eng::tween

/*
 * At start, writes one sorting order either to a canvas, added when the object has none, or to the
 * drawables found at or below it.
 */
#include "game/player/TrailCengji.h"

#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"

namespace game {

void TrailCengji::start() {
    if (isUI) {
        auto* canvas = getComponent<eng::ui::Canvas>();
        if (!canvas) canvas = gameObject().addComponent<eng::ui::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        return;
    }
    for (eng::Drawable* d : gameObject().getComponentsInChildren<eng::Drawable>()) d->sortingOrder = order;
}

}  // namespace game

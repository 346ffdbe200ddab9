/*
 * Tracks the press from pointer events and combines it with the interactable state into one tint
 * for the target graphic and the others listed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

Color Selectable::stateTint() const {
    // Tested before the press, so an element switched off while held shows the disabled colour.
    if (!isInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::applyTint() const {
    // Looked up each time, so that the graphic may be added after the button.
    Graphic* g = targetGraphic ? targetGraphic.get() : getComponent<Graphic>();
    const Color tint = stateTint();
    if (g) g->setTint(tint);
    for (const Ref<Graphic>& other : alsoTinted)
        if (Graphic* o = other.get()) o->setTint(tint);
}

void Selectable::awake() {
    RectTransform::of(gameObject());
    pressed_ = false;
}

void Selectable::remapRefs(const RefRemap& remap) {
    targetGraphic = remap(targetGraphic);
    for (Ref<Graphic>& g : alsoTinted) g = remap(g);
}

void Selectable::onPointerDown(const PointerEventData&) {
    if (isInteractable()) pressed_ = true;
}

// Clears without asking isInteractable, so an element switched off during a press does not stay
// pressed after the release.
void Selectable::onPointerUp(const PointerEventData&) { pressed_ = false; }

}  // namespace eng::ui

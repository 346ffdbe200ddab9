#include "engine/ui/Button.h"

namespace eng::ui {

void Button::onPointerClick(const PointerEventData&) {
    // Checked at the release: a button switched out of use while held does nothing.
    if (isInteractable()) onClick.invoke();
}

}  // namespace eng::ui

#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace eng::ui {

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The others go off (and say so) before this one reports that it is on.
        if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->notifyToggleOn(*this, notify);
        }
    }
    showGraphic();
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::setIsOn(bool on) { set(on, true); }

void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->leave(*this);
    group_ = g;
    if (!g || !isActiveAndEnabled()) return;
    g->join(*this);
    // Joining while on takes over from the member that was on, quietly: this is set-up.
    if (isOn_) g->notifyToggleOn(*this, false);
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::onEnable() {
    if (ToggleGroup* g = group_.get()) g->join(*this);
    showGraphic();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group_.get()) g->leave(*this);
}

void Toggle::remapRefs(const RefRemap& remap) {
    Selectable::remapRefs(remap);
    graphic = remap(graphic);
    group_ = remap(group_);
}

void Toggle::showGraphic() const {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace eng::ui

/*
 * Tracks toggles by handle in joining order and switches the others off when one goes on.
 * Toggle::set drives this and is called back from here for each toggle that must go off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng::ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : members_)
        if (Toggle* t = r.get(); t && t->isActiveAndEnabled() && t->group() == this) out.push_back(t);
    return out;
}

bool ToggleGroup::anyTogglesOn() const { return firstActiveToggle() != nullptr; }

Toggle* ToggleGroup::firstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::setAllTogglesOff() {
    // Without this, Toggle::set would put the last toggle straight back on.
    bool saved = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->setIsOn(false);
    allowSwitchOff = saved;
}

void ToggleGroup::join(Toggle& t) {
    members_.erase(std::remove_if(members_.begin(), members_.end(), [](const Ref<Toggle>& r) { return !r; }),
                   members_.end());
    if (std::find(members_.begin(), members_.end(), Ref<Toggle>(&t)) == members_.end()) members_.push_back(&t);
}

void ToggleGroup::leave(Toggle& t) {
    members_.erase(std::remove(members_.begin(), members_.end(), Ref<Toggle>(&t)), members_.end());
}

void ToggleGroup::notifyToggleOn(Toggle& on, bool sendCallbacks) {
    // toggles() returns a fresh list, so a callback that joins or leaves does not disturb this
    // loop.
    for (Toggle* t : toggles())
        if (t != &on && t->isOn()) t->set(false, sendCallbacks);
}

}  // namespace eng::ui

#pragma once
// Toggles of which at most one is on. Turning one on turns the others off first: their
// onValueChanged(false) is called before the new one's onValueChanged(true). Unless switching
// off is allowed, the toggle that is on stays on when pressed (it reports on again).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng::ui {

class Toggle;

class ToggleGroup : public ComponentOf<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    // A copy starts with no members: its toggles join it as they are switched on.
    ToggleGroup(const ToggleGroup& o) : ComponentOf(o), allowSwitchOff(o.allowSwitchOff) {}

    // Members in the order they joined (active, enabled toggles with this group).
    std::vector<Toggle*> toggles() const;
    bool anyTogglesOn() const;
    // The first member that is on, or null.
    Toggle* firstActiveToggle() const;
    // Turns every member off (each reports it), whatever allowSwitchOff says.
    void setAllTogglesOff();

    void join(Toggle& t);
    void leave(Toggle& t);
    // Turns every member but t off, in member order.
    void notifyToggleOn(Toggle& t, bool sendCallbacks);

private:
    std::vector<Ref<Toggle>> members_;
};

}  // namespace eng::ui

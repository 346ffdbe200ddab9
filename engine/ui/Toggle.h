#pragma once
// A switch that a press turns on or off. Its graphic (the check mark) is shown while it is on.
// onValueChanged gets the new state; see ToggleGroup.h for toggles that exclude each other.
#include "engine/ui/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class ToggleGroup;

class Toggle : public ComponentOf<Toggle, Selectable>, public PointerClickHandler {
public:
    Ref<Graphic> graphic;  // shown while on
    Callbacks<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Through the group's rule; calls onValueChanged when the state changes (and when a group
    // that must keep one on puts this one back on).
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    void onPointerClick(const PointerEventData& e) override;
    void onEnable() override;
    void onDisable() override;
    void remapRefs(const RefRemap& remap) override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic() const;

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace eng::ui

#pragma once
// A button: a press and a release over it call onClick, in the UI step of the frame (also while
// the time scale is 0, so paused menus work). A release elsewhere, or a button that is not
// interactable at the release, calls nothing. The press is still a press of the pointer that the
// game reads as well.
#include "engine/ui/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Button : public ComponentOf<Button, Selectable>, public PointerClickHandler {
public:
    Callbacks<> onClick;

    void onPointerClick(const PointerEventData& e) override;
};

}  // namespace eng::ui

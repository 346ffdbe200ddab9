#pragma once
// The base of the elements the player works: buttons, toggles, sliders, scroll bars.
// It keeps the interactable switch and tints its target graphic by state (normal, pressed,
// not interactable), which is how a button shows that it is held or out of use.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace eng::ui {

class Selectable : public ComponentBase<Selectable>, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    // Tinted by state; when not set, the graphic on the element's own object.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Graphics elsewhere that show the element's state with it: a caption laid over the button
    // from another branch of the tree dims with it, rather than staying bright on a dimmed button.
    std::vector<Ref<Graphic>> alsoTinted;

    // Interactable, enabled and on an active object: only then does it react.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }
    Color stateTint() const;
    // Puts the state tint on the target graphic (the UI module does this before drawing).
    void applyTint() const;

    void awake() override;
    void onDisable() override { pressed_ = false; }
    void remapRefs(const RefRemap& remap) override;
    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;

private:
    bool pressed_ = false;
};

}  // namespace eng::ui

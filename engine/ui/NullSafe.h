#pragma once
// Writes through references that may be unset: a reference that the layout left empty, or whose
// object is gone, skips the write, so a panel laid out without one of its parts still works. The
// switch of an object serves every laid-out part, a beam or a stick's knob as much as a panel.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace eng::ui {

inline void setText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.get()) t->text = std::move(value);
}

inline void setText(const Ref<Text>& text, std::string_view value, Color colour) {
    if (Text* t = text.get()) {
        t->text = std::string(value);
        t->color = colour;
    }
}

inline void setColour(const Ref<Text>& text, Color colour) {
    if (Text* t = text.get()) t->color = colour;
}

inline void setActive(const ObjRef& obj, bool on) {
    if (GameObject* o = obj.get()) o->setActive(on);
}

inline void setInteractable(const Ref<Button>& button, bool on) {
    if (Button* b = button.get()) b->interactable = on;
}

}  // namespace eng::ui

#pragma once
// Small null-safe writes to the director's UI references: a reference that the scene left unset
// skips the write, so a panel laid out without one of its parts still works.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::panel_ui {

inline void setText(const eng::Ref<eng::ui::Text>& text, std::string value) {
    if (eng::ui::Text* t = text.get()) t->text = std::move(value);
}

inline void setText(const eng::Ref<eng::ui::Text>& text, std::string_view value, eng::Color colour) {
    if (eng::ui::Text* t = text.get()) {
        t->text = std::string(value);
        t->color = colour;
    }
}

inline void setColour(const eng::Ref<eng::ui::Text>& text, eng::Color colour) {
    if (eng::ui::Text* t = text.get()) t->color = colour;
}

inline void setActive(const eng::ObjRef& obj, bool on) {
    if (eng::GameObject* o = obj.get()) o->setActive(on);
}

inline void setUsable(const eng::Ref<eng::ui::Button>& button, bool usable) {
    if (eng::ui::Button* b = button.get()) b->interactable = usable;
}

}  // namespace game::panel_ui

#pragma once
// UI objects by their path of names, as the runner's taps find them and its `ui` section prints
// them: "Hangar/Panel/nameText", the names from the root of the object's tree down to its own.
// When several objects share one path, the second and later carry "#2", "#3", ... in creation
// order ("Store/Boost#2").
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace eng {
class Engine;
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace eng

namespace app {

// The names from the root down, joined by '/'.
std::string uiPath(const eng::GameObject& obj);

// The live UI object (one with a rectangle, switched on or not) whose names, read upwards from its
// own, end with the path: a whole path from the root, or its last names only ("Pause
// panel/Continue"). The first in creation order, or the Nth with "#N" at the end. Null when none
// matches.
eng::ui::RectTransform* findUiObject(const eng::Engine& engine, std::string_view path);

// Every live object under a canvas (the canvas's own object included), keyed by its path, with
// what applies of: on (active in the hierarchy), text, fontSize, color [r,g,b,a], sprite (its name
// or ""), interactable, value (scroll bar, slider), x, y (local position), wx, wy (world), sx, sy
// (local scale). The layout is brought up to date first.
eng::json::Value uiValues(eng::Engine& engine);

}  // namespace app

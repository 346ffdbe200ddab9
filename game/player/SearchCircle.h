#pragma once
// The search circle that the target finders (NewRangeTar, rangeTesting) widen and switch: a
// circle collider on the finder's own object. A finder laid out without one is logged once and
// searches nothing.
#include <string_view>

namespace eng {
class Component;
}

namespace game {

// Switches the finder's circle on at `radius`, or off (keeping its radius).
void setSearchCircle(eng::Component& finder, std::string_view who, bool on, float radius);

}  // namespace game

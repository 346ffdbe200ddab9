#pragma once
// The contact interest of a hit handler that acts only on its up to three target tags (the empty
// ones stand for none), so that the physics stage drops the pairs it would ignore.
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"

namespace game {

inline eng::ContactTags targetContactTags(std::initializer_list<const std::string*> targets) {
    eng::ContactTags t = eng::ContactTags::only({});
    for (const std::string* tag : targets)
        if (!tag->empty()) t.tags.emplace_back(*tag);
    return t;
}

}  // namespace game

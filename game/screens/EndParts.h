#pragma once
// Small pieces shared by the results screen's steps: layout references that may be unset, and
// whole numbers that must neither wrap nor overflow when a run's figures are huge.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "game/state/SaturatingInt.h"

namespace game::end_parts {

// The referenced part, or null after one log line per screen object and field.
template <class T>
T* need(const eng::Component& who, const eng::Ref<T>& ref, std::string_view field) {
    T* t = ref.get();
    if (!t) eng::log::skipOnce("EndController", who.gameObject().name(), eng::str(field, " is not set"));
    return t;
}

inline eng::GameObject* need(const eng::Component& who, const eng::ObjRef& ref, std::string_view field) {
    eng::GameObject* o = ref.get();
    if (!o) eng::log::skipOnce("EndController", who.gameObject().name(), eng::str(field, " is not set"));
    return o;
}

using game::addSaturated;
using game::clampToInt;
using game::subSaturated;
using game::truncToInt;

}  // namespace game::end_parts

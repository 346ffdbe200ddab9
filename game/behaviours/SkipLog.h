#pragma once
// One log line per template (object name) and complaint, for a step that a behaviour skips because
// an editor value is missing or empty. Per-frame behaviours would otherwise repeat it every frame.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

inline void skipOnce(const eng::Component& who, std::string_view behaviour, std::string_view what) {
    const std::string& name = who.gameObject().name();
    eng::log::once(eng::str(behaviour, "|", name, "|", what), eng::LogLevel::Warning,
                   eng::str(behaviour, " on '", name, "': ", what, "; step skipped"));
}

}  // namespace game

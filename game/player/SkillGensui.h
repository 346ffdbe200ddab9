#pragma once
// Attaches its object to the live ship when it starts, keeping its world position; without a
// live ship the object removes itself.
#include "engine/core/Component.h"

namespace game {

class SkillGensui : public eng::ComponentOf<SkillGensui> {
public:
    void start() override;
};

}  // namespace game

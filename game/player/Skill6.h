#pragma once
// Keeps its object under the live ship's x, at height 0.
#include "engine/core/Component.h"

namespace game {

class Skill6 : public eng::ComponentOf<Skill6> {
public:
    void update() override;
};

}  // namespace game

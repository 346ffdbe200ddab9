#pragma once
// Asks the engine for 60 frames a second when its object is created.
#include "engine/core/Component.h"

namespace game {

class FPS : public eng::ComponentOf<FPS> {
public:
    void awake() override;
};

}  // namespace game

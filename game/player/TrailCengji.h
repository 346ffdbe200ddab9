#pragma once
// Sets the drawing order of the trails and effects under its object: as a canvas of its own
// (isUI) or on every active renderer below it.
#include "engine/core/Component.h"

namespace game {

class TrailCengji : public eng::ComponentOf<TrailCengji> {
public:
    int order = 0;
    bool isUI = true;

    void start() override;
};

}  // namespace game

#pragma once
// Removes its object once it has left a rectangle of the world. A position exactly on an edge
// stays.
#include "engine/core/Component.h"

namespace game {

// A plain record, edited with its owner.
struct BoundaryDes {
    float xMin = -3.5f;
    float xMax = 3.5f;
    float yMin = -5.5f;
    float yMax = 5.5f;
};

class BoundaryDestory : public eng::ComponentOf<BoundaryDestory> {
public:
    BoundaryDes boundaryDes;
    bool isBoundary = true;  // the check is on

    void update() override;
};

}  // namespace game

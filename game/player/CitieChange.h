#pragma once
// The ship's magnet circle: larger and brighter while the magnet boost is bought. Pick-ups that
// touch it are pulled to the ship.
#include "engine/core/Component.h"

namespace game {

class CitieChange : public eng::ComponentOf<CitieChange> {
public:
    float cMix = 0.0f;  // radius without the magnet
    float cMax = 0.0f;  // radius with it
    float aMix = 0.0f;  // alpha without the magnet
    float aMax = 0.0f;  // alpha with it

    void update() override;
};

}  // namespace game

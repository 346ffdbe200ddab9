#pragma once
// Swings a boss's arm, reversing every jiange seconds of the engine clock (scaled seconds since
// the game started, not since the boss appeared). next starts at 0, so the first active frame
// reverses at once: the arm first turns against the sign of the template's speed.
#include "engine/core/Component.h"

namespace game {

class Boss04Hand : public eng::ComponentOf<Boss04Hand> {
public:
    float timeWait = 0.0f;  // engine-clock time before which the arm stays still
    float speed = 0.0f;     // degrees per second; its sign is the current direction
    float next = 0.0f;      // engine-clock time of the next reversal
    float jiange = 0.0f;    // seconds between reversals

    void update() override;
};

}  // namespace game

#pragma once
// A developer check of the random source: writes a random order of 0 to 9 to the console when it
// starts. No template carries it in play.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class RandomNum : public eng::ComponentOf<RandomNum> {
public:
    // The numbers 0 .. count - 1 in a random order, drawn without replacement.
    static std::vector<int32_t> ran(int32_t count);

    void start() override;
};

}  // namespace game

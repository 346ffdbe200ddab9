#pragma once
// The game's one random source. Seedable; the order of draws is part of the behaviour.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);

    // Integer range [min, max): the upper bound is excluded; an empty or reversed range gives min.
    int range(int min, int max);
    // Float range with both ends included; a reversed pair is accepted (the result lies between them).
    float range(float min, float max);
    // A float in [0, 1], both ends included.
    float value();

    uint32_t nextU32();

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace eng

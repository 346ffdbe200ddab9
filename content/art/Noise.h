#pragma once
// Seeded noise for the generated art. Every function is periodic where a period is given, so
// that backdrops drawn from it tile without a seam.
#include <cstdint>
#include <vector>

namespace content::art {

// A well-mixed 32-bit hash of a few integers.
uint32_t hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
// Uniform in [0, 1) from a hash.
float hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);

// Smooth value noise in [0, 1] on a lattice of unit cells, repeating every periodX cells
// across and periodY cells down (a period of 0 or less means no repeat).
float valueNoise(float x, float y, int periodX, int periodY, uint32_t seed);
// Octaves of value noise: each octave doubles the frequency and the period, halves the weight.
float fbm(float x, float y, int periodX, int periodY, int octaves, uint32_t seed);

// Periodic fractal gradient noise in [0, 1] (mean 0.5), with every lattice gradient worked out
// up front: the fast form for filling whole pictures. Gradient noise shows no lattice squares,
// which plain value noise does over a large soft area.
struct Vec2f {
    float x, y;
};

class TileNoise {
public:
    TileNoise(int periodX, int periodY, int octaves, uint32_t seed);
    float operator()(float x, float y) const;

private:
    struct Octave {
        int px, py;
        float invPx, invPy;
        std::vector<Vec2f> gradients;
    };
    std::vector<Octave> octaves_;
};

// A small deterministic generator for placing things (stars, craters, rivets).
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float next();                         // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t state_;
};

}  // namespace content::art

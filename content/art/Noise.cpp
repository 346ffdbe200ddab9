/*
 * Produces repeatable pseudo-random numbers and smooth noise from integer hashing. Lattice points
 * are hashed to values or gradient directions, which are blended between neighbours and summed
 * over octaves of doubling frequency and halving weight. Periods double along with the
 * coordinates, so the sum still tiles. TileNoise builds its gradients once in the constructor and
 * only reads them when sampled, while Dice changes its state on each draw.
 */
#include "content/art/Noise.h"

#include <algorithm>
#include <cmath>

namespace content::art {

// Unsigned arithmetic wraps, so the same inputs give the same result everywhere. Changing a
// constant changes all noise built on it.
uint32_t hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
float hash01(uint32_t a, uint32_t b, uint32_t c) { return float(hash(a, b, c) >> 8) * (1.0f / 16777216.0f); }

namespace {

int wrap(int v, int period) {
    if (period <= 0) return v;
    int r = v % period;
    // The remainder takes the sign of v: -1 with period 4 gives -1, corrected to 3.
    return r < 0 ? r + period : r;
}

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// floor() without a library call (the build targets plain x86-64, which has no rounding
// instruction); exact for the magnitudes used here.
int floorInt(float v) {
    int i = int(v);
    // The cast cuts towards zero, so -1.5 becomes -1 and needs one less; v must fit an int.
    return float(i) > v ? i - 1 : i;
}

}  // namespace

float valueNoise(float x, float y, int px, int py, uint32_t seed) {
    int ix = floorInt(x), iy = floorInt(y);
    float tx = smooth(x - float(ix)), ty = smooth(y - float(iy));
    // Wrapping the corners makes the tile seamless: with px = 4, the right neighbour of column 3
    // is column 0. A period of 0 or less means no repeat.
    auto at = [&](int cx, int cy) { return hash01(uint32_t(wrap(cx, px)), uint32_t(wrap(cy, py)), seed); };
    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    float top = a + (b - a) * tx;
    float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, int px, int py, int octaves, uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * valueNoise(x, y, px, py, seed + uint32_t(o) * 101u);
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        px *= 2;
        py *= 2;
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the range independent of the octave count; no octaves
    // give 0.
    return total > 0 ? sum / total : 0.0f;
}

TileNoise::TileNoise(int px, int py, int octaves, uint32_t seed) {
    // At least 1, since the period is a divisor and a table dimension.
    px = px < 1 ? 1 : px;
    py = py < 1 ? 1 : py;
    for (int o = 0; o < octaves; ++o) {
        Octave oct{px, py, 1.0f / float(px), 1.0f / float(py), std::vector<Vec2f>(size_t(px) * size_t(py))};
        uint32_t s = seed + uint32_t(o) * 101u;
        for (int y = 0; y < py; ++y)
            for (int x = 0; x < px; ++x) {
                float a = hash01(uint32_t(x), uint32_t(y), s) * 6.2831853f;
                oct.gradients[size_t(y) * size_t(px) + size_t(x)] = {std::cos(a), std::sin(a)};
            }
        octaves_.push_back(std::move(oct));
        px *= 2;
        py *= 2;
    }
}

float TileNoise::operator()(float x, float y) const {
    auto fade = [](float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); };
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (const Octave& o : octaves_) {
        // Fold the point into one period first: cheaper than an integer modulo per corner.
        float fpx = float(o.px), fpy = float(o.py);
        float xr = x - float(floorInt(x * o.invPx)) * fpx, yr = y - float(floorInt(y * o.invPy)) * fpy;
        // Rounding can leave xr equal to the period: x = -1e-9 with period 4 folds to 4.0. The
        // limit keeps the index inside the table.
        int ix = std::min(int(xr), o.px - 1), iy = std::min(int(yr), o.py - 1);
        int jx = ix + 1 == o.px ? 0 : ix + 1, jy = iy + 1 == o.py ? 0 : iy + 1;
        float dx = xr - float(ix), dy = yr - float(iy);
        const Vec2f* row0 = &o.gradients[size_t(iy) * size_t(o.px)];
        const Vec2f* row1 = &o.gradients[size_t(jy) * size_t(o.px)];
        // Each corner's gradient is dotted with the offset from that corner, hence the dx - 1 and
        // dy - 1 for the far ones.
        float a = row0[ix].x * dx + row0[ix].y * dy;
        float b = row0[jx].x * (dx - 1) + row0[jx].y * dy;
        float c = row1[ix].x * dx + row1[ix].y * (dy - 1);
        float d = row1[jx].x * (dx - 1) + row1[jx].y * (dy - 1);
        float tx = fade(dx), ty = fade(dy);
        float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        sum += weight * (top + (bottom - top) * ty);
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    // Gradient noise lies within about +-0.7; spread it over [0, 1] around 0.5.
    return total > 0 ? std::clamp(0.5f + sum / total * 0.9f, 0.0f, 1.0f) : 0.5f;
}

float Dice::next() {
    // The state advances on each call, so adding a draw shifts all later ones.
    state_ = state_ * 1664525u + 1013904223u;
    return float(hash(state_) >> 8) * (1.0f / 16777216.0f);
}

}  // namespace content::art

// The battle backdrops and the decoration that goes with each. A backdrop is a tile 8 units
// wide and 10 long that the scroller stacks end to end, so everything on it repeats across its
// height (and its width): the noise is periodic and every star or crater near an edge is drawn
// again on the far side.
#include <array>
#include <cmath>
#include <functional>

#include "content/art/Noise.h"
#include "content/art/Sketch.h"
#include "content/art/SpriteDef.h"

namespace content::art {

namespace {

constexpr int kTileW = 400;
constexpr int kTileH = 500;
constexpr float kTilePpu = 50.0f;  // 8 x 10 world units; soft pictures lose nothing at this size
constexpr float kCell = 100.0f;    // noise lattice cell in pixels; divides both sides
// The tile's size in lattice cells, 4 by 5. The division must come out whole, or the cast drops
// the rest and the noise no longer meets at the edges.
constexpr int kPeriodX = int(kTileW / kCell);
constexpr int kPeriodY = int(kTileH / kCell);
constexpr Color kWhite{1, 1, 1, 1};

// Periodic noise over the tile: `scale` lattice cells per tile cell (a whole number keeps the
// period). The noise is worked out once every kStep pixels and read between them bilinearly:
// the fields are soft, and this keeps a whole tile to a fraction of the noise evaluations.
class Field {
public:
    // Must divide both sides of the tile. At 4 the grid is 100 by 125, so 12,500 noise values
    // serve 200,000 pixels.
    static constexpr int kStep = 4;
    static constexpr int kCols = kTileW / kStep;
    static constexpr int kRows = kTileH / kStep;

    Field(int scale, int octaves, uint32_t seed) : values_(size_t(kCols) * size_t(kRows)) {
        TileNoise noise(kPeriodX * scale, kPeriodY * scale, octaves, seed);
        // Lattice units per grid step. At scale 1 it is 0.04, so 100 columns span 4 units, exactly
        // the period: column 100 would repeat column 0 and is not stored. At scale 8 a lattice
        // cell is 12.5 pixels, only about three samples wide, so much finer noise would need a
        // smaller kStep.
        float k = float(scale) / kCell * kStep;
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kCols; ++i) values_[size_t(j) * kCols + size_t(i)] = noise(i * k, j * k);
    }

    // Takes a position in tile pixels, which may lie outside the tile.
    float operator()(Vec2 p) const {
        float gx = p.x / kStep, gy = p.y / kStep;
        // A cast to int rounds towards zero, so negative values step down one more: gx -0.25 gives
        // ix -1 and tx 0.75. Without that, the blend would run the wrong way left of or above the
        // tile.
        int ix = int(gx) - (gx < 0 ? 1 : 0), iy = int(gy) - (gy < 0 ? 1 : 0);
        float tx = gx - float(ix), ty = gy - float(iy);
        ix = wrap(ix, kCols);
        iy = wrap(iy, kRows);
        // The neighbour of the last column or row is the first one, which closes the seam: at x
        // 398 the value lies halfway between columns 99 and 0.
        int jx = ix + 1 == kCols ? 0 : ix + 1, jy = iy + 1 == kRows ? 0 : iy + 1;
        const float* row0 = &values_[size_t(iy) * kCols];
        const float* row1 = &values_[size_t(jy) * kCols];
        float top = row0[ix] + (row0[jx] - row0[ix]) * tx;
        float bottom = row1[ix] + (row1[jx] - row1[ix]) * tx;
        return top + (bottom - top) * ty;
    }

private:
    // Points a little outside the tile (a warped lookup) fold back in; no division per sample.
    static int wrap(int v, int n) {
        while (v < 0) v += n;
        while (v >= n) v -= n;
        // Now within 0..n-1, which the unchecked indexing in operator() depends on.
        return v;
    }

    std::vector<float> values_;
};

// Eases from 0 at a to 1 at b and stays flat outside; halfway gives 0.5. The two limits must
// differ, since their difference is the divisor.
float smoothstep(float a, float b, float v) {
    float t = eng::clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// Calls fn at p and at each copy of p one tile away that still reaches into the picture.
void forWrapped(const Canvas& c, Vec2 p, float reach, const std::function<void(Vec2)>& fn) {
    float w = float(c.width()), h = float(c.height());
    for (float dx : {-w, 0.0f, w})
        for (float dy : {-h, 0.0f, h}) {
            Vec2 q{p.x + dx, p.y + dy};
            // The reach must cover everything fn draws, glow included, or shapes are cut at the
            // seam. On a 400 by 500 tile, a star at (399, 250) with reach 3 is drawn there and at
            // (-1, 250); the other seven copies are skipped.
            if (q.x + reach < 0 || q.x - reach > w || q.y + reach < 0 || q.y - reach > h) continue;
            fn(q);
        }
}

void paintAll(Canvas& c, const std::function<Color(Vec2)>& fn) {
    c.paintArea({0, 0, float(c.width()), float(c.height())}, fn);
}

void starField(Canvas& c, uint32_t seed, int count, Color tint) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        // The braces fix the order, x before y. Each star takes its values from one seeded
        // sequence, so an extra draw in this loop changes every star after it.
        Vec2 p{dice.range(0, float(c.width())), dice.range(0, float(c.height()))};
        float size = dice.next();
        // Cubing keeps most stars small: size 0.5 gives a radius of about 0.58, size 1 gives 2.15.
        // Only sizes above roughly 0.89 pass the limit for the cross.
        float r = 0.35f + size * size * size * 1.8f;
        Color col = mix(kWhite, tint, dice.next() * 0.7f);
        float a = 0.3f + 0.7f * dice.next();
        // The longest part is the cross, with arms of 3 r, so 4 r + 2 leaves a margin.
        forWrapped(c, p, r * 4 + 2, [&](Vec2 q) {
            c.glow(circle(q, r * 0.4f), r * 2.5f, withAlpha(col, a * 0.5f), Blend::Add);
            c.fill(circle(q, r * 0.6f), withAlpha(col, a), Blend::Add);
            if (r > 1.6f) {  // the brightest get a small cross
                c.fill(capsule(q + Vec2{-r * 3, 0}, q + Vec2{r * 3, 0}, 0.4f), withAlpha(col, a * 0.6f), Blend::Add);
                c.fill(capsule(q + Vec2{0, -r * 3}, q + Vec2{0, r * 3}, 0.4f), withAlpha(col, a * 0.6f), Blend::Add);
            }
        });
    }
}

void deepSpace(Canvas& c) {
    Field base(1, 3, 3u), haze(1, 4, 9u);
    paintAll(c, [&](Vec2 p) {
        // The offset only shifts the lookup, which wraps, so the tile still closes.
        float glow = smoothstep(0.5f, 0.85f, haze(p + Vec2{37, 11}));
        return mix(mix(hex(0x04060e), hex(0x0a1430), base(p)), hex(0x1a3a80), glow * 0.45f);
    });
    starField(c, 21u, 260, hex(0x9ac0ff));
}

void nebula(Canvas& c) {
    Field warpX(1, 2, 40u), warpY(1, 2, 41u), gas(1, 5, 42u), dustField(2, 3, 43u);
    paintAll(c, [&](Vec2 p) {
        // Two noise fields push the lookup into the gas, which pulls the clouds into swirls. They
        // are periodic themselves, so the warped result still tiles.
        Vec2 warp{warpX(p) * 60.0f, warpY(p + Vec2{90, 40}) * 60.0f};
        float d = gas(p + warp);
        float dust = smoothstep(0.55f, 0.75f, dustField(p));
        // The thickest dust leaves a fifth of the cloud.
        float cloud = smoothstep(0.38f, 0.8f, d) * (1.0f - dust * 0.8f);
        // Two ramps that meet at the same purple when cloud is 0.5, so no edge shows. At 0.25 the
        // colour is halfway from dark to purple, at 0.75 halfway from purple to pink.
        Color col = cloud < 0.5f ? mix(hex(0x0a0614), hex(0x6a1a7a), cloud * 2.0f)
                                 : mix(hex(0x6a1a7a), hex(0xe0609a), (cloud - 0.5f) * 2.0f);
        // Uses the gas itself and not cloud, so the hot cores show through dust.
        return mix(col, hex(0xffc0b0), smoothstep(0.78f, 0.95f, d) * 0.6f);
    });
    starField(c, 22u, 170, hex(0xffb0e0));
}

void ocean(Canvas& c) {
    Field height(1, 5, 60u), ripples(8, 1, 61u), clouds(1, 4, 62u);
    paintAll(c, [&](Vec2 p) {
        float h = height(p);
        Color water = mix(hex(0x08305a), hex(0x1a8ab0), smoothstep(0.3f, 0.62f, h));
        water = lighten(water, smoothstep(0.62f, 0.7f, ripples(p)) * 0.12f);
        // Land fades in from weight 0 at exactly this height, so skipping it below leaves no step.
        // Sand gives way to green between 0.625 and 0.66, and the green darkens up to 0.8.
        if (h > 0.6f) {
            Color green = mix(hex(0x3a8a3a), hex(0x1e5a2a), smoothstep(0.66f, 0.8f, h));
            Color ground = mix(hex(0xd8c890), green, smoothstep(0.625f, 0.66f, h));
            water = mix(water, ground, smoothstep(0.6f, 0.63f, h));
        }
        float cloud = smoothstep(0.55f, 0.72f, clouds(p + Vec2{13, 71}));
        // The same clouds looked up 10 pixels less in x and 14 less in y, so each shadow lies that
        // far from its cloud. cloudBank shifts its shadow by the same amount; change both
        // together.
        float shadow = smoothstep(0.55f, 0.72f, clouds(p + Vec2{3, 57}));
        // The last factor keeps the shadow off the cloud itself.
        water = shade(water, 1.0f - shadow * 0.35f * (1.0f - cloud));
        return shade(mix(water, hex(0xdce6f0), cloud * 0.75f), 0.72f);  // dim, so shots stand out
    });
}

void desert(Canvas& c) {
    Field ground(1, 4, 80u), ridges(2, 3, 81u), dunes(4, 1, 82u);
    paintAll(c, [&](Vec2 p) {
        // Folds the noise around 0.5, turning that contour into a crest: 0.5 gives 1, 0.45 gives
        // 0.9, and 0 or 1 gives 0. Canyons therefore follow thin lines where the noise is within
        // 0.05 of the middle.
        float ridge = 1.0f - std::fabs(ridges(p) * 2.0f - 1.0f);
        Color col = mix(hex(0x7a3016), hex(0xd88040), ground(p));
        col = shade(col, 1.0f - smoothstep(0.9f, 0.98f, ridge) * 0.3f);  // canyons
        return shade(lighten(col, smoothstep(0.6f, 0.8f, dunes(p)) * 0.12f), 0.62f);
    });
    Dice dice(83u);
    for (int i = 0; i < 14; ++i) {
        Vec2 p{dice.range(0, float(c.width())), dice.range(0, float(c.height()))};
        float r = dice.range(6.0f, 26.0f);
        forWrapped(c, p, r + 4, [&](Vec2 q) {
            c.fill(circle(q, r), withAlpha(hex(0x4a1808), 0.45f));
            // A light arc and a dark one on opposite sides of the rim make the flat disc look like
            // a hollow.
            c.fill(arc(q, r, 2.5f, 200, 340), withAlpha(hex(0xffc090), 0.35f));
            c.fill(arc(q, r, 2.5f, 20, 160), withAlpha(hex(0x2a0800), 0.35f));
        });
    }
}

void iceField(Canvas& c) {
    Field sheets(1, 4, 100u), snow(2, 3, 101u), cracks(2, 3, 102u);
    paintAll(c, [&](Vec2 p) {
        Color ice = mix(hex(0xa8d4ee), hex(0xf0f8ff), snow(p));
        // The distance from the middle value is small only along winding contours, which become
        // open water. Noise 0.52 gives 0.02, all water; 0.56 gives 0.06, all ice.
        float channel = std::fabs(sheets(p) - 0.5f);
        Color water = mix(hex(0x06203a), hex(0x12507a), smoothstep(0.0f, 0.04f, channel));
        ice = mix(water, ice, smoothstep(0.035f, 0.05f, channel));
        float crack = std::fabs(cracks(p) - 0.5f);
        // The same contour trick with much narrower limits gives hairline cracks. They are mixed
        // in after the water, so they tint the channels too.
        ice = mix(ice, hex(0x6a9ac0), (1.0f - smoothstep(0.004f, 0.012f, crack)) * 0.6f);
        return mix(shade(ice, 0.5f), hex(0x0a1a3a), 0.2f);  // ice under a night sky
    });
}

// ---- decorations ----

void ringedPlanet(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.3f;
    // The outer ellipse reaches 0.3 * 1.6 = 0.48 of the width from the centre, just inside the
    // picture; a larger factor would cut the ring off.
    Shape ringBand = subtract(ellipse(m, {r * 1.6f, r * 0.42f}), ellipse(m, {r * 1.25f, r * 0.28f}));
    Shape back = intersect(ringBand, roundRect({m.x, m.y - r}, {r * 2, r}, 0));
    Shape front = intersect(ringBand, roundRect({m.x, m.y + r}, {r * 2, r}, 0));
    // The order makes the ring pass round the planet: back half, planet, then front half on top.
    c.fill(back, withAlpha(hex(0xc8b090), 0.7f));
    c.glow(circle(m, r), r * 0.25f, withAlpha(hex(0x6090ff), 0.4f));
    c.fill(circle(m, r), [m, r](Vec2 p, float) {
        float bands = 0.5f + 0.5f * std::sin((p.y - m.y) / r * 9.0f + valueNoise(p.x / 20, p.y / 12, 0, 0, 5u) * 2);
        Color col = mix(hex(0x3a5a9a), hex(0x8ab0e0), bands * 0.7f);
        // Light falls off from a point half a radius left of and above the centre. The brightness
        // is 1.35 at that point and about 0.5 at the far rim.
        float lit = eng::clamp01(1.0f - (p - (m + Vec2{-r * 0.5f, -r * 0.5f})).length() / (r * 2.0f));
        return shade(col, 0.35f + lit * 1.0f);
    });
    c.fill(front, withAlpha(hex(0xe0c8a0), 0.85f));
}

void galaxy(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.46f;
    c.paintArea({0, 0, float(c.width()), float(c.height())}, [m, r](Vec2 p) {
        Vec2 q = (p - m) / r;
        float d = q.length();
        // Must come before the pow below: past the rim 1 - d is negative, and a negative base with
        // a fractional exponent gives NaN.
        if (d > 1.0f) return Color::clear();
        float ang = std::atan2(q.y, q.x);
        // The factor 2 makes two arms and must stay a whole number, or a seam shows where atan2
        // jumps from pi to -pi. The d term winds the arms into a spiral.
        float arms = 0.5f + 0.5f * std::cos(2.0f * ang - d * 9.0f);
        float n = valueNoise(q.x * 6 + 9, q.y * 6 + 9, 0, 0, 7u);
        float a = 1.6f * std::pow(1.0f - d, 1.2f) * (0.3f + 0.7f * arms * (0.6f + 0.4f * n));
        Color col = mix(hex(0xffe8f0), hex(0xb050d0), eng::clamp01(d * 1.6f));
        // Near the centre the value can exceed 1, hence the clamp.
        return withAlpha(col, eng::clamp01(a));
    }, Blend::Add);
    c.glow(circle(m, r * 0.05f), r * 0.25f, withAlpha(hex(0xfff4e0), 0.9f), Blend::Add);
}

void cloudBank(Canvas& c) {
    Dice dice(120u);
    float w = float(c.width()), h = float(c.height());
    std::vector<Shape> puffs;
    for (int i = 0; i < 9; ++i) {
        float x = w * (0.15f + 0.7f * i / 8.0f);
        float y = h * (0.5f + dice.range(-0.12f, 0.12f));
        puffs.push_back(circle({x, y}, h * dice.range(0.18f, 0.3f)));
    }
    // Joined into one shape before filling, so overlapping puffs do not add up their
    // half-transparent paint.
    Shape cloud = unite(puffs);
    c.fill(moved(cloud, {10, 14}), withAlpha(hex(0x08203a), 0.35f));
    c.fill(cloud, [h](Vec2 p, float d) {
        // The distance d is negative inside the shape, so the edge softens over 10 pixels: 5
        // pixels in, the alpha is 0.475.
        return withAlpha(mix(hex(0xffffff), hex(0xc0d4e8), eng::clamp01(p.y / h)), eng::clamp01(-d / 10.0f) * 0.95f);
    });
}

void mesa(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.4f;
    // Painted from the bottom up: shadow, rim, floor, then the shade on the floor and the central
    // peak. Each layer covers part of the one before.
    c.fill(circle(m + Vec2{10, 12}, r), withAlpha(hex(0x2a0a00), 0.4f));
    Shape rim = circle(m, r);
    c.fill(rim, radial(m, r, hex(0x5a2210), hex(0xb05a2a)));
    c.stroke(circle(m, r * 0.92f), r * 0.14f, withAlpha(hex(0xe09060), 0.6f));
    c.fill(circle(m + Vec2{r * 0.05f, r * 0.05f}, r * 0.7f), hex(0x3a1408));
    c.fill(arc(m, r * 0.7f, 4, 200, 330), withAlpha(hex(0x1a0500), 0.7f));
    c.fill(circle(m, r * 0.16f), hex(0x8a4020));
}

void iceberg(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.38f;
    std::vector<Vec2> pts;
    Dice dice(140u);
    for (int i = 0; i < 9; ++i) {
        // The angles rise in equal steps of 40 degrees and only the radius varies, so the outline
        // cannot cross itself.
        float a = 2 * eng::kPi * i / 9.0f;
        float rr = r * dice.range(0.7f, 1.0f);
        pts.push_back({m.x + std::cos(a) * rr, m.y + std::sin(a) * rr});
    }
    Shape berg = polygon(pts);
    c.fill(offset(berg, 8), withAlpha(hex(0x40a0d0), 0.5f));
    c.bevel(berg, hex(0xe8f6ff), r * 0.4f, 0.5f);
    c.stroke(offset(berg, -r * 0.35f), 2.0f, withAlpha(hex(0xa0d0f0), 0.7f));
}

// Tiles share one size, so only the decoration carries its own.
struct Theme {
    void (*tile)(Canvas&);
    void (*decor)(Canvas&);
    int decorW, decorH;
};

// The row number is the backdrop index. A missing row would still compile, leaving null functions
// and a decoration of size 0, so keep the rows in step with kBackdropCount.
constexpr std::array<Theme, kBackdropCount> kThemes{{
    {deepSpace, ringedPlanet, 256, 256},
    {nebula, galaxy, 256, 256},
    {ocean, cloudBank, 320, 192},
    {desert, mesa, 256, 256},
    {iceField, iceberg, 256, 256},
}};

}  // namespace

void addBackdropArt(SpriteDefs& out) {
    for (int i = 0; i < kBackdropCount; ++i) {
        const Theme& t = kThemes[size_t(i)];
        // The names come from the same functions that callers use, so the two sides cannot drift
        // apart.
        out.push_back({backdropSprite(i), kTileW, kTileH, {0.5f, 0.5f}, kTilePpu, t.tile});
        // At 100 pixels per unit, a decoration 256 pixels wide covers 2.56 units of the 8-unit
        // tile.
        out.push_back({backdropDecorSprite(i), t.decorW, t.decorH, {0.5f, 0.5f}, 100.0f, t.decor});
    }
}

}  // namespace content::art

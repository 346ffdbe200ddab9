// Effects: explosion frame sequences, debris, sparks, engine flames and trails, the ship's
// status auras, the bomb's blast and the boss warning banner.
#include <array>
#include <cmath>

#include "content/art/Glyphs.h"
#include "content/art/Noise.h"
#include "content/art/SpriteDef.h"

namespace content::art {

namespace {

// Builds the effect sprites by drawing them in code. addEffectArt appends one definition per
// sprite, each with a name, pixel size, pivot and a small lambda; a picture is painted when its
// lambda is called with a canvas. The lambdas hand over to the draw functions, which take their
// measures mainly from the canvas size, so a changed sprite size mostly rescales the picture.
// Explosions and the bomb blast share the kRamps colour table through ramp(), which turns a heat
// value into a colour. Later paint covers earlier paint, so the order of calls inside a draw
// function is part of the picture.
constexpr Color kWhite{1, 1, 1, 1};

// Five colours from hottest to coolest. ramp() blends neighbours in this order, so swapping two of
// them would put a hard or dirty band into the blast.
struct BlastRamp {
    Color core, hot, warm, deep, smoke;
};

// Rows follow the numeric values of Blast, since drawExplosion indexes with the kind itself. Row 0
// is also taken directly by drawBombBlast, so moving the fire row recolours the bomb as well. A
// missing row would still compile and be filled with default colours.
constexpr std::array<BlastRamp, kBlastCount> kRamps{{
    {hex(0xfffbe8), hex(0xffd040), hex(0xff7a20), hex(0xb02010), hex(0x3a3030)},  // fire
    {hex(0xf0ffff), hex(0x80e0ff), hex(0x3070ff), hex(0x2020a0), hex(0x202040)},  // plasma
    {hex(0xf8ffe8), hex(0xd0ff60), hex(0x40c040), hex(0x106020), hex(0x203020)},  // toxic
    {hex(0xfff0ff), hex(0xffa0ff), hex(0xb040ff), hex(0x501090), hex(0x302040)},  // violet
}};

// Expects heat in 0 to 1; callers clamp first. Each band ends on the colour where the next begins,
// so there is no visible step: heat 0.8 gives pure hot, and 0.9 gives (0.9 - 0.8) / 0.2 = 0.5,
// halfway from hot to core.
Color ramp(const BlastRamp& r, float heat) {
    if (heat > 0.8f) return mix(r.hot, r.core, (heat - 0.8f) / 0.2f);
    if (heat > 0.55f) return mix(r.warm, r.hot, (heat - 0.55f) / 0.25f);
    if (heat > 0.3f) return mix(r.deep, r.warm, (heat - 0.3f) / 0.25f);
    return mix(r.smoke, r.deep, heat / 0.3f);
}

// One frame of a billowing blast: a noisy ball that swells, cools from the inside out and thins
// into smoke, with a flash in the first frames and embers later.
void drawExplosion(Canvas& c, Blast kind, int frame) {
    // The kind and frame are used unchecked. Time t runs from 0 on the first frame to 1 on the
    // last, which needs at least two explosion frames to avoid dividing by zero.
    const BlastRamp& r = kRamps[size_t(kind)];
    float t = frame / float(kExplosionFrames - 1);
    Vec2 m = c.centre();
    float rMax = c.width() * 0.46f;
    // Growth is fast at first and then eases off: 0.45 of rMax at t = 0, about 0.86 at t = 0.5 and
    // the full rMax at t = 1.
    float radius = rMax * (0.45f + 0.55f * (1.0f - (1.0f - t) * (1.0f - t)));
    // The seed depends on the kind but not on the frame, so successive frames show the same
    // billows moving. Mixing the frame in here would make the texture jump.
    uint32_t seed = 7u + uint32_t(kind) * 13u;
    c.paintArea({0, 0, float(c.width()), float(c.height())}, [&](Vec2 p) {
        Vec2 q = (p - m) / radius;
        float dist = q.length();
        // Pixels well outside the ball leave before the noise is computed, which is the costly
        // part of this loop.
        if (dist > 1.3f) return Color::clear();
        // Subtracting t from the y coordinate slides the noise pattern along as the blast ages.
        // The offset of 10 keeps the sampled coordinates positive over the whole ball.
        float n = fbm(q.x * 2.2f + 10.0f, q.y * 2.2f + 10.0f - t * 1.5f, 0, 0, 3, seed);
        // Density falls from the centre outwards and reaches zero near dist 1; the noise term
        // pushes that edge in or out, which makes the outline ragged.
        float density = 1.0f - dist + (n - 0.5f) * 0.7f;
        density -= t * t * eng::clamp01(1.0f - dist * 1.4f) * 0.9f;  // the centre burns out
        if (density <= 0) return Color::clear();
        // Heat drops with age even where density stays high. Density 0.5 gives 0.5 * 1.8 + 0.3,
        // clamped to 1, on the first frame, but 0.5 * 1.8 * 0.3 = 0.27 on the last, which ramp()
        // turns into a smoky tone.
        float heat = eng::clamp01(density * 1.8f * (1.0f - t * 0.7f) + (1.0f - t) * 0.3f);
        // Opacity is full from a density of one third upwards, so only the rim is soft. Age then
        // thins the whole ball, down to 0.15 on the last frame.
        float alpha = eng::clamp01(density * 3.0f) * (1.0f - t * t * 0.85f);
        return withAlpha(ramp(r, heat), alpha);
    });
    if (frame <= 2) {  // the flash
        // k runs 1, 0.67, 0.33 over frames 0 to 2 and would be 0 at frame 3, so the flash fades
        // out without a jump where the branch stops.
        float k = 1.0f - frame / 3.0f;
        c.glow(circle(m, radius * 0.3f), radius * 0.7f, withAlpha(r.core, 0.8f * k));
    }
    if (frame >= 3) {  // embers flung out
        // Here the frame does go into the seed, so each frame throws its seven embers afresh; they
        // flicker instead of following paths. They sit near the rim, at 0.7 to 1.05 of the current
        // radius.
        Dice dice(seed + uint32_t(frame));
        for (int i = 0; i < 7; ++i) {
            float a = dice.range(0, 2 * eng::kPi);
            float d = radius * dice.range(0.7f, 1.05f);
            Vec2 p{m.x + std::cos(a) * d, m.y + std::sin(a) * d};
            c.glow(circle(p, 1.0f), 3.0f, withAlpha(r.hot, 0.9f * (1.0f - t * 0.7f)));
        }
    }
}

// The seed comes from the index alone, so a given shard keeps its shape. Corners cycle 4, 5, 6
// along with the metal, and even indices get a glowing edge.
void drawDebris(Canvas& c, int index) {
    Dice dice(101u + uint32_t(index) * 7u);
    Vec2 m = c.centre();
    float r = c.width() * 0.38f;
    std::vector<Vec2> pts;
    int corners = 4 + index % 3;
    for (int i = 0; i < corners; ++i) {
        // The jitter is at most a quarter step either way, so neighbouring corners stay at least
        // half a step apart and in order; the outline cannot cross itself.
        float a = 2 * eng::kPi * (i + dice.range(-0.25f, 0.25f)) / corners;
        float rr = r * dice.range(0.45f, 1.0f);
        pts.push_back({m.x + std::cos(a) * rr, m.y + std::sin(a) * rr});
    }
    Shape shard = polygon(pts);
    c.outline(shard, 1.5f, hex(0x0c1018));
    constexpr Color kMetals[3] = {hex(0x8a909a), hex(0x6a5a50), hex(0x5a6a78)};
    c.bevel(shard, kMetals[index % 3], 4, 0.7f);
    if (index % 2 == 0) c.stroke(shard, 1.2f, withAlpha(hex(0xff8a30), 0.8f));  // still glowing
}

// The parameter t is the tint colour here, not a time. The two additive stars brighten the glow
// under them, the shorter one turned 45 degrees to fill the gaps, and the white centre goes on
// last to stay crisp.
void drawSpark(Canvas& c, Color t) {
    Vec2 m = c.centre();
    float r = c.width() * 0.5f;
    c.glow(circle(m, r * 0.12f), r * 0.6f, withAlpha(t, 0.8f));
    c.fill(star(m, 4, r * 0.95f, r * 0.12f), withAlpha(lighten(t, 0.5f), 0.95f), Blend::Add);
    c.fill(star(m, 4, r * 0.55f, r * 0.1f, 45), withAlpha(lighten(t, 0.3f), 0.8f), Blend::Add);
    c.fill(circle(m, r * 0.14f), kWhite);
}

// An exhaust flame hanging down from its pivot at the top; frames flicker in length and width.
void drawFlame(Canvas& c, int frame) {
    // One entry per flame frame, as fractions of canvas height and width. A higher kFlameFrames
    // without new entries would leave zeros and give a flame of no length.
    constexpr float kLength[kFlameFrames] = {0.86f, 0.74f, 0.95f, 0.8f};
    constexpr float kWidth[kFlameFrames] = {0.36f, 0.4f, 0.33f, 0.38f};
    float w = float(c.width()), h = float(c.height());
    Vec2 top{w * 0.5f, h * 0.1f};
    Shape outer = taper(top, w * kWidth[frame], {w * 0.5f, h * kLength[frame]}, w * 0.04f);
    c.glow(outer, w * 0.14f, withAlpha(hex(0xff7020), 0.6f));
    c.fill(outer, depthPaint(hex(0xff8a20), hex(0xffe060), w * 0.2f));
    // The white core is half as wide and its tip lies at 0.6 of the outer tip's height, so it
    // stays within the coloured flame.
    c.fill(taper(top, w * kWidth[frame] * 0.5f, {w * 0.5f, h * kLength[frame] * 0.6f}, w * 0.03f), kWhite);
}

// A streak behind the ship that grows wider and hotter with the power level.
void drawTrail(Canvas& c, int level) {
    constexpr Color kTrail[5] = {hex(0x3a8dff), hex(0x2fe6f0), hex(0x4cf06a), hex(0xffb040), hex(0xfff0a0)};
    // Levels count from 1 to 5; level 0 or 6 would read outside the table.
    Color col = kTrail[level - 1];
    float w = float(c.width()), h = float(c.height());
    // This is half the streak's width: 0.2 of the canvas at level 1 and 0.44 at level 5. Below 0.5
    // the sides still fade out before the canvas edge.
    float width = w * (0.14f + 0.06f * level);
    c.paintArea({0, 0, w, h}, [&](Vec2 p) {
        float u = std::fabs(p.x - w * 0.5f) / width;
        float v = p.y / h;  // 0 at the ship, 1 at the tail
        if (u >= 1.0f) return Color::clear();
        // Opacity falls off across the streak and with the square of the distance to the tail, so
        // halfway down the middle line it is already 0.25.
        float a = (1.0f - u * u) * (1.0f - v) * (1.0f - v);
        return withAlpha(mix(col, kWhite, eng::clamp01(1.0f - u * 2.0f) * 0.7f), a);
    });
}

void drawShield(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.44f;
    Color cyan = hex(0x60e8ff);
    // Nearly clear in the middle and denser at the rim, so that whatever lies under the bubble
    // stays visible.
    c.fill(circle(m, r), radial(m, r, withAlpha(cyan, 0.04f), withAlpha(cyan, 0.32f)));
    for (int i = 0; i < 6; ++i) {
        float a = i * 60.0f;
        Vec2 p{m.x + std::cos(a * eng::kDeg2Rad) * r * 0.55f, m.y + std::sin(a * eng::kDeg2Rad) * r * 0.55f};
        c.stroke(intersect(regular(p, 6, r * 0.32f, 30), circle(m, r)), 1.2f, withAlpha(cyan, 0.25f));
    }
    c.stroke(circle(m, r), 3.0f, withAlpha(lighten(cyan, 0.5f), 0.9f));
    c.glow(ring(m, r, 2), 8, withAlpha(cyan, 0.5f));
    c.fill(arc(m, r * 0.8f, r * 0.1f, -160, -110), withAlpha(kWhite, 0.55f));
}

void drawMagnet(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.46f;
    Color col = hex(0xa0e8ff);
    c.fill(circle(m, r), radial(m, r, withAlpha(col, 0.0f), withAlpha(col, 0.18f)));
    // Twelve dashes of 18 degrees, one every 30, leave gaps of 12 degrees.
    for (int i = 0; i < 12; ++i) c.fill(arc(m, r, 3.0f, i * 30.0f, i * 30.0f + 18.0f), withAlpha(col, 0.85f));
}

void drawAura(Canvas& c, Color col, bool plus) {
    Vec2 m = c.centre();
    float r = c.width() * 0.42f;
    c.glow(ring(m, r, 2), 10, withAlpha(col, 0.55f));
    c.stroke(circle(m, r), 2.0f, withAlpha(lighten(col, 0.4f), 0.9f));
    for (int i = 0; i < 4; ++i) {
        float a = 45.0f + i * 90.0f;
        Vec2 p{m.x + std::cos(a * eng::kDeg2Rad) * r, m.y + std::sin(a * eng::kDeg2Rad) * r};
        float s = r * 0.16f;
        // The two bars are united first so that the outline runs round the whole cross; outlined
        // one by one, they would show edges in the middle. The other mark is a notched arrowhead
        // pointing up, as canvas y grows downwards.
        Shape mark = plus ? unite(roundRect(p, {s, s * 0.35f}, s * 0.15f), roundRect(p, {s * 0.35f, s}, s * 0.15f))
                          : polygon({p + Vec2{0, -s}, p + Vec2{s, s * 0.4f}, p + Vec2{0, 0}, p + Vec2{-s, s * 0.4f}});
        c.outline(mark, 1.0f, withAlpha(shade(col, 0.4f), 0.8f));
        c.fill(mark, lighten(col, 0.3f));
    }
}

void drawShockwave(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.42f;
    c.fill(ring(m, r, r * 0.14f), [m, r](Vec2 p, float) {
        // u runs from 0 at 0.86 r to 1 at 1.14 r, so the sine peaks on the ring itself and fades
        // to zero at both edges. The outer clamp catches a sine that rounding leaves just below
        // zero.
        float u = ((p - m).length() - r * 0.86f) / (r * 0.28f);
        return withAlpha(hex(0xe8f4ff), eng::clamp01(std::sin(eng::clamp01(u) * eng::kPi)) * 0.9f);
    });
    c.glow(ring(m, r, r * 0.05f), r * 0.12f, withAlpha(hex(0x90c8ff), 0.4f));
}

void drawBombBlast(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.48f;
    const BlastRamp& fire = kRamps[0];
    c.paintArea({0, 0, float(c.width()), float(c.height())}, [&](Vec2 p) {
        Vec2 q = (p - m) / r;
        float d = q.length();
        if (d > 1.0f) return Color::clear();
        float ang = std::atan2(q.y, q.x);
        // The cosine makes twelve rays and the noise gives them unequal strength.
        float rays = 0.5f + 0.5f * std::cos(ang * 12.0f) * valueNoise(ang * 3.0f + 20.0f, 0.5f, 0, 0, 5u);
        // Rays stay hot further out. At d = 0.5 a full ray has heat 1.1 - 0.5 * 0.8 = 0.7, while a
        // full gap has 1.1 - 0.5 * 1.2 = 0.5.
        float heat = eng::clamp01(1.1f - d * (1.2f - rays * 0.4f));
        return withAlpha(ramp(fire, heat), eng::clamp01((1.0f - d) * 2.5f));
    });
}

void drawEnergyField(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.46f;
    c.paintArea({0, 0, float(c.width()), float(c.height())}, [&](Vec2 p) {
        Vec2 q = (p - m) / r;
        float d = q.length();
        if (d > 1.0f) return Color::clear();
        float ang = std::atan2(q.y, q.x);
        // The angle factor must be a whole number, or the three arms would not join where atan2
        // jumps from pi to -pi. The distance term bends them into a spiral.
        float swirl = 0.5f + 0.5f * std::sin(ang * 3.0f + d * 9.0f);
        Color col = mix(hex(0x6040ff), hex(0x40f0ff), swirl);
        float a = 0.18f + 0.5f * d * d * d + 0.15f * swirl;
        // The cubed distance keeps the middle faint and the rim strong; the second factor softens
        // the outermost twelfth of the radius.
        return withAlpha(col, eng::clamp01(a) * eng::clamp01((1.0f - d) * 12.0f));
    });
    c.stroke(circle(m, r - 2), 2.5f, withAlpha(hex(0xc0f8ff), 0.9f));
}

void drawAimMarker(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.36f;
    Color red = hex(0xff3030);
    c.glow(ring(m, r, 2), 5, withAlpha(red, 0.5f));
    // Each arc leaves 15 degrees free on both sides of an axis, and the four hairs drawn next pass
    // through those gaps.
    for (int i = 0; i < 4; ++i) c.fill(arc(m, r, 3.0f, i * 90.0f + 15.0f, i * 90.0f + 75.0f), red);
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Vec2 d{std::cos(a * eng::kDeg2Rad), std::sin(a * eng::kDeg2Rad)};
        c.fill(capsule(m + d * (r * 0.55f), m + d * (r * 1.25f), 1.5f), red);
    }
    c.fill(circle(m, 3), red);
}

void drawWarning(Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Color red = hex(0xe01a20);
    Shape band = roundRect({w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.42f}, 6);
    c.fill(band, linear({0, 0}, {0, h}, withAlpha(hex(0x400408), 0.85f), withAlpha(hex(0x200204), 0.85f)));
    for (float y : {h * 0.12f, h * 0.88f}) {
        Shape strip = roundRect({w * 0.5f, y}, {w * 0.5f, h * 0.07f}, 2);
        c.fill(strip, hex(0xf0c020));
        // Stripes are 0.15 h wide every 0.3 h, so dark and yellow are equal. Starting before the
        // left edge and ending past the right one lets the slanted stripes cover both ends; the
        // intersection trims them to the strip.
        for (float x = -h; x < w + h; x += h * 0.3f)
            c.fill(intersect(strip, polygon({{x, y - h * 0.07f}, {x + h * 0.15f, y - h * 0.07f}, {x + h * 0.01f, y + h * 0.07f},
                                            {x - h * 0.14f, y + h * 0.07f}})),
                   hex(0x1a1a1a));
    }
    drawWord(c, "WARNING", {w * 0.5f, h * 0.5f}, h * 0.36f, red, hex(0x1a0004));
    for (float x : {w * 0.09f, w * 0.91f}) {
        Vec2 p{x, h * 0.5f};
        float s = h * 0.22f;
        Shape tri = polygon({p + Vec2{0, -s}, p + Vec2{s * 1.1f, s * 0.85f}, p + Vec2{-s * 1.1f, s * 0.85f}});
        c.outline(tri, 2.0f, hex(0x1a0004));
        c.fill(tri, red);
        c.fill(capsule(p + Vec2{0, -s * 0.45f}, p + Vec2{0, s * 0.2f}, s * 0.11f), hex(0xffffff));
        c.fill(circle(p + Vec2{0, s * 0.55f}, s * 0.12f), hex(0xffffff));
    }
    // Blend::Under puts the glow beneath what is already painted, which is why it can come last
    // without tinting the lettering.
    c.glow(band, 6, withAlpha(red, 0.5f), Blend::Under);
}

}  // namespace

// Appends to out and leaves existing entries alone. The lambdas are kept in out after this
// function returns, so they capture loop values by copy; references would dangle.
void addEffectArt(SpriteDefs& out) {
    for (int k = 0; k < kBlastCount; ++k)
        for (int f = 0; f < kExplosionFrames; ++f) {
            Blast kind = Blast(k);
            out.push_back({explosionSprite(kind, f), 128, 128, {0.5f, 0.5f}, 100.0f,
                           [kind, f](Canvas& c) { drawExplosion(c, kind, f); }});
        }
    for (int i = 0; i < kDebrisCount; ++i)
        out.push_back({debrisSprite(i), 32, 32, {0.5f, 0.5f}, 100.0f, [i](Canvas& c) { drawDebris(c, i); }});
    for (int t = 0; t < kTintCount; ++t) {
        // The tint is looked up here, once, and the lambda carries the finished colour.
        Color col = tintColour(Tint(t));
        out.push_back({sparkSprite(Tint(t)), 48, 48, {0.5f, 0.5f}, 100.0f, [col](Canvas& c) { drawSpark(c, col); }});
    }
    for (int f = 0; f < kFlameFrames; ++f)
        out.push_back({flameSprite(f), 24, 48, {0.5f, 1.0f}, 100.0f, [f](Canvas& c) { drawFlame(c, f); }});
    // Counts from 1 because drawTrail subtracts 1 for its table. Flames and trails put their pivot
    // at the top edge, where they meet the ship, and hang down from it.
    for (int lv = 1; lv <= 5; ++lv)
        out.push_back({trailSprite(lv), 32, 96, {0.5f, 1.0f}, 100.0f, [lv](Canvas& c) { drawTrail(c, lv); }});
    out.push_back({std::string(kShield), 160, 160, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { drawShield(c); }});
    out.push_back({std::string(kMagnetRing), 256, 256, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { drawMagnet(c); }});
    out.push_back({std::string(kRateUpAura), 144, 144, {0.5f, 0.5f}, 100.0f,
                   [](Canvas& c) { drawAura(c, hex(0xff9a30), false); }});
    out.push_back({std::string(kRecoveryAura), 144, 144, {0.5f, 0.5f}, 100.0f,
                   [](Canvas& c) { drawAura(c, hex(0x50f080), true); }});
    out.push_back({std::string(kShockwave), 256, 256, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { drawShockwave(c); }});
    out.push_back({std::string(kBombBlast), 256, 256, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { drawBombBlast(c); }});
    out.push_back({std::string(kEnergyField), 256, 256, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { drawEnergyField(c); }});
    out.push_back({std::string(kAimMarker), 64, 64, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { drawAimMarker(c); }});
    out.push_back({std::string(kBossWarning), 512, 128, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { drawWarning(c); }});
}

}  // namespace content::art

// Shots, missiles, beams, bolts and enemy bullets. Player shots are cool light with a white
// core, pointing up; enemy bullets are rounder and ringed, so the two never read alike.
#include <cmath>

#include "content/art/Noise.h"
#include "content/art/Sketch.h"
#include "content/art/SpriteDef.h"

namespace content::art {

namespace {

// Laid over or mixed with a tint, this gives the white-hot centres of the player shots, muzzle
// flashes and enemy bullets below.
constexpr Color kWhite{1, 1, 1, 1};

// Light: a halo in the tint, a body, and a white-hot core.
void energy(Canvas& c, const Shape& body, Color tint, float haloRadius) {
    // The glow goes down first, so the body covers its middle and the light shows around the rim.
    // The halo radius also sets the depth of the body's shading, at 0.6 of its size: a Bolt on its
    // 20 pixel wide canvas gets a 5 pixel halo and a depth of 3.
    c.glow(body, haloRadius, withAlpha(tint, 0.7f));
    c.fill(body, depthPaint(tint, lighten(tint, 0.85f), haloRadius * 0.6f));
}

// Positions and radii are fractions of the canvas, so the sizes in kShotSizes decide the final
// proportions. y grows downwards: the Bolt is thickest near the top (radius 4 there, 2.4 at the
// tail), while the Needle is thinnest there.
void drawShot(Canvas& c, ShotStyle style, Color t) {
    float w = float(c.width()), h = float(c.height());
    Vec2 m = c.centre();
    switch (style) {
        case ShotStyle::Bolt:
            energy(c, taper({m.x, h * 0.22f}, w * 0.2f, {m.x, h * 0.8f}, w * 0.12f), t, w * 0.25f);
            break;
        case ShotStyle::Needle:
            energy(c, taper({m.x, h * 0.12f}, w * 0.08f, {m.x, h * 0.86f}, w * 0.18f), t, w * 0.3f);
            break;
        case ShotStyle::Orb:
            energy(c, circle(m, w * 0.26f), t, w * 0.22f);
            c.fill(circle(m + Vec2{-w * 0.06f, -w * 0.06f}, w * 0.08f), withAlpha(kWhite, 0.9f));
            break;
        case ShotStyle::Crescent: {
            // The centre sits near the bottom edge and negative angles point up, so -150 to -30 is
            // the upper part of the circle. On 44 by 26 pixels the radius is 15.6 and the ends lie
            // about 13.5 pixels either side of the middle.
            Shape arcShape = arc({m.x, h * 0.95f}, h * 0.6f, h * 0.2f, -150.0f, -30.0f);
            energy(c, arcShape, t, h * 0.16f);
            break;
        }
        case ShotStyle::Shard:
            energy(c, polygon({{m.x, h * 0.08f}, {w * 0.78f, h * 0.5f}, {m.x, h * 0.92f}, {w * 0.22f, h * 0.5f}}), t,
                   w * 0.15f);
            break;
    }
}

struct ShotSize {
    int w, h;
};
// Pixel sizes indexed by the integer value of ShotStyle, so the rows must keep the order of that
// enum. A style without a row would get a size of 0 by 0.
constexpr ShotSize kShotSizes[kShotStyleCount] = {{20, 44}, {14, 48}, {32, 32}, {44, 26}, {22, 38}};

// The variant indexes kFins unchecked and must lie in 0 to kMissileCount - 1. The design is 20
// units wide, so one unit is one pixel on the 20 pixel sprite.
void drawMissile(Canvas& c, int variant) {
    constexpr Color kFins[kMissileCount] = {hex(0xe03a30), hex(0x30a0e0), hex(0xe0c030)};
    Color fin = kFins[variant];
    Sketch k(c, c.centre(), c.width() / 20.0f);
    k.halo(k.oval(0, 15, 2.5f, 4), k.len(4), withAlpha(hex(0xffa040), 0.9f));
    // The fins start at x = 2, inside the body's radius of 2.2 to 2.6, and are added before it, so
    // the rod covers their roots. The nose follows the rod to cover its round top end.
    k.plate(k.both(k.poly({{2, 6}, {6, 12}, {6, 15}, {2, 13}})), fin, 1);
    k.plate(k.rod(0, -12, 2.2f, 0, 12, 2.6f), hex(0xd8dce4), 2);
    k.plate(k.mirror({{0, -18}, {2.2f, -12}, {2.2f, -9}, {0, -9}}), fin, 1);
    k.render(1.2f);
}

// One row of light across the beam: white core, tinted edges, fading out at the sides.
void drawBeam(Canvas& c, Color t, float coreShare) {
    float w = float(c.width());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Sampling at pixel centres keeps u below 1 (0.969 in the first column of a 32 pixel
            // beam), so the edge columns keep a faint light.
            float u = std::fabs((x + 0.5f) / w * 2.0f - 1.0f);  // 0 centre, 1 edge
            // The core is full up to coreShare - 0.12 and gone at coreShare: with 0.3 it is solid
            // to u = 0.18.
            float core = eng::clamp01((coreShare - u) / 0.12f);
            float halo = std::pow(1.0f - u, 1.6f);
            Color col = mix(t, lighten(t, 0.9f), core);
            c.blend(x, y, withAlpha(col, std::max(core, halo * 0.85f)), 1.0f);
        }
}

void drawMuzzle(Canvas& c, Color t) {
    Vec2 m = c.centre();
    float r = c.width() * 0.5f;
    c.glow(circle(m, r * 0.2f), r * 0.75f, withAlpha(t, 0.8f));
    c.fill(star(m, 6, r * 0.7f, r * 0.18f), withAlpha(lighten(t, 0.4f), 0.8f), Blend::Add);
    c.fill(circle(m, r * 0.22f), radial(m, r * 0.22f, kWhite, lighten(t, 0.6f)));
}

// A jagged bolt from the bottom centre to the top centre, thin and bright.
void drawBolt(Canvas& c, Color t, uint32_t seed) {
    float w = float(c.width()), h = float(c.height());
    Dice dice(seed);
    std::vector<Vec2> pts{{w * 0.5f, h - 1.0f}};
    constexpr int kSteps = 7;
    // Six inner points climb in even steps while x wanders within the middle half. On 24 by 96
    // pixels y runs from 81.3 to 12.7 and x stays between 6 and 18.
    for (int i = 1; i < kSteps; ++i) pts.push_back({w * dice.range(0.25f, 0.75f), h - 1.0f - h * i / float(kSteps)});
    pts.push_back({w * 0.5f, 1.0f});
    std::vector<Shape> path;
    for (size_t i = 1; i < pts.size(); ++i) path.push_back(capsule(pts[i - 1], pts[i], 1.4f));
    // United first, the segments share one glow; separate glows would pile up at the joints.
    Shape bolt = unite(path);
    c.glow(bolt, w * 0.35f, withAlpha(t, 0.75f));
    c.fill(bolt, lighten(t, 0.85f));
}

void drawEnemyBullet(Canvas& c, EnemyBullet kind, Color t) {
    Vec2 m = c.centre();
    float w = float(c.width()), h = float(c.height());
    Color hot = lighten(t, 0.35f);
    switch (kind) {
        case EnemyBullet::Round:
            c.glow(circle(m, w * 0.3f), w * 0.18f, withAlpha(t, 0.6f));
            c.fill(circle(m, w * 0.32f), hot);
            c.fill(circle(m, w * 0.2f), kWhite);
            break;
        case EnemyBullet::Needle: {
            Shape s = taper({m.x, h * 0.16f}, w * 0.16f, {m.x, h * 0.84f}, w * 0.3f);
            c.glow(s, w * 0.25f, withAlpha(t, 0.6f));
            c.fill(s, hot);
            // The inset is 1.68 pixels on the 14 pixel sprite, less than the thin end's radius of
            // 2.24, so the white core survives along the whole needle.
            c.fill(offset(s, -w * 0.12f), kWhite);
            break;
        }
        case EnemyBullet::Orb:
            c.glow(circle(m, w * 0.32f), w * 0.18f, withAlpha(t, 0.7f));
            c.fill(circle(m, w * 0.34f), radial(m, w * 0.34f, kWhite, t));
            c.stroke(circle(m, w * 0.34f), 2.0f, withAlpha(hot, 0.9f));
            break;
        case EnemyBullet::Rice: {
            Shape s = ellipse(m, {w * 0.32f, h * 0.36f});
            c.glow(s, w * 0.2f, withAlpha(t, 0.6f));
            c.fill(s, hot);
            c.fill(ellipse(m, {w * 0.16f, h * 0.2f}), kWhite);
            break;
        }
    }
}

constexpr ShotSize kBulletSizes[kEnemyBulletCount] = {{24, 24}, {14, 34}, {48, 48}, {16, 28}};

void drawBombShell(Canvas& c) {
    Sketch k(c, c.centre(), c.width() / 24.0f);
    k.halo(k.disc(0, 13, 3), k.len(5), withAlpha(hex(0xffa040), 0.9f));
    k.plate(k.both(k.poly({{3, 6}, {8, 11}, {8, 14}, {3, 12}})), hex(0xe0c030), 1);
    k.plate(k.rod(0, -8, 6, 0, 8, 4), hex(0x4a5060), 4);
    k.flat(k.box(0, -2, 6, 1.2f), hex(0xe0c030));
    k.light(-2, -9, 1.5f, hex(0xff4030));
    k.render(1.5f);
}

}  // namespace

void addShotArt(SpriteDefs& out) {
    for (int s = 0; s < kShotStyleCount; ++s)
        for (int t = 0; t < kTintCount; ++t) {
            ShotStyle style = ShotStyle(s);
            Color tint = tintColour(Tint(t));
            // The drawing runs later, after the loop has ended, so style and tint are captured by
            // value.
            out.push_back({playerShotSprite(style, Tint(t)), kShotSizes[s].w, kShotSizes[s].h, {0.5f, 0.5f}, 100.0f,
                           [style, tint](Canvas& c) { drawShot(c, style, tint); }});
        }
    for (int i = 0; i < kMissileCount; ++i)
        out.push_back({missileSprite(i), 20, 44, {0.5f, 0.5f}, 100.0f, [i](Canvas& c) { drawMissile(c, i); }});
    for (int t = 0; t < kTintCount; ++t) {
        Tint tint = Tint(t);
        Color col = tintColour(tint);
        out.push_back({laserSprite(tint), 32, 1, {0.5f, 0.0f}, 100.0f, [col](Canvas& c) { drawBeam(c, col, 0.3f); }});
        // At 102 pixels per unit the 40 pixel beam is about 0.39 units wide instead of 0.4.
        out.push_back({beamSprite(tint), 40, 1, {0.5f, 0.0f}, 102.0f, [col](Canvas& c) { drawBeam(c, col, 0.4f); }});
        out.push_back({muzzleSprite(tint), 48, 48, {0.5f, 0.5f}, 100.0f, [col](Canvas& c) { drawMuzzle(c, col); }});
        // The seeds are 17, 48, 79 and so on. The tint is no part of them, so a variant is drawn
        // from the same seed in each colour.
        for (int v = 0; v < kBoltVariants; ++v)
            out.push_back({boltSprite(tint, v), 24, 96, {0.5f, 0.0f}, 100.0f,
                           [col, v](Canvas& c) { drawBolt(c, col, 17u + uint32_t(v) * 31u); }});
    }
    for (int b = 0; b < kEnemyBulletCount; ++b)
        for (int t = 0; t < kTintCount; ++t) {
            EnemyBullet kind = EnemyBullet(b);
            Color tint = tintColour(Tint(t));
            out.push_back({enemyBulletSprite(kind, Tint(t)), kBulletSizes[b].w, kBulletSizes[b].h, {0.5f, 0.5f}, 100.0f,
                           [kind, tint](Canvas& c) { drawEnemyBullet(c, kind, tint); }});
        }
    out.push_back({std::string(kBombShell), 24, 36, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { drawBombShell(c); }});
}

}  // namespace content::art

// The enemies: families of designs, each in several liveries, so that forty-odd kinds stay
// apart while a family still reads as one kind of foe. Designs are written nose up and drawn
// nose down, towards the player.
#include <array>
#include <cmath>

#include "content/art/Noise.h"
#include "content/art/Sketch.h"
#include "content/art/SpriteDef.h"

namespace content::art {

namespace {

// Draws the enemies, their loose parts and the obstacles, and registers them as sprites. A design
// is a plain function that adds shapes to a Sketch in its own units, with the origin in the middle
// and the nose towards -y, and takes its main colours from a Paint4. addEnemyArt pairs designs
// with liveries and stores lambdas; when one is called, drawSketch scales a Sketch to the canvas,
// runs the design and renders it with an ink width. Obstacles skip the Sketch and paint on the
// Canvas in pixels. Parts added later lie over earlier ones, so designs mostly go from the back
// layer to the front.
struct Paint4 {
    Color hull;
    Color accent;
    Color trim;
    // Used for lamps, exhausts and cockpit glass, so it should stand out against the hull colour.
    Color glow;
};

// Enemy liveries: hostile, saturated, and never the clean whites of the player's ships.
constexpr std::array<Paint4, 8> kLiveries{{
    {hex(0xc0303a), hex(0x4a4a56), hex(0x22222a), hex(0xff5a3a)},  // crimson
    {hex(0x6f8a2a), hex(0xd8c040), hex(0x2a3414), hex(0xc8ff40)},  // olive
    {hex(0x7a3ab0), hex(0x2c2040), hex(0x1c1028), hex(0xe070ff)},  // violet
    {hex(0xe09020), hex(0x5a3412), hex(0x2a1a0a), hex(0xfff060)},  // amber
    {hex(0x208a8a), hex(0xb8c0c8), hex(0x0e3436), hex(0x40fff0)},  // teal
    {hex(0x5e6a7a), hex(0xd03030), hex(0x22262e), hex(0xff4040)},  // steel
    {hex(0xc0308a), hex(0x3a1030), hex(0x240a1e), hex(0xff70c8)},  // magenta
    {hex(0x9a6a3a), hex(0x3a5a6a), hex(0x2e2014), hex(0x50d8ff)},  // bronze
}};

using Design = void (*)(Sketch&, const Paint4&);

// Places a single lamp; it does not mirror. Designs that want a pair call it twice, with x and -x.
void eye(Sketch& k, float x, float y, float r, Color c) { k.light(x, y, r, c); }

void exhaust(Sketch& k, const Paint4& p, float x, float y, float r) {
    // The disc is moved back by r so that its front edge touches (x, y), the point given as the
    // nozzle. Designs call this first, which lets the hull cover the part of the halo that spreads
    // forward.
    k.halo(k.disc(x, y + r, r), k.len(r * 1.4f), withAlpha(p.glow, 0.7f));
}

// ---- small enemies ----

void dart(Sketch& k, const Paint4& p) {
    exhaust(k, p, 0, 40, 8);
    // mirror() takes one half of an outline, running from the nose to the tail and beginning and
    // ending on x = 0; the other half is its reflection. A part that lies off the axis goes
    // through both() instead, as the wing tips below do.
    k.plate(k.mirror({{0, -56}, {20, 6}, {46, 28}, {42, 40}, {12, 30}, {0, 40}}), p.hull);
    k.plate(k.rod(0, -40, 4, 0, 30, 9), p.accent);
    k.flat(k.both(k.poly({{30, 22}, {44, 30}, {42, 38}, {30, 32}})), p.trim);
    eye(k, 0, -6, 5, p.glow);
}

void disc(Sketch& k, const Paint4& p) {
    k.plate(k.both(k.poly({{16, 14}, {36, 34}, {26, 38}, {10, 20}})), p.accent);
    k.plate(k.oval(0, 4, 50, 24), p.hull, 8);
    k.seam(k.oval(0, 6, 40, 16), withAlpha(p.trim, 0.8f), 1.5f);
    k.glass(k.oval(0, -4, 18, 14), p.glow);
    // Five lamps on a shallow curve that follows the rim: x = 0 sits at y = 14, x = 16 at 11 and x
    // = 32 at 8, likewise on the left.
    for (int i = -2; i <= 2; ++i) eye(k, i * 16.0f, 14 - std::abs(i) * 3.0f, 3, p.glow);
}

void crab(Sketch& k, const Paint4& p) {
    // Legs go down first so that the body, drawn later, hides where they join. Each foot lies 12
    // units further back than its hip.
    for (float y : {-2.0f, 12.0f, 26.0f}) k.plate(k.both(k.rod(18, y, 3, 44, y + 12, 2)), p.trim, 2);
    k.plate(k.both(k.rod(18, -12, 7, 34, -40, 5)), p.accent);
    // This piece and the next are the two halves of a pincer, both rooted at the arm's end near
    // (34, -40).
    k.plate(k.both(k.poly({{28, -40}, {44, -58}, {40, -44}, {36, -36}})), p.accent);
    k.plate(k.both(k.poly({{30, -40}, {24, -58}, {34, -48}})), p.accent);
    k.plate(k.oval(0, 6, 26, 26), p.hull, 8);
    k.seam(k.poly({{0, -14}, {0, 28}}), withAlpha(p.trim, 0.7f), 1.5f);
    eye(k, 9, -14, 4, p.glow);
    eye(k, -9, -14, 4, p.glow);
}

void flyingWing(Sketch& k, const Paint4& p) {
    exhaust(k, p, 0, 26, 7);
    k.plate(k.mirror({{0, -24}, {58, 8}, {52, 22}, {30, 12}, {18, 22}, {0, 18}}), p.hull);
    k.plate(k.box(0, -2, 11, 26, 6), p.accent);
    k.flat(k.both(k.poly({{42, 4}, {58, 8}, {52, 22}, {44, 16}})), p.trim);
    eye(k, 0, -14, 4.5f, p.glow);
    eye(k, 52, 12, 2.5f, p.glow);
    eye(k, -52, 12, 2.5f, p.glow);
}

void eyeOrb(Sketch& k, const Paint4& p) {
    for (int i = 0; i < 3; ++i) {
        // Three spikes at 90, 210 and 330 degrees: one straight back and two slanting forward.
        // They start at radius 20, inside the body disc of radius 30, so no gap can show.
        float a = (90.0f + 120.0f * i) * eng::kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        k.plate(k.rod(d.x * 20, d.y * 20, 9, d.x * 48, d.y * 48, 3), p.accent);
    }
    k.plate(k.disc(0, 0, 30), p.hull, 10);
    // White, iris, pupil and glint are stacked in this order. The iris and pupil sit a little
    // forward of the white, which makes the eye look ahead.
    k.flat(k.disc(0, -2, 16), hex(0xf4ecd8));
    k.flat(k.disc(0, -4, 9), p.glow);
    k.flat(k.disc(0, -4, 4), hex(0x080808));
    k.flat(k.disc(-3, -7, 2), Color{1, 1, 1, 0.9f});
}

void spinner(Sketch& k, const Paint4& p) {
    // star() works in canvas space, so its centre and radii must pass through at() and len(); raw
    // design numbers would ignore the scale.
    Shape blades = star(k.at(0, 0), 4, k.len(54), k.len(16), 45);
    k.plate(blades, p.hull, 6);
    k.seam(star(k.at(0, 0), 4, k.len(40), k.len(12), 45), withAlpha(p.accent, 0.9f), 1.5f);
    k.plate(k.disc(0, 0, 18), p.accent, 6);
    k.plate(k.disc(0, 0, 9), p.trim, 3);
    eye(k, 0, 0, 5, p.glow);
}

void podGunner(Sketch& k, const Paint4& p) {
    exhaust(k, p, 0, 40, 9);
    k.plate(k.both(k.box(24, -10, 4, 22, 2)), p.trim);
    k.plate(k.both(k.box(24, -34, 2.5f, 4, 1)), p.glow);
    k.plate(k.both(k.poly({{10, -6}, {30, 4}, {30, 18}, {10, 20}})), p.accent);
    k.plate(k.rod(0, -42, 13, 0, 36, 16), p.hull, 8);
    k.glass(k.oval(0, -22, 7, 10), p.glow);
    k.seam(k.poly({{-10, 16}, {10, 16}}), withAlpha(p.trim, 0.7f), 1.5f);
}

// The position in this table decides which sprites use a design, through i % 7 in addEnemyArt.
// Inserting or reordering entries changes the look of existing enemies; appending also shifts
// every index from 7 upwards.
constexpr std::array<Design, 7> kSmallDesigns{dart, disc, crab, flyingWing, eyeOrb, spinner, podGunner};

// ---- special enemies ----

void turretPlatform(Sketch& k, const Paint4& p) {
    k.plate(k.box(0, 0, 44, 44, 10), p.accent, 8);
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            k.plate(k.disc(sx * 40, sy * 40, 12), p.hull, 5);
            eye(k, sx * 40, sy * 40, 3.5f, p.glow);
        }
    // The barrel reaches back to y = -8, and the dome of radius 24 added next covers its rear end.
    k.plate(k.box(0, -34, 6, 26, 2), p.trim);
    k.plate(k.disc(0, 0, 24), p.hull, 8);
    k.seam(k.disc(0, 0, 16), withAlpha(p.trim, 0.8f), 1.5f);
    eye(k, 0, 0, 7, p.glow);
}

void armouredTank(Sketch& k, const Paint4& p) {
    exhaust(k, p, 0, 48, 8);
    k.plate(k.both(k.box(40, 6, 10, 40, 4)), p.trim, 4);
    // Tread bars lie on the track boxes, which span y = -34 to 46, so all four bars fall within
    // them.
    for (float y : {-20.0f, 0.0f, 20.0f, 40.0f}) k.flat(k.both(k.box(40, y, 10, 2)), withAlpha(p.accent, 0.8f));
    k.plate(k.mirror({{0, -50}, {16, -46}, {30, -20}, {32, 40}, {20, 54}, {0, 56}}), p.hull, 10);
    k.seam(k.both(k.poly({{4, -34}, {20, -12}, {22, 40}})), withAlpha(p.trim, 0.7f), 1.5f);
    k.plate(k.mirror({{0, -64}, {6, -50}, {0, -44}}), p.accent);
    eye(k, 0, -30, 5, p.glow);
}

void carrier(Sketch& k, const Paint4& p) {
    exhaust(k, p, -14, 50, 6);
    exhaust(k, p, 14, 50, 6);
    k.plate(k.mirror({{0, -10}, {58, 10}, {58, 22}, {20, 26}, {0, 26}}), p.accent);
    k.plate(k.box(0, 0, 22, 58, 10), p.hull, 9);
    // Four bays along each side, at y = -36, -16, 4 and 24.
    for (int i = 0; i < 4; ++i) k.flat(k.both(k.box(10, -36 + i * 20.0f, 5, 6, 2)), shade(p.glow, 0.7f));
    k.glass(k.box(0, -48, 10, 6, 3), p.glow);
    eye(k, 52, 16, 3, p.glow);
    eye(k, -52, 16, 3, p.glow);
}

void ringStation(Sketch& k, const Paint4& p) {
    for (int i = 0; i < 4; ++i) {
        float a = (45.0f + 90.0f * i) * eng::kDeg2Rad;
        // Spokes run from the centre to radius 46, inside the band of the ring drawn over them,
        // while the hexagon hides their inner ends.
        k.plate(k.rod(0, 0, 7, std::cos(a) * 46, std::sin(a) * 46, 5), p.trim, 3);
    }
    k.plate(ring(k.at(0, 0), k.len(48), k.len(14)), p.hull, 6);
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts the lamps on either side of the spokes, which stand at 45,
        // 135 and so on, instead of on top of them.
        float a = 22.5f * eng::kDeg2Rad + i * 45.0f * eng::kDeg2Rad;
        eye(k, std::cos(a) * 48, std::sin(a) * 48, 2.5f, p.glow);
    }
    k.plate(regular(k.at(0, 0), 6, k.len(20)), p.accent, 6);
    k.glass(regular(k.at(0, 0), 6, k.len(10)), p.glow);
}

void serpentHead(Sketch& k, const Paint4& p) {
    k.plate(k.both(k.poly({{18, -20}, {38, -44}, {26, -60}, {10, -36}})), p.accent);
    // The fangs lie over the jaws but under the head, which is added next and covers their roots
    // where they overlap.
    k.plate(k.both(k.poly({{16, -40}, {22, -60}, {12, -48}})), hex(0xf0ead8));
    k.plate(k.mirror({{0, -26}, {16, -30}, {36, -24}, {46, 8}, {30, 40}, {0, 56}}), p.hull, 10);
    k.plate(k.both(k.poly({{20, 44}, {44, 64}, {32, 36}})), p.trim);
    k.seam(k.mirror({{0, -12}, {24, 0}, {18, 28}, {0, 40}}), withAlpha(p.trim, 0.6f), 1.5f);
    eye(k, 20, 12, 6, p.glow);
    eye(k, -20, 12, 6, p.glow);
}

constexpr std::array<Design, 5> kSpecialDesigns{turretPlatform, armouredTank, carrier, ringStation, serpentHead};

// ---- mid-bosses ----

void cruiser(Sketch& k, const Paint4& p) {
    exhaust(k, p, -16, 54, 7);
    exhaust(k, p, 16, 54, 7);
    k.plate(k.both(k.box(40, -4, 9, 40, 4)), p.accent, 5);
    k.plate(k.both(k.box(40, -50, 4, 10, 1)), p.trim);
    k.plate(k.mirror({{0, -60}, {22, -44}, {30, 40}, {22, 58}, {0, 58}}), p.hull, 10);
    k.plate(k.box(0, 12, 14, 20, 5), p.trim, 5);
    k.glass(k.box(0, 6, 8, 8, 3), p.glow);
    for (int i = 0; i < 3; ++i) eye(k, 0, -42 + i * 12.0f, 3, p.glow);
}

void mantis(Sketch& k, const Paint4& p) {
    k.plate(k.both(k.rod(16, -14, 6, 46, -30, 5)), p.accent);
    k.plate(k.both(k.poly({{42, -34}, {58, -12}, {40, 20}, {50, -12}})), hex(0xe8e0c8));
    k.plate(k.both(k.rod(14, 22, 3, 40, 48, 2)), p.trim, 2);
    k.plate(k.rod(0, 0, 16, 0, 50, 10), p.hull, 8);
    // The head overlaps the front of the body and is added after it, so the neck joint is hidden.
    k.plate(k.mirror({{0, -56}, {18, -44}, {22, -24}, {0, -12}}), p.hull, 8);
    eye(k, 11, -40, 6, p.glow);
    eye(k, -11, -40, 6, p.glow);
}

void fortressDisc(Sketch& k, const Paint4& p) {
    k.plate(k.disc(0, 0, 54), p.hull, 12);
    k.seam(k.disc(0, 0, 40), withAlpha(p.trim, 0.8f), 2);
    for (int i = 0; i < 6; ++i) {
        float a = (30.0f + 60.0f * i) * eng::kDeg2Rad;
        // Pods of radius 9 at distance 44 reach 53 units out, just within the hull disc of 54. A
        // larger pod would stick out over the rim.
        float x = std::cos(a) * 44, y = std::sin(a) * 44;
        k.plate(k.disc(x, y, 9), p.accent, 4);
        eye(k, x, y, 3, p.glow);
    }
    k.plate(k.disc(0, 0, 22), p.accent, 8);
    eye(k, 0, 0, 10, p.glow);
}

void catamaran(Sketch& k, const Paint4& p) {
    exhaust(k, p, -36, 52, 7);
    exhaust(k, p, 36, 52, 7);
    k.plate(k.box(0, -6, 36, 10, 4), p.trim);
    k.plate(k.both(k.rod(36, -56, 8, 36, 54, 13)), p.hull, 9);
    k.plate(k.rod(0, -60, 5, 0, 10, 12), p.accent, 6);
    k.halo(k.disc(0, -58, 6), k.len(10), withAlpha(p.glow, 0.8f));
    for (float y : {-30.0f, 0.0f, 30.0f}) {
        eye(k, 36, y, 3.5f, p.glow);
        eye(k, -36, y, 3.5f, p.glow);
    }
}

// addEnemyArt indexes this directly, without wrapping. If kMidBossCount grew without a new design
// here, the table would end in a null function pointer that is called on drawing.
constexpr std::array<Design, kMidBossCount> kMidDesigns{cruiser, mantis, fortressDisc, catamaran};

// ---- bosses ----

// A gun turret seen from above: a ring, a dome and barrels pointing forward (design -y).
void turret(Sketch& k, const Paint4& p, float x, float y, float r, int barrels) {
    for (int i = 0; i < barrels; ++i) {
        // Spreads the barrels evenly about x. Two barrels of a turret with r = 8 sit at -2.8 and
        // +2.8; as each is 0.44 r wide, a gap stays between them.
        float bx = x + (barrels == 1 ? 0.0f : (i - (barrels - 1) * 0.5f) * r * 0.7f);
        // The barrel runs from 2 r to 0.2 r in front of the centre, and the dome added afterwards
        // covers its rear.
        k.plate(k.box(bx, y - r * 1.1f, r * 0.22f, r * 0.9f, r * 0.1f), p.trim, 2);
        k.flat(k.box(bx, y - r * 1.9f, r * 0.22f, r * 0.15f), p.glow);
    }
    k.plate(k.disc(x, y, r), p.accent, r * 0.5f);
    k.plate(k.disc(x, y, r * 0.55f), shade(p.accent, 0.8f), r * 0.3f);
}

// Seams across a hull, every `gap` design units, kept a little inside its edge.
void panelLines(Sketch& k, const Shape& hull, float y0, float y1, float gap, Color c) {
    // Each seam is a very thin box, wide enough to cross the widest hull, cut to the hull shrunk
    // by 4 units. y1 is included when a step lands on it: -24 to 36 by 12 gives six seams. The gap
    // must be above zero, or the loop would not end.
    for (float y = y0; y <= y1; y += gap) k.seam(intersect(k.box(0, y, 80, 0.1f), offset(hull, -k.len(4))), c, 1.2f);
}

void dreadnought(Sketch& k, const Paint4& p) {
    // The hull is kept in a variable because panelLines needs the same outline to trim its seams.
    Shape hull = k.mirror({{0, -40}, {40, -30}, {62, 0}, {58, 24}, {30, 40}, {0, 44}});
    k.plate(k.both(k.poly({{50, -8}, {64, -30}, {62, 6}})), p.trim, 4);
    k.plate(hull, p.hull, 12);
    panelLines(k, hull, -24, 36, 12, withAlpha(p.trim, 0.5f));
    k.plate(k.mirror({{0, -62}, {14, -54}, {18, -20}, {0, -14}}), p.accent, 6);
    k.seam(k.poly({{0, -58}, {0, -18}}), withAlpha(p.glow, 0.7f), 1.5f);
    // turret() draws around one centre and is not mirrored, so each mount is written for both
    // sides.
    turret(k, p, 26, -6, 8, 2);
    turret(k, p, -26, -6, 8, 2);
    turret(k, p, 44, 12, 6, 1);
    turret(k, p, -44, 12, 6, 1);
    k.plate(k.box(0, 18, 16, 14, 4), shade(p.hull, 0.8f), 5);
    k.glass(k.box(0, 16, 10, 6, 3), p.glow);
    for (float x : {-24.0f, 0.0f, 24.0f}) k.light(x, 38, 3, p.glow);
}

void skull(Sketch& k, const Paint4& p) {
    // Drawn nose down like every enemy, so the jaw is written at the design's front (-y).
    Shape head = k.mirror({{0, 52}, {36, 46}, {56, 14}, {48, -20}, {30, -30}, {0, -32}});
    // The horns come before the head so that it covers their roots.
    k.plate(k.both(k.poly({{30, 30}, {62, 62}, {44, 18}})), hex(0xe8e0c8), 6);
    k.plate(head, p.hull, 12);
    k.seam(k.both(k.poly({{14, 46}, {28, 30}, {46, 26}})), withAlpha(p.trim, 0.6f), 1.5f);
    k.plate(k.mirror({{0, -24}, {30, -24}, {26, -50}, {0, -58}}), p.accent, 6);
    // Teeth at x = 4, 10.5, 17 and 23.5 on each side, spanning y = -34 to -22. They straddle the
    // line where jaw and head meet, so they have to come after both.
    for (int i = 0; i < 4; ++i) k.flat(k.both(k.box(4 + i * 6.5f, -28, 2.2f, 6, 1)), hex(0xf0ead8));
    // The dark sockets must be in place before the lamps, which would otherwise be covered.
    k.flat(k.both(k.oval(22, 8, 14, 11)), hex(0x140810));
    k.light(22, 8, 7, p.glow);
    k.light(-22, 8, 7, p.glow);
    k.flat(k.mirror({{0, -2}, {5, -12}, {0, -14}}), hex(0x140810));
}

void mothership(Sketch& k, const Paint4& p) {
    Shape wings = k.mirror({{0, -20}, {30, -30}, {62, -10}, {58, 6}, {44, 2}, {50, 20}, {30, 16}, {16, 36}, {0, 40}});
    k.plate(wings, p.hull, 10);
    panelLines(k, wings, -16, 20, 9, withAlpha(p.trim, 0.45f));
    k.seam(k.both(k.poly({{16, -18}, {58, -6}})), withAlpha(p.glow, 0.7f), 1.8f);
    k.plate(k.mirror({{0, -62}, {14, -40}, {16, 30}, {0, 50}}), p.accent, 8);
    k.plate(k.both(k.box(24, 22, 5, 10, 2)), p.trim, 3);
    k.glass(k.oval(0, -26, 7, 12), p.glow);
    // Wing lamps at 34 and 50 units, placed once per side, as light() handles a single point.
    for (float x : {34.0f, 50.0f}) {
        k.light(x, -4, 3, p.glow);
        k.light(-x, -4, 3, p.glow);
    }
    k.light(24, 32, 3, p.glow);
    k.light(-24, 32, 3, p.glow);
}

void spider(Sketch& k, const Paint4& p) {
    for (int i = 0; i < 3; ++i) {
        float y = -20.0f + i * 20.0f;
        // Knees stand forward of the hips, less so towards the back, while the feet reach further
        // back. The first leg goes from y = -20 to a knee at -34 and a foot at -6; the third from
        // 20 to 18 and then 54.
        float kneeY = y - 14 + i * 6.0f;
        k.plate(k.both(k.rod(18, y, 5, 46, kneeY, 4)), p.trim, 3);
        k.plate(k.both(k.rod(46, kneeY, 4, 60, y + 14 + i * 10.0f, 2)), p.accent, 3);
        k.plate(k.both(k.disc(46, kneeY, 5)), p.accent, 3);
    }
    Shape abdomen = k.oval(0, 20, 28, 32);
    k.plate(abdomen, p.hull, 12);
    k.seam(k.oval(0, 22, 14, 18), withAlpha(p.glow, 0.6f), 2);
    k.seam(k.poly({{0, -2}, {0, 50}}), withAlpha(p.trim, 0.6f), 1.5f);
    k.plate(k.oval(0, -28, 20, 18), p.accent, 8);
    k.plate(k.both(k.poly({{6, -42}, {12, -58}, {16, -40}})), hex(0xe8e0c8), 3);
    // The outer two eyes sit at y = -26 and the middle one at -30, so the row bows forward.
    for (int i = 0; i < 3; ++i) k.light(-10 + i * 10.0f, -30 + std::abs(i - 1) * 4.0f, 3.5f, p.glow);
}

void crystalGuardian(Sketch& k, const Paint4& p) {
    k.plate(ring(k.at(0, 0), k.len(46), k.len(6)), p.trim, 3);
    for (int i = 0; i < 6; ++i) {
        float a = (60.0f * i) * eng::kDeg2Rad;
        // For each crystal, c is its centre on the ring, t points along the ring and o points
        // outwards, both 14 units long.
        Vec2 c{std::cos(a) * 46, std::sin(a) * 46};
        Vec2 t{-std::sin(a) * 14, std::cos(a) * 14};
        Vec2 o{std::cos(a) * 14, std::sin(a) * 14};
        // The corners go round in order, so the outline does not cross. The crystal is 28 units
        // wide at radius 39 and narrows to 16.8 at radius 60.
        k.plate(k.poly({c - t - o * 0.5f, c + t - o * 0.5f, c + t * 0.6f + o, c - t * 0.6f + o}), p.hull, 5);
        k.light(c.x - o.x * 0.1f, c.y - o.y * 0.1f, 3, p.glow);
    }
    k.halo(k.disc(0, 0, 24), k.len(18), withAlpha(p.glow, 0.5f));
    k.plate(k.both(k.poly({{8, -24}, {28, -10}, {12, 22}})), mix(p.glow, p.hull, 0.4f), 5);
    k.plate(k.mirror({{0, -40}, {20, -4}, {0, 40}}), lighten(p.glow, 0.3f), 6);
    k.seam(k.poly({{0, -36}, {0, 36}}), withAlpha(Color{1, 1, 1, 1}, 0.6f), 1.2f);
    k.seam(k.poly({{-20, -4}, {20, -4}}), withAlpha(Color{1, 1, 1, 1}, 0.5f), 1.2f);
}

// colossus is not listed, because the last boss is registered by itself with its own paint. Adding
// it here would hand it to ordinary bosses too.
constexpr std::array<Design, 5> kBossDesigns{dreadnought, skull, mothership, spider, crystalGuardian};

void colossus(Sketch& k, const Paint4& p) {  // the big boss
    k.plate(k.both(k.poly({{30, -10}, {64, -44}, {66, 12}, {40, 32}})), p.accent, 8);
    k.seam(k.both(k.poly({{36, -8}, {60, -34}, {62, 8}})), withAlpha(p.glow, 0.6f), 1.5f);
    k.plate(k.both(k.box(58, -44, 3, 12, 1)), p.trim);
    Shape hull = k.mirror({{0, -50}, {30, -44}, {48, -16}, {48, 30}, {30, 50}, {0, 54}});
    k.plate(hull, p.hull, 14);
    // Seams use ink instead of trim here. They fall at -36, -26 and so on up to 44; the next step
    // would pass 46.
    panelLines(k, hull, -36, 46, 10, withAlpha(kInk, 0.35f));
    for (float y : {-24.0f, 0.0f, 24.0f}) {
        turret(k, p, 36, y, 6, 1);
        turret(k, p, -36, y, 6, 1);
    }
    k.plate(k.both(k.box(14, 40, 6, 8, 2)), p.trim, 3);
    // The core is built from the outside in: a plate, a dark well, a halo and then the lamp. Any
    // other order would bury the light.
    k.plate(k.disc(0, 4, 21), p.accent, 8);
    k.flat(k.disc(0, 4, 14), hex(0x100810));
    k.halo(k.disc(0, 4, 10), k.len(6), withAlpha(p.glow, 0.6f));
    k.light(0, 4, 10, p.glow);
    k.plate(k.mirror({{0, -64}, {10, -50}, {0, -44}}), p.accent);
    for (float x : {-20.0f, 20.0f}) k.light(x, -40, 3, p.glow);
}

// ---- obstacles ----

void asteroid(Canvas& c, uint32_t seed, Color rock, Color crack) {
    Vec2 m = c.centre();
    float r = c.width() * 0.42f;
    std::vector<Vec2> pts;
    for (int i = 0; i < 18; ++i) {
        float a = eng::kPi * 2 * i / 18.0f;
        // Neighbouring corners sample the noise only 0.7 apart, so the radius changes gradually
        // and the rock looks worn instead of spiky. Angles rise steadily, which keeps the outline
        // from crossing itself.
        float rr = r * (0.78f + 0.22f * valueNoise(i * 0.7f, 0.5f, 0, 0, seed));
        pts.push_back({m.x + std::cos(a) * rr, m.y + std::sin(a) * rr});
    }
    Shape rockShape = polygon(pts);
    c.outline(rockShape, 2.0f, kInk);
    c.bevel(rockShape, rock, r * 0.45f, 0.7f);
    // One dice serves craters and crack in turn, so adding a crater or an extra roll also changes
    // the crack and every later crater.
    Dice dice(seed);
    for (int i = 0; i < 6; ++i) {
        Vec2 p{m.x + dice.range(-0.5f, 0.5f) * r, m.y + dice.range(-0.5f, 0.5f) * r};
        float cr = dice.range(0.08f, 0.2f) * r;
        // Clipping is needed: a crater centre can lie 0.71 r from the middle and its radius can be
        // 0.2 r, which reaches 0.91 r, while the rock's edge may be as near as about 0.78 r.
        Shape crater = intersect(circle(p, cr), rockShape);
        c.fill(crater, shade(rock, 0.6f));
        c.stroke(circle(p + Vec2{cr * 0.15f, cr * 0.15f}, cr), 1.2f, withAlpha(lighten(rock, 0.4f), 0.6f));
    }
    Vec2 a = m + Vec2{-r * 0.35f, -r * 0.55f};
    for (int i = 0; i < 4; ++i) {
        // Every step goes down and to the right or straight down, so the crack runs on without
        // doubling back. Clipping to the rock shrunk by 3 pixels stops it short of the edge.
        Vec2 b = a + Vec2{dice.range(0.0f, 0.3f) * r, dice.range(0.15f, 0.3f) * r};
        c.fill(intersect(capsule(a, b, 0.9f), offset(rockShape, -3)), crack);
        a = b;
    }
}

void barrier(Canvas& c) {
    Vec2 m = c.centre();
    float h = c.width() * 0.4f;
    Shape block = roundRect(m, {h, h * 0.8f}, 8);
    c.outline(block, 2.0f, kInk);
    c.bevel(block, hex(0x6a707a), 10, 0.6f);
    Shape inner = roundRect(m, {h - 8, h * 0.8f - 8}, 4);
    for (int i = -4; i <= 4; ++i) {
        float x = m.x + i * 14.0f;
        // Slanted stripes, 7 pixels wide and 14 apart. They run past the panel above and below,
        // and the intersection cuts them to it.
        c.fill(intersect(inner, polygon({{x, m.y - h}, {x + 7, m.y - h}, {x - 7 + h, m.y + h}, {x - 14 + h, m.y + h}})),
               hex(0xf0c020));
    }
    // Taking the shrunken panel away from the full one leaves a frame 3 pixels wide, laid over the
    // cut ends of the stripes.
    c.fill(subtract(inner, offset(inner, -3)), withAlpha(kInk, 0.6f));
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) c.fill(circle(m + Vec2{sx * (h - 5), sy * (h * 0.8f - 5)}, 3), hex(0xc0c4cc));
}

// pulse goes from 0 to 1 and affects only the lamp: the glow reach grows from 0.6 r to 1.1 r, the
// core from 0.22 r to 0.28 r, and its colour gets lighter. Spikes and ball stay the same, so the
// frames line up.
void mine(Canvas& c, float pulse = 0.0f) {
    Vec2 m = c.centre();
    float r = c.width() * 0.26f;
    Shape spikes = star(m, 8, r * 1.65f, r * 0.8f);
    c.outline(spikes, 2.0f, kInk);
    c.bevel(spikes, hex(0x50545e), 5, 0.6f);
    Shape ball = circle(m, r);
    c.outline(ball, 1.0f, kInk);
    c.bevel(ball, hex(0x8a2a2a), r * 0.6f, 0.7f);
    c.glow(circle(m, r * 0.25f), r * (0.6f + 0.5f * pulse), withAlpha(hex(0xff4030), 0.9f));
    c.fill(circle(m, r * (0.22f + 0.06f * pulse)), lighten(hex(0xffd080), 0.5f * pulse));
}

// A loose turret, drawn on its own so that it can turn on the hull that carries it.
void looseTurret(Sketch& k, const Paint4& p) { turret(k, p, 0, 6, 14, 2); }

// A jointed arm: the shoulder at the top of the picture, a claw with its gun mount at the bottom.
void arm(Sketch& k, const Paint4& p) {
    // The shoulder disc, centred at y = 52 with radius 12, reaches 64. At the scale of 1 used for
    // this sprite that is exactly half of its 128 pixel height, so lengthening the arm needs a
    // taller canvas.
    k.plate(k.rod(0, 50, 9, 0, -44, 6), p.hull, 5);
    k.seam(k.poly({{0, 40}, {0, -36}}), withAlpha(p.trim, 0.7f), 1.5f);
    k.plate(k.disc(0, 52, 12), p.accent, 5);
    k.plate(k.both(k.poly({{4, -40}, {14, -52}, {10, -62}, {4, -50}})), p.trim, 3);
    k.light(0, 52, 4, p.glow);
}

void drawSketch(Canvas& c, Design design, const Paint4& paint, float designSize, float ink) {
    // The shorter canvas side spans designSize units, so a larger designSize gives a smaller
    // picture: 96 pixels over 152 units is a scale of 0.63. Parts beyond that span need room on
    // the longer side.
    Sketch k(c, c.centre(), std::min(c.width(), c.height()) / designSize, true);
    // The design has to add its parts before render() is called with the ink width.
    design(k, paint);
    k.render(ink);
}

// Each family's variants take liveries two apart, so they never share a colour.
Paint4 livery(int design, int variant) { return kLiveries[size_t(design + variant * 2) % kLiveries.size()]; }

}  // namespace

void addEnemyArt(SpriteDefs& out) {
    for (int i = 0; i < kSmallEnemyCount; ++i) {
        // The index runs through all designs before moving on to the next variant: i = 9 gives
        // design 2, the crab, in variant 1, and livery() picks 2 + 1 * 2 = 4, teal.
        int design = i % int(kSmallDesigns.size()), variant = i / int(kSmallDesigns.size());
        Design d = kSmallDesigns[size_t(design)];
        Paint4 p = livery(design, variant);
        // This is the designSize of drawSketch, so lowering it enlarges the enemy: 152 for variant
        // 0, 144 for variant 1.
        float size = 128.0f + 8.0f * (3 - variant);  // later variants are a little larger
        out.push_back({smallEnemySprite(i), 96, 96, {0.5f, 0.5f}, 100.0f,
                       [d, p, size](Canvas& c) { drawSketch(c, d, p, size, 2.0f); }});
    }
    for (int i = 0; i < kSpecialEnemyCount; ++i) {
        int design = i % int(kSpecialDesigns.size()), variant = i / int(kSpecialDesigns.size());
        Design d = kSpecialDesigns[size_t(design)];
        // Starts three liveries on and moves six per variant, wrapping at eight: design 0 is amber
        // (3) first, then 9 % 8 = 1, olive.
        Paint4 p = livery(design + 3, variant * 3);
        out.push_back({specialEnemySprite(i), 144, 144, {0.5f, 0.5f}, 100.0f,
                       [d, p](Canvas& c) { drawSketch(c, d, p, 144.0f, 2.0f); }});
    }
    for (int i = 0; i < kMidBossCount; ++i) {
        Design d = kMidDesigns[size_t(i)];
        // Steps of three through the table give the first four mid-bosses liveries 1, 4, 7 and 2,
        // all different.
        Paint4 p = kLiveries[size_t(i * 3 + 1) % kLiveries.size()];
        out.push_back({midBossSprite(i), 224, 224, {0.5f, 0.5f}, 100.0f,
                       [d, p](Canvas& c) { drawSketch(c, d, p, 150.0f, 3.0f); }});
    }
    // Stops one short, as the last boss index belongs to the colossus below.
    for (int i = 0; i < kBossCount - 1; ++i) {
        int design = i % int(kBossDesigns.size()), variant = i / int(kBossDesigns.size());
        Design d = kBossDesigns[size_t(design)];
        // Works out as (3 * design + 4 * variant + 2) % 8. Design 0 gets 2 and then 6; a third
        // variant would come back to 2.
        Paint4 p = livery(design * 3, variant * 2 + 1);
        out.push_back({bossSprite(i), 320, 320, {0.5f, 0.5f}, 100.0f,
                       [d, p](Canvas& c) { drawSketch(c, d, p, 140.0f, 3.0f); }});
    }
    Paint4 big{hex(0x3a3040), hex(0xa02030), hex(0x181418), hex(0xff3020)};
    // Shares the 140 unit span of the other bosses, but on 448 pixels instead of 320, so it is
    // drawn at a scale of 3.2 against 2.29, with heavier ink to match.
    out.push_back({bossSprite(kBossCount - 1), 448, 448, {0.5f, 0.5f}, 100.0f,
                   [big](Canvas& c) { drawSketch(c, colossus, big, 140.0f, 3.5f); }});

    // Turret and arm share the steel livery, whichever colours the enemy carrying them has.
    Paint4 parts = kLiveries[5];
    out.push_back({std::string(kEnemyTurret), 64, 64, {0.5f, 0.5f}, 100.0f,
                   [parts](Canvas& c) { drawSketch(c, looseTurret, parts, 48.0f, 2.0f); }});
    // Pivot at the top edge: the arm hangs from its shoulder and turns about it.
    out.push_back({std::string(kEnemyArm), 48, 128, {0.5f, 1.0f}, 100.0f,
                   [parts](Canvas& c) { drawSketch(c, arm, parts, 48.0f, 2.0f); }});
    // Both asteroids use the same function; the seed sets outline, craters and crack, so the two
    // differ in shape as well as colour.
    out.push_back({obstacleSprite(0), 112, 112, {0.5f, 0.5f}, 100.0f,
                   [](Canvas& c) { asteroid(c, 11u, hex(0x80766c), withAlpha(kInk, 0.6f)); }});
    out.push_back({obstacleSprite(1), 112, 112, {0.5f, 0.5f}, 100.0f,
                   [](Canvas& c) { asteroid(c, 29u, hex(0x6a3a2a), withAlpha(hex(0xff7020), 0.9f)); }});
    out.push_back({obstacleSprite(2), 112, 112, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { barrier(c); }});
    // Drawn with the default pulse of 0, which makes it the same picture as mine frame 0 below.
    out.push_back({obstacleSprite(3), 112, 112, {0.5f, 0.5f}, 100.0f, [](Canvas& c) { mine(c); }});
    // Rises to full and falls back, so the last frame leads smoothly into the first when played in
    // a loop. More frames need more entries here, as missing ones would be 0.
    constexpr float kPulse[kMineFrames] = {0.0f, 0.4f, 1.0f, 0.4f};
    for (int f = 0; f < kMineFrames; ++f)
        out.push_back({mineFrameSprite(f), 112, 112, {0.5f, 0.5f}, 100.0f, [f, kPulse](Canvas& c) { mine(c, kPulse[f]); }});
}

}  // namespace content::art

// The player's ships: one look per ship id, nose up, about one world unit tall. Each design
// has its own silhouette and colours so that ships stay apart in the hangar and in battle.
#include <array>
#include <cmath>
#include <functional>

#include "content/art/Sketch.h"
#include "content/art/SpriteDef.h"

namespace content::art {

namespace {

// Builds the sprite definitions of the player's ships: a battle picture, a larger portrait and a
// soft light per existing id, plus one extra form. A table pairs each id with a design function
// and its colours, and addShipArt wraps these pairs in draw functions that run later, when the
// pixels are needed. drawShip then centres a Sketch on the canvas, lets the design queue its parts
// from back to front, and renders them together. Designs use units of 1/128 of the picture width,
// with (0, 0) at the centre and y downward, so parts must stay within -64 to 64.
constexpr int kShipPixels = 128;
constexpr float kShipPpu = 128.0f;  // one world unit
// The hangar shows the chosen ship at about 375 pixels: drawn at that size, it stays sharp.
constexpr int kPortraitPixels = 384;

// The colours are roles rather than fixed parts: a design may leave one out, as crescent does with
// trim, or use one for something unusual, as crossWing does by painting wing panels in engine. The
// engine colour also tints the ship's separate light sprite, so changing it affects both pictures.
struct Livery {
    Color hull;
    Color accent;
    Color trim;
    Color glass;
    Color engine;
};

using Design = void (*)(Sketch&, const Livery&);

// Draws one engine per point, with all sizes derived from r. Designs call this before adding their
// plates so that the hull overlaps the engines' front ends.
void nozzles(Sketch& k, const Livery& l, std::initializer_list<Vec2> at, float r) {
    for (Vec2 p : at) {
        // The glow sits 0.6 r behind the nozzle, so it trails from the rear instead of surrounding
        // the engine evenly. Its reach goes through len because halo takes picture pixels: r = 5
        // gives 8 design units, or 24 pixels in a portrait.
        k.halo(k.disc(p.x, p.y + r * 0.6f, r), k.len(r * 1.6f), withAlpha(l.engine, 0.8f));
        k.plate(k.box(p.x, p.y, r, r * 0.8f, r * 0.4f), hex(0x3a3f48), 3);
        // The bright opening is centred 0.5 r behind the middle of the casing, which itself ends
        // at 0.8 r, so the hot spot lies at the rear edge.
        k.flat(k.oval(p.x, p.y + r * 0.5f, r * 0.6f, r * 0.35f), lighten(l.engine, 0.5f));
    }
}

// The accent wing tips repeat the wing's corner at (46, 22), so moving the wing outline means
// moving them as well.
void arrow(Sketch& k, const Livery& l) {  // ship 0
    nozzles(k, l, {{-7, 40}, {7, 40}}, 5);
    k.plate(k.mirror({{0, 20}, {18, 40}, {18, 50}, {0, 44}}), shade(l.hull, 0.8f));
    k.plate(k.mirror({{0, -12}, {46, 22}, {50, 34}, {14, 28}, {0, 30}}), l.hull);
    k.flat(k.both(k.poly({{36, 16}, {46, 22}, {49, 32}, {40, 31}})), l.accent);
    k.plate(k.rod(0, -54, 4, 0, 32, 12), l.accent);
    k.seam(k.both(k.poly({{8, -4}, {9, 24}})), withAlpha(l.trim, 0.6f));
    k.glass(k.oval(0, -22, 6, 12), l.glass);
    // light takes a point, not a Shape, so both cannot mirror it; paired lights are written out
    // with x and -x here and in the other designs.
    k.light(48, 30, 2.2f, l.engine);
    k.light(-48, 30, 2.2f, l.engine);
}

// The pale strip follows the leading edge just inside the hull outline, and the fins come after
// the spine so that they stand on top of the hull.
void delta(Sketch& k, const Livery& l) {  // ship 1
    nozzles(k, l, {{0, 42}}, 7);
    k.plate(k.mirror({{0, -54}, {56, 38}, {40, 44}, {0, 36}}), l.hull);
    k.flat(k.both(k.poly({{6, -36}, {48, 32}, {42, 36}, {4, -24}})), withAlpha(lighten(l.hull, 0.5f), 0.9f));
    k.plate(k.rod(0, -40, 5, 0, 34, 10), l.trim);
    k.plate(k.both(k.poly({{14, 6}, {20, 26}, {20, 46}, {13, 40}})), l.accent);
    k.glass(k.oval(0, -14, 5, 10), l.glass);
    k.light(0, 24, 2.5f, l.engine);
}

void swept(Sketch& k, const Livery& l) {  // ship 2
    nozzles(k, l, {{0, 44}}, 6);
    k.plate(k.mirror({{0, 28}, {16, 48}, {0, 44}}), shade(l.hull, 0.75f));
    // The tips at y = -10 lie ahead of the roots at y = 18, which gives the wings their forward
    // sweep. The accent tip below reuses the corners (50, -10) and (55, -2) and has to follow any
    // change to them.
    k.plate(k.both(k.poly({{6, 18}, {50, -10}, {55, -2}, {12, 34}})), l.hull);
    k.flat(k.both(k.poly({{44, -6}, {50, -10}, {55, -2}, {48, 3}})), l.accent);
    k.plate(k.both(k.poly({{5, -30}, {20, -24}, {20, -19}, {5, -18}})), l.accent);
    k.plate(k.rod(0, -54, 5, 0, 40, 9), l.hull);
    k.flat(k.rod(0, -52, 2, 0, -30, 3), l.accent);
    k.glass(k.oval(0, -8, 5, 11), l.glass);
}

void twinBoom(Sketch& k, const Livery& l) {  // ship 3
    nozzles(k, l, {{-22, 46}, {22, 46}}, 6);
    // Both cross pieces come before the booms, so the booms cover the joints. box takes half
    // sizes: this one spans x from -32 to 32, while a boom reaches at most 29, leaving short stubs
    // outside.
    k.plate(k.box(0, 10, 32, 8, 3), l.hull);
    k.plate(k.box(0, 40, 26, 4, 2), l.trim);
    k.plate(k.both(k.rod(22, -40, 6, 22, 42, 7)), l.hull);
    k.plate(k.both(k.box(22, -50, 2, 7, 1)), l.trim);
    k.flat(k.both(k.box(22, -22, 6, 3)), l.trim);
    k.plate(k.rod(0, -34, 9, 0, 22, 11), l.accent);
    k.glass(k.oval(0, -16, 6, 10), l.glass);
    k.light(22, 20, 2, l.engine);
    k.light(-22, 20, 2, l.engine);
}

void saucer(Sketch& k, const Livery& l) {  // ship 18, Sweet Candy: a round sweet
    nozzles(k, l, {{-44, 30}, {44, 30}}, 5);
    k.plate(k.mirror({{0, -54}, {10, -30}, {0, -24}}), l.accent);
    k.plate(k.both(k.rod(44, -14, 8, 44, 26, 8)), l.accent);
    k.plate(k.oval(0, 2, 40, 34), l.hull, 9);
    // ellipse is a plain picture-space shape, unlike oval, so its centre and radii must be
    // converted with at and len; without that the line would stay the same size in the portrait.
    k.seam(ellipse(k.at(0, 2), {k.len(31), k.len(26)}), withAlpha(lighten(l.hull, 0.5f), 0.8f), 1.5f);
    k.glass(k.disc(0, -2, 14), l.glass);
    // Six lights, 60 degrees apart, on an ellipse of radii 24 and 20 around the body's centre at y
    // = 2. For i = 0 the angle is 30 degrees, giving about (20.8, 12); i = 4 gives (0, -18), just
    // clear of the glass, whose top is at -16.
    for (int i = 0; i < 6; ++i) {
        float a = (30.0f + 60.0f * i) * eng::kDeg2Rad;
        k.light(std::cos(a) * 24, 2 + std::sin(a) * 20, 2, l.engine);
    }
}

void crossWing(Sketch& k, const Livery& l) {  // ship 5
    nozzles(k, l, {{0, 42}}, 7);
    k.plate(k.both(k.poly({{6, -2}, {50, -32}, {54, -26}, {10, 12}})), l.hull);
    k.plate(k.both(k.poly({{6, 16}, {50, 42}, {46, 48}, {6, 30}})), l.hull);
    // The tip pods hide the blunt wing ends: this one spans x from 49.5 to 54.5 and y from -43 to
    // -21, over the corners (50, -32) and (54, -26).
    k.plate(k.both(k.box(52, -32, 2.5f, 11, 1)), l.trim);
    k.plate(k.both(k.box(48, 44, 2.5f, 8, 1)), l.trim);
    k.plate(k.rod(0, -52, 6, 0, 36, 10), l.accent);
    k.flat(k.both(k.poly({{30, -18}, {40, -24}, {42, -20}, {32, -14}})), l.engine);
    k.glass(k.oval(0, -18, 5, 11), l.glass);
}

void gunship(Sketch& k, const Livery& l) {  // ship 6
    nozzles(k, l, {{-11, 44}, {11, 44}}, 6);
    k.plate(k.mirror({{0, -16}, {56, 2}, {58, 26}, {40, 34}, {0, 30}}), l.hull);
    k.plate(k.both(k.box(32, -18, 4.5f, 17, 2)), l.trim);
    // The muzzle spans y from -41 to -33 and the barrel starts at -35, so they overlap by 2 units
    // and no gap can show between them.
    k.plate(k.both(k.box(32, -37, 3, 4, 1)), l.accent);
    k.plate(k.both(k.poly({{20, 8}, {52, 12}, {52, 22}, {20, 20}})), l.accent);
    k.plate(k.box(0, 0, 17, 42, 8), shade(l.hull, 0.8f));
    k.seam(k.box(0, 8, 9, 20, 3), withAlpha(kInk, 0.5f));
    k.glass(k.box(0, -26, 7, 9, 4), l.glass);
}

void needle(Sketch& k, const Livery& l) {  // ship 7
    nozzles(k, l, {{0, 44}}, 6);
    k.plate(k.both(k.poly({{6, 24}, {16, 50}, {9, 52}, {4, 38}})), l.accent);
    k.plate(k.mirror({{0, -2}, {38, 34}, {38, 42}, {0, 32}}), l.hull);
    k.flat(k.both(k.poly({{26, 22}, {38, 34}, {38, 42}, {30, 38}})), l.accent);
    // The nose reaches y = -63.5 (centre -62, radius 1.5), half a unit from the edge of the
    // picture, so it cannot grow longer.
    k.plate(k.rod(0, -62, 1.5f, 0, 22, 9), l.accent);
    k.flat(k.rod(0, -50, 1.5f, 0, -34, 3.5f), l.hull);
    k.glass(k.oval(0, -6, 4, 12), l.glass);
}

void crescent(Sketch& k, const Livery& l) {  // ship 4, Moonblade
    nozzles(k, l, {{0, 38}}, 6);
    // Cutting an oval shifted 18 units toward the nose leaves a crescent with its horns pointing
    // forward. On the axis the outer oval ends at y = 46 and the cut at y = 28, so the blade is 18
    // units thick there.
    Shape wing = subtract(k.oval(0, 4, 58, 42), k.oval(0, -14, 50, 42));
    k.plate(wing, l.hull, 7);
    // A second cut keeps only the outer rim of the same wing: 8 units deep on the axis, from y =
    // 38 to 46, and 4 units at the widest points.
    k.flat(subtract(wing, k.oval(0, 0, 54, 38)), l.accent);
    k.plate(k.rod(0, -46, 7, 0, 30, 10), l.accent);
    k.glass(k.oval(0, -18, 5, 10), l.glass);
    k.light(0, 8, 3, l.engine);
}

void bat(Sketch& k, const Livery& l) {  // ship 8, Pirate: black sails
    nozzles(k, l, {{-6, 34}, {6, 34}}, 4);
    // Trailing-edge corners alternate between far back and further forward (y = 22, 12, 28, 16,
    // 30), which makes the scallops. The list must run from the top of the axis to the bottom, as
    // mirror expects.
    k.plate(k.mirror({{0, -22}, {30, -20}, {57, -8}, {52, 22}, {42, 12}, {32, 28}, {20, 16}, {0, 30}}), l.hull);
    k.seam(k.both(k.poly({{12, -12}, {50, 14}})), withAlpha(l.accent, 0.7f), 1.5f);
    k.seam(k.both(k.poly({{12, -12}, {32, 20}})), withAlpha(l.accent, 0.7f), 1.5f);
    // The point (12, -54) stands higher than the centre at (0, -44), so the mirrored outline ends
    // in two ears.
    k.plate(k.mirror({{0, -44}, {6, -42}, {12, -54}, {15, -32}, {10, 26}, {0, 30}}), shade(l.hull, 0.7f));
    k.light(6, -36, 2.2f, l.accent);
    k.light(-6, -36, 2.2f, l.accent);
    k.glass(k.oval(0, -14, 5, 8), l.glass);
}

void trident(Sketch& k, const Livery& l) {  // ship 10
    nozzles(k, l, {{-30, 36}, {0, 42}, {30, 36}}, 5);
    // The bar ends at x = 34, under the side prongs: at y = 6 a prong is about 5.8 units in radius
    // and reaches x = 35.8.
    k.plate(k.box(0, 6, 34, 7, 3), l.trim);
    k.plate(k.both(k.rod(30, -42, 3.5f, 30, 30, 7)), l.hull);
    k.plate(k.rod(0, -58, 4, 0, 36, 10), l.hull);
    k.flat(k.both(k.rod(30, -40, 2, 30, -26, 3.5f)), l.trim);
    k.flat(k.rod(0, -56, 2, 0, -38, 4), l.trim);
    k.glass(k.oval(0, -18, 5, 10), l.glass);
    k.light(30, 8, 2.4f, l.engine);
    k.light(-30, 8, 2.4f, l.engine);
}

void halo(Sketch& k, const Livery& l) {  // ship 11
    nozzles(k, l, {{0, 44}}, 6);
    k.plate(k.box(0, 2, 40, 3, 1), l.trim);
    // ring works in picture pixels, so position, radius and thickness are converted by hand. It
    // follows the cross bar so that it covers the bar's ends.
    k.plate(ring(k.at(0, 2), k.len(38), k.len(11)), l.hull, 5);
    k.seam(ring(k.at(0, 2), k.len(38), k.len(3)), withAlpha(l.engine, 0.8f), 1.5f);
    k.plate(k.rod(0, -54, 6, 0, 40, 10), l.accent);
    k.glass(k.oval(0, -14, 5, 11), l.glass);
    k.light(38, 2, 2.5f, l.engine);
    k.light(-38, 2, 2.5f, l.engine);
}

void beetle(Sketch& k, const Livery& l) {  // ship 14, Bumblebee
    nozzles(k, l, {{0, 42}}, 5);
    // The legs start inside the wing cases and are queued before them, so only their outer parts
    // show.
    k.plate(k.both(k.rod(24, -4, 2, 42, -14, 2)), l.trim, 2);
    k.plate(k.both(k.rod(26, 12, 2, 44, 14, 2)), l.trim, 2);
    k.plate(k.both(k.rod(24, 26, 2, 40, 40, 2)), l.trim, 2);
    k.plate(k.both(k.poly({{5, -36}, {16, -54}, {10, -56}, {1, -42}})), l.trim);
    k.plate(k.oval(0, -28, 12, 12), l.trim);
    // Each oval spans x from -2 to 28, so the pair overlaps by 4 units at the axis and forms one
    // plate.
    k.plate(k.both(k.oval(13, 10, 15, 31)), l.hull, 8);
    k.seam(k.both(k.oval(13, 8, 6, 20)), withAlpha(lighten(l.hull, 0.6f), 0.7f), 1.2f);
    k.light(5, -31, 2.2f, l.engine);
    k.light(-5, -31, 2.2f, l.engine);
}

void manta(Sketch& k, const Livery& l) {  // ship 16, Mobula: the manta ray
    nozzles(k, l, {{0, 30}}, 5);
    k.plate(k.both(k.rod(10, -34, 3, 15, -52, 1.5f)), l.hull);
    // The final pair of points, (2, 56) and (0, 56), squares off the tail at 4 units wide instead
    // of ending it in a point.
    k.plate(k.mirror({{0, -36}, {20, -32}, {57, 8}, {50, 17}, {18, 14}, {8, 40}, {2, 56}, {0, 56}}), l.hull);
    k.flat(k.both(k.poly({{14, -18}, {42, 4}, {37, 9}, {12, -7}})), l.accent);
    k.flat(k.rod(0, -20, 3, 0, 30, 2), withAlpha(l.accent, 0.8f));
    // Here the glass is a mirrored pair of small ovals at x = 9 and -9, not a single canopy on the
    // axis.
    k.glass(k.both(k.oval(9, -26, 3, 4)), l.glass);
}

void drake(Sketch& k, const Livery& l) {  // ship 9, Viking: the dragon-headed longship
    nozzles(k, l, {{0, 46}}, 4);
    k.plate(k.rod(0, 30, 6, 0, 60, 1.5f), l.hull);
    k.plate(k.mirror({{0, -8}, {26, -24}, {58, -10}, {44, 4}, {53, 18}, {34, 14}, {38, 30}, {16, 22}, {0, 34}}), l.hull);
    k.seam(k.both(k.poly({{10, -4}, {56, -10}})), withAlpha(l.accent, 0.8f), 1.5f);
    k.seam(k.both(k.poly({{12, 4}, {50, 16}})), withAlpha(l.accent, 0.8f), 1.5f);
    k.plate(k.rod(0, -46, 7, 0, 40, 6), l.accent);
    k.plate(k.mirror({{0, -60}, {7, -48}, {15, -50}, {9, -36}, {0, -34}}), l.hull);
    // The eye colour is fixed, so a change of livery does not reach it.
    k.light(4, -42, 1.8f, hex(0xfff2a0));
    k.light(-4, -42, 1.8f, hex(0xfff2a0));
    k.glass(k.oval(0, -20, 4, 8), l.glass);
}

void phoenix(Sketch& k, const Livery& l) {  // ship 15, Phoenix
    // This design has no nozzles; the glow under the tail feathers takes their place and still
    // follows the engine colour.
    k.halo(k.oval(0, 30, 16, 26), k.len(10), withAlpha(l.engine, 0.6f));
    k.plate(k.mirror({{0, 18}, {14, 28}, {24, 58}, {9, 46}, {0, 58}}), l.accent);
    k.plate(k.mirror({{0, -18}, {22, -22}, {52, -44}, {47, -28}, {59, -20}, {48, -7}, {56, 4}, {30, 10}, {0, 18}}), l.hull);
    k.flat(k.both(k.poly({{26, -12}, {50, -22}, {46, -8}})), l.accent);
    k.plate(k.oval(0, -6, 9, 30), l.accent);
    k.plate(k.disc(0, -40, 8), l.hull);
    k.plate(k.mirror({{0, -56}, {4, -46}, {0, -44}}), hex(0xffe9a0));
    k.light(3, -41, 1.5f, hex(0xffffff));
    k.light(-3, -41, 1.5f, hex(0xffffff));
}

void frost(Sketch& k, const Livery& l) {  // ship 17, Emerald
    // The glow follows nearly the same outline as the central crystal, so the whole gem shines
    // rather than an engine.
    k.halo(k.mirror({{0, -58}, {14, -10}, {0, 40}}), k.len(8), withAlpha(l.engine, 0.45f));
    k.plate(k.both(k.poly({{38, -2}, {54, 14}, {40, 32}, {33, 14}})), l.accent, 4);
    // The middle facets blend accent and hull half and half, a step between the pale outer shards
    // and the deeper central crystal.
    k.plate(k.both(k.poly({{10, -24}, {40, -6}, {22, 28}, {6, 10}})), mix(l.accent, l.hull, 0.5f), 5);
    k.plate(k.mirror({{0, -60}, {15, -10}, {0, 44}}), l.hull, 5);
    k.seam(k.poly({{0, -58}, {0, 42}}), withAlpha(l.accent, 0.7f), 1.2f);
    k.seam(k.both(k.poly({{15, -10}, {0, 6}})), withAlpha(l.accent, 0.7f), 1.2f);
    k.glass(k.mirror({{0, -30}, {5, -18}, {0, -8}}), l.glass);
}

void stealth(Sketch& k, const Livery& l) {  // ship 13, Ninja
    nozzles(k, l, {{-10, 34}, {10, 34}}, 4);
    // Kept in a variable because the inner line is derived from it: the negative offset shrinks
    // the outline by 5 units, so the line follows any change to the body.
    Shape body = k.mirror({{0, -52}, {16, -30}, {56, 20}, {51, 27}, {30, 22}, {20, 40}, {0, 30}});
    k.plate(body, l.hull, 4);
    k.seam(offset(body, -k.len(5)), withAlpha(l.accent, 0.9f), 1.3f);
    k.flat(k.both(k.poly({{40, 12}, {54, 20}, {51, 25}, {42, 20}})), l.accent);
    k.glass(k.mirror({{0, -36}, {7, -24}, {5, -14}, {0, -12}}), l.glass);
}

void sickle(Sketch& k, const Livery& l) {  // ship 12, Sickle: one curved blade over the spine
    nozzles(k, l, {{0, 42}}, 6);
    // The blade is deliberately not passed through both: it exists on the right only, with the
    // small accent fin on the left as its counterpart. The single light marks the blade's rear
    // tip.
    Shape blade = k.poly({{4, -40}, {28, -52}, {50, -40}, {58, -12}, {52, 16}, {42, 6}, {45, -18}, {32, -36}, {8, -28}});
    k.plate(blade, l.hull, 6);
    k.seam(k.poly({{12, -38}, {32, -44}, {48, -30}, {52, -8}}), withAlpha(lighten(l.hull, 0.7f), 0.9f), 1.4f);
    k.plate(k.poly({{-4, -4}, {-30, 14}, {-34, 26}, {-6, 18}}), l.accent, 4);
    k.plate(k.rod(0, -52, 4, 0, 38, 9), l.trim);
    k.flat(k.rod(0, -30, 2, 0, 20, 3), l.accent);
    k.glass(k.oval(0, -16, 5, 10), l.glass);
    k.light(52, 14, 2.2f, l.engine);
}

void lotus(Sketch& k, const Livery& l) {  // ship 20, Red lotus: petals round a seed pod
    nozzles(k, l, {{0, 44}}, 5);
    // Petals are layered from the outside in: two darkened pairs, then the main hull pair, then
    // the accent ones, with the seed pod covering the roots. Reordering them would bury the inner
    // petals.
    k.plate(k.both(k.poly({{8, 10}, {54, 0}, {50, 24}, {16, 28}})), shade(l.hull, 0.8f), 5);
    k.plate(k.both(k.poly({{6, 18}, {36, 34}, {26, 50}, {4, 36}})), shade(l.hull, 0.8f), 5);
    k.plate(k.both(k.poly({{6, 0}, {30, -46}, {46, -18}, {22, 14}})), l.hull, 6);
    k.plate(k.both(k.poly({{4, -6}, {16, -42}, {26, -14}, {10, 8}})), l.accent, 5);
    k.plate(k.mirror({{0, -58}, {10, -36}, {8, -10}, {0, -4}}), l.accent, 5);
    k.seam(k.both(k.poly({{10, 4}, {32, -34}})), withAlpha(lighten(l.hull, 0.6f), 0.8f), 1.2f);
    k.plate(k.disc(0, 10, 13), l.trim, 5);
    k.glass(k.disc(0, 9, 7), l.glass);
    for (float x : {-6.0f, 0.0f, 6.0f}) k.light(x, 16, 1.6f, l.glass);
}

void titanJet(Sketch& k, const Livery& l) {  // ship 21, first form
    nozzles(k, l, {{-10, 48}, {10, 48}}, 5);
    k.plate(k.both(k.box(23, 8, 7, 30, 3)), shade(l.hull, 0.75f));
    // The body ends at x = 14 and the side boosters begin at x = 16; these blocks span 14 to 32
    // and bridge that gap.
    k.plate(k.both(k.box(23, -20, 9, 8, 3)), l.accent);
    k.plate(k.box(0, 2, 14, 44, 6), l.hull);
    k.plate(k.mirror({{0, -60}, {11, -44}, {11, -38}, {0, -38}}), l.accent);
    k.seam(k.box(0, 14, 7, 18, 2), withAlpha(kInk, 0.5f));
    k.glass(k.oval(0, -24, 6, 9), l.glass);
    k.light(23, 30, 2, l.engine);
    k.light(-23, 30, 2, l.engine);
}

// Not in the table of ships: addShipArt registers it separately with the livery of the two-form
// ship, so both forms share their colours.
void titanMech(Sketch& k, const Livery& l) {  // ship 21, second form
    nozzles(k, l, {{-13, 54}, {13, 54}}, 4);
    k.plate(k.both(k.poly({{14, -12}, {56, -44}, {59, -34}, {20, 4}})), l.accent);
    k.plate(k.both(k.rod(10, 14, 6, 13, 48, 5)), shade(l.hull, 0.8f));
    k.plate(k.both(k.rod(42, -10, 6, 46, 26, 5)), l.hull);
    k.plate(k.both(k.box(46, 38, 4, 11, 1)), hex(0x30343c));
    k.plate(k.both(k.box(28, -20, 12, 10, 4)), l.hull);
    k.plate(k.box(0, -4, 16, 22, 5), l.accent);
    k.plate(k.box(0, -34, 8, 8, 3), l.hull);
    k.glass(k.box(0, -35, 6, 3, 1.5f), l.glass);
    k.light(0, -2, 4, l.engine);
}

// A plain function pointer and a set of colours, cheap to copy into the draw functions that
// outlive the registering loop.
struct ShipEntry {
    Design design;
    Livery livery;
};

// By ship id; id 19 has no ship.
const std::array<ShipEntry, kShipIdCount>& ships() {
    // Built on the first call and then shared. Position is the id, so rows must keep their order,
    // which differs from the order of the functions above; the filler row at 19 keeps lotus at 20
    // and titanJet at 21. If kShipIdCount grows without a new row, the extra entry is zero-filled
    // and its design is a null pointer.
    static const std::array<ShipEntry, kShipIdCount> table{{
        {arrow, {hex(0x3d7bd9), hex(0xe8eef7), hex(0x23324a), hex(0x59c8ff), hex(0x4ab0ff)}},
        {delta, {hex(0xd8342c), hex(0xeeeeee), hex(0x3a3f4a), hex(0xffc040), hex(0xff6a3a)}},
        {swept, {hex(0x3fae4a), hex(0xf2d13a), hex(0x22402a), hex(0x8affc0), hex(0x7dff5a)}},
        {twinBoom, {hex(0xf0a020), hex(0x2b2b30), hex(0x1a1a1e), hex(0xff6060), hex(0xffd040)}},
        {crescent, {hex(0x6080d0), hex(0xdce4f4), hex(0x2a3450), hex(0xa0e0ff), hex(0x80c0ff)}},
        {crossWing, {hex(0x2fc8d8), hex(0xf0f4f8), hex(0x204050), hex(0x40e8ff), hex(0x60ffff)}},
        {gunship, {hex(0x6d7480), hex(0xff8a2a), hex(0x2e3238), hex(0xffb060), hex(0xff9a3a)}},
        {needle, {hex(0xf05a9a), hex(0xf6f0f4), hex(0x4a2035), hex(0x9ad8ff), hex(0xff7ac0)}},
        {bat, {hex(0x2a2a30), hex(0xc02828), hex(0x141418), hex(0xf0e6c8), hex(0xff5030)}},
        {drake, {hex(0x8a5a2a), hex(0xd8a830), hex(0x40280e), hex(0xffe0a0), hex(0xff8030)}},
        {trident, {hex(0xd8b040), hex(0x23306a), hex(0x23306a), hex(0x70b0ff), hex(0xffe070)}},
        {halo, {hex(0x8ac8f0), hex(0xf4f8ff), hex(0x3a5a80), hex(0x50a8ff), hex(0x80e8ff)}},
        {sickle, {hex(0xb8c0cc), hex(0xc03030), hex(0x3a3f48), hex(0xff9090), hex(0xff5040)}},
        {stealth, {hex(0x1e2026), hex(0xd02a3a), hex(0x0c0d10), hex(0xff6070), hex(0xff3a4a)}},
        {beetle, {hex(0xf2c020), hex(0x2a2418), hex(0x1a160e), hex(0xfff0a0), hex(0xffd040)}},
        {phoenix, {hex(0xff6a10), hex(0xffd040), hex(0x802000), hex(0xffffff), hex(0xffa020)}},
        {manta, {hex(0x24407a), hex(0x40e0d0), hex(0x102040), hex(0x80fff0), hex(0x40c0ff)}},
        {frost, {hex(0x3ad07a), hex(0x9affc8), hex(0x146a3a), hex(0xc8ffe0), hex(0x60ffa0)}},
        {saucer, {hex(0xff7ab8), hex(0xfff0f6), hex(0x803050), hex(0xa0fff0), hex(0xff90d0)}},
        {arrow, {hex(0x808080), hex(0xffffff), hex(0x404040), hex(0xffffff), hex(0xffffff)}},  // no ship 19
        {lotus, {hex(0xd82850), hex(0xff9ab8), hex(0x6a1428), hex(0xffe070), hex(0xff6080)}},
        {titanJet, {hex(0x8090a8), hex(0xe03030), hex(0x30384a), hex(0x60e0ff), hex(0xff5050)}},
    }};
    return table;
}

// The unit comes from the canvas width: 1 for a 128-pixel battle picture, 3 for a 384-pixel
// portrait. Designs only queue parts, so nothing appears until render is called.
void drawShip(Canvas& c, Design design, const Livery& l) {
    Sketch k(c, {c.width() * 0.5f, c.height() * 0.5f}, c.width() / float(kShipPixels));
    design(k, l);
    k.render(2.0f);
}

// A wide glow with a small core on top, white in the middle and fading to the engine colour. On
// the 64-pixel canvas the glow radius is 28.8 pixels and the core 7.7; the core is added to the
// glow, so it brightens rather than covers it.
void drawShipLight(Canvas& c, Color col) {
    Vec2 m = c.centre();
    c.glow(circle(m, 4), c.width() * 0.45f, withAlpha(col, 0.9f));
    c.fill(circle(m, c.width() * 0.12f), radial(m, c.width() * 0.12f, Color{1, 1, 1, 1}, withAlpha(col, 0.6f)),
           Blend::Add);
}

}  // namespace

void addShipArt(SpriteDefs& out) {
    for (int id = 0; id < kShipIdCount; ++id) {
        // Unused ids are skipped before the table is read, so the filler row never becomes a
        // sprite.
        if (!shipExists(id)) continue;
        const ShipEntry& e = ships()[size_t(id)];
        out.push_back({shipSprite(id), kShipPixels, kShipPixels, {0.5f, 0.5f}, kShipPpu,
                       [e](Canvas& c) { drawShip(c, e.design, e.livery); }});
    }
    for (int id = 0; id < kShipIdCount; ++id) {
        if (!shipExists(id)) continue;
        const ShipEntry& e = ships()[size_t(id)];
        // Same design, redrawn at three times the size instead of enlarged. The pixels per unit
        // stay at 128, so a portrait measures 3 world units a side.
        out.push_back({shipPortraitSprite(id), kPortraitPixels, kPortraitPixels, {0.5f, 0.5f}, kShipPpu,
                       [e](Canvas& c) { drawShip(c, e.design, e.livery); }});
    }
    const Livery& titan = ships()[kTwoFormShip].livery;
    out.push_back({shipSecondFormSprite(), kShipPixels, kShipPixels, {0.5f, 0.5f}, kShipPpu,
                   [titan](Canvas& c) { drawShip(c, titanMech, titan); }});
    for (int id = 0; id < kShipIdCount; ++id) {
        if (!shipExists(id)) continue;
        Color engine = ships()[size_t(id)].livery.engine;
        // At 100 pixels per unit the 64-pixel light is 0.64 world units wide, smaller than the
        // ship.
        out.push_back({shipLightSprite(id), 64, 64, {0.5f, 0.5f}, 100.0f,
                       [engine](Canvas& c) { drawShipLight(c, engine); }});
    }
}

}  // namespace content::art

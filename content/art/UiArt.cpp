// The screens' parts: buttons, panels, the MP bar, icons, the stick, medals, badges, the logo.
// The UI draws its texts itself, so none of these carries words.
#include <cmath>

#include "content/art/Glyphs.h"
#include "content/art/Sketch.h"
#include "content/art/SpriteDef.h"

namespace content::art {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
// The dark ink that most parts here share for their outlines, so a change to it shows across the
// whole set.
constexpr Color kUiInk = hex(0x0a0e18);
constexpr Color kBlue = hex(0x2f7fe0);
constexpr Color kGreen = hex(0x34b85a);

// A pressed button sits two pixels lower, darker, with a shallower bevel.
void drawButton(Canvas& c, Color body, bool pressed, float radius) {
    float w = float(c.width()), h = float(c.height());
    float drop = pressed ? 2.0f : 0.0f;
    // Centre, half extents, corner radius: on a 240x84 canvas the raised face runs from y 6 to 78.
    // The 6 pixel margin leaves room for the lip and for the pressed shift, so larger offsets need
    // a larger margin.
    Shape face = roundRect({w * 0.5f, h * 0.5f + drop}, {w * 0.5f - 4, h * 0.5f - 6}, radius);
    // The lip is the same face moved down 3 pixels. It is painted first so that the face covers
    // all but its lower edge, and a pressed button has none because it sits on its base.
    if (!pressed) c.fill(moved(face, {0, 3}), withAlpha(shade(body, 0.4f), 1.0f));
    c.outline(face, 2.0f, kUiInk);
    c.bevel(face, pressed ? shade(body, 0.8f) : body, pressed ? 4.0f : 8.0f, 0.6f);
    Box b = face.box;
    // The gloss is the upper half of the face's box, cut by the face shrunk 4 pixels so that it
    // follows the rounded corners. It is taken from the face's own box, so it moves down with a
    // pressed button.
    Shape shine = intersect(offset(face, -4), roundRect({w * 0.5f, b.y0 + (b.y1 - b.y0) * 0.25f},
                                                        {w * 0.5f, (b.y1 - b.y0) * 0.25f}, 0));
    c.fill(shine, withAlpha(kWhite, pressed ? 0.1f : 0.22f));
}

// alpha reaches only the body's gradient. The two rims carry their own 0.9 and 0.5, so the border
// stays just as clear when a caller asks for a fainter panel.
void drawPanel(Canvas& c, Color body, float alpha) {
    float w = float(c.width()), h = float(c.height());
    Shape panel = roundRect({w * 0.5f, h * 0.5f}, {w * 0.5f - 3, h * 0.5f - 3}, 18);
    c.fill(panel, linear({0, 0}, {0, h}, withAlpha(lighten(body, 0.12f), alpha), withAlpha(shade(body, 0.7f), alpha)));
    c.stroke(offset(panel, -1.5f), 3.0f, withAlpha(lighten(body, 0.55f), 0.9f));
    c.stroke(offset(panel, -7.0f), 1.0f, withAlpha(lighten(body, 0.35f), 0.5f));
}

void drawMpFrame(Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    // The corner radius equals the half height, which makes both ends full half circles: at 320x40
    // the half height and the radius are both 18.
    Shape frame = roundRect({w * 0.5f, h * 0.5f}, {w * 0.5f - 2, h * 0.5f - 2}, h * 0.5f - 2);
    c.outline(frame, 1.5f, kUiInk);
    c.bevel(frame, hex(0x5a6478), 6, 0.7f);
    // The dark trough is inset 8 pixels a side, so at 320x40 it measures 304x24. That is the size
    // addUiArt gives the fill sprite, so the inset and that size must change together.
    c.fill(roundRect({w * 0.5f, h * 0.5f}, {w * 0.5f - 8, h * 0.5f - 8}, h * 0.5f - 8), hex(0x10141e));
}

void drawMpFill(Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    // Unlike the frame, the fill has no margin and touches the canvas edges, so that it covers the
    // trough from end to end.
    Shape bar = roundRect({w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.5f}, h * 0.5f);
    c.fill(bar, linear({0, 0}, {w, 0}, hex(0x2060ff), hex(0x40f0ff)));
    // The gloss band is as wide as the canvas and is clipped to the bar, as it would otherwise
    // spill past the rounded ends.
    c.fill(intersect(bar, roundRect({w * 0.5f, h * 0.3f}, {w * 0.5f, h * 0.16f}, h * 0.16f)), withAlpha(kWhite, 0.4f));
    for (float x = 12; x < w; x += 24) c.fill(roundRect({x, h * 0.5f}, {1, h * 0.5f}, 0), withAlpha(kUiInk, 0.25f));
}

void drawSoftLight(Canvas& c, Color col) {
    Vec2 m = c.centre();
    // The glow must fade out before the canvas ends or it would show a hard edge: at width 64 it
    // reaches 2 + 29.44 = 31.44 pixels from the centre, just inside 32.
    c.glow(circle(m, 2), c.width() * 0.46f, withAlpha(col, 0.9f));
    c.fill(circle(m, c.width() * 0.08f), kWhite, Blend::Add);
}

// The common round backing for the icons. Callers draw it first, since their white symbols go on
// top of it.
void iconBadge(Canvas& c, Color body) { drawBadge(c, c.centre(), c.width() * 0.44f, body); }

void drawPause(Canvas& c, bool play) {
    iconBadge(c, hex(0x3a4a6a));
    Vec2 m = c.centre();
    float s = c.width() * 0.18f;
    if (play) {
        // The back edge stands at -0.7s and the tip at s. With -s the triangle's centre of mass
        // would lie a third of s left of the middle; this way it is only 0.13s off and looks
        // centred.
        c.fill(polygon({m + Vec2{-s * 0.7f, -s}, m + Vec2{s, 0}, m + Vec2{-s * 0.7f, s}}), kWhite);
    } else {
        c.fill(roundRect(m + Vec2{-s * 0.45f, 0}, {s * 0.22f, s}, s * 0.1f), kWhite);
        c.fill(roundRect(m + Vec2{s * 0.45f, 0}, {s * 0.22f, s}, s * 0.1f), kWhite);
    }
}

void drawClose(Canvas& c) {
    iconBadge(c, hex(0xc0303a));
    Vec2 m = c.centre();
    float s = c.width() * 0.18f;
    c.fill(capsule(m + Vec2{-s, -s}, m + Vec2{s, s}, s * 0.24f), kWhite);
    c.fill(capsule(m + Vec2{-s, s}, m + Vec2{s, -s}, s * 0.24f), kWhite);
}

void drawLock(Canvas& c) {
    Vec2 m = c.centre();
    float s = c.width() * 0.3f;
    // Angles are in degrees and y grows downwards, so -180 to 0 is the upper half of the ring.
    Shape shackle = arc(m + Vec2{0, -s * 0.2f}, s * 0.55f, s * 0.22f, -180, 0);
    // The legs carry on the ring: same 0.55s from the middle, same 0.22s thickness. They start at
    // -0.25s, a little above the ring's ends at -0.2s, and run down to 0.15s, well inside the body
    // whose top is at -0.15s.
    Shape legs = unite(roundRect(m + Vec2{-s * 0.55f, -s * 0.05f}, {s * 0.11f, s * 0.2f}, 0),
                       roundRect(m + Vec2{s * 0.55f, -s * 0.05f}, {s * 0.11f, s * 0.2f}, 0));
    Shape body = roundRect(m + Vec2{0, s * 0.45f}, {s * 0.85f, s * 0.6f}, s * 0.15f);
    // One outline round the union keeps ink lines out of the joins. The body is bevelled after the
    // shackle so that it hides the ends of the legs.
    c.outline(unite({shackle, legs, body}), 2.0f, kUiInk);
    c.bevel(unite(shackle, legs), hex(0xb8c0cc), 3, 0.6f);
    c.bevel(body, hex(0xe0b030), 6, 0.6f);
    c.fill(circle(m + Vec2{0, s * 0.35f}, s * 0.14f), kUiInk);
    c.fill(roundRect(m + Vec2{0, s * 0.6f}, {s * 0.06f, s * 0.18f}, s * 0.04f), kUiInk);
}

void drawSound(Canvas& c, bool on) {
    iconBadge(c, on ? hex(0x2f9a5a) : hex(0x6a6a72));
    // The speaker stands a little left of the middle to leave room for the waves or the cross on
    // its right.
    Vec2 m = c.centre() + Vec2{-c.width() * 0.06f, 0};
    float s = c.width() * 0.16f;
    c.fill(polygon({m + Vec2{-s, -s * 0.45f}, m + Vec2{-s * 0.3f, -s * 0.45f}, m + Vec2{s * 0.4f, -s * 1.1f},
                    m + Vec2{s * 0.4f, s * 1.1f}, m + Vec2{-s * 0.3f, s * 0.45f}, m + Vec2{-s, s * 0.45f}}),
           kWhite);
    if (on) {
        // Both waves are centred on the speaker's mouth at 0.4s, so they spread from it; -45 to 45
        // degrees faces right.
        c.fill(arc(m + Vec2{s * 0.4f, 0}, s * 0.7f, s * 0.2f, -45, 45), kWhite);
        c.fill(arc(m + Vec2{s * 0.4f, 0}, s * 1.2f, s * 0.2f, -45, 45), kWhite);
    } else {
        Vec2 x = m + Vec2{s * 1.3f, 0};
        c.fill(capsule(x + Vec2{-s * 0.45f, -s * 0.45f}, x + Vec2{s * 0.45f, s * 0.45f}, s * 0.14f), hex(0xff5050));
        c.fill(capsule(x + Vec2{-s * 0.45f, s * 0.45f}, x + Vec2{s * 0.45f, -s * 0.45f}, s * 0.14f), hex(0xff5050));
    }
}

// A turning arrow: an open ring whose end carries the head, turning clockwise.
void drawRestart(Canvas& c) {
    iconBadge(c, hex(0x3a4a6a));
    Vec2 m = c.centre();
    float s = c.width() * 0.2f;
    // The ring covers 280 degrees and leaves an 80 degree gap centred at the top. With y downwards
    // a growing angle runs clockwise, so 230 is the leading end.
    c.fill(arc(m, s, s * 0.34f, -50, 230), kWhite);
    // Must equal the arc's end angle above, or the head comes away from the ring.
    const float a = 230.0f * eng::kDeg2Rad;
    Vec2 radial{std::cos(a), std::sin(a)};
    // radial turned a quarter in the direction of growing angle, which is the way the arc travels
    // at its end. The head's base lies across the band along radial and its tip points along this.
    Vec2 along{-radial.y, radial.x};
    Vec2 end = m + radial * s;
    c.fill(polygon({end + radial * (s * 0.5f), end + along * (s * 0.6f), end - radial * (s * 0.5f)}), kWhite);
}

// An arrow pointing left: back to where the player came from.
void drawReturn(Canvas& c) {
    iconBadge(c, hex(0x3a4a6a));
    Vec2 m = c.centre();
    float s = c.width() * 0.2f;
    // The shaft starts at -0.3s, inside the head that spans -s to -0.2s, so its rounded end is
    // hidden and no gap shows.
    c.fill(capsule(m + Vec2{-s * 0.3f, 0}, m + Vec2{s, 0}, s * 0.17f), kWhite);
    c.fill(polygon({m + Vec2{-s, 0}, m + Vec2{-s * 0.2f, -s * 0.7f}, m + Vec2{-s * 0.2f, s * 0.7f}}), kWhite);
}

// A gear: the options.
void drawOptions(Canvas& c) {
    iconBadge(c, hex(0x3a4a6a));
    Vec2 m = c.centre();
    float s = c.width() * 0.2f;
    // The circle of 0.8s fills the star's valleys at 0.75s, so only the tips between 0.8s and 1.1s
    // stand out as teeth.
    Shape wheel = unite(circle(m, s * 0.8f), star(m, 8, s * 1.1f, s * 0.75f, 22.5f));
    // The hub is cut out of the shape and not painted over, so the badge shows through it.
    c.fill(subtract(wheel, circle(m, s * 0.35f)), kWhite);
}

// Control modes: a finger with one, two or three arrows for the drag speeds, and the stick.
void drawControlMode(Canvas& c, int mode) {
    iconBadge(c, hex(0x3a5a8a));
    Vec2 m = c.centre();
    float s = c.width() * 0.16f;
    if (mode == 3) {
        c.stroke(circle(m, s * 1.3f), s * 0.18f, withAlpha(kWhite, 0.8f));
        c.fill(circle(m + Vec2{s * 0.35f, -s * 0.35f}, s * 0.6f), kWhite);
        return;
    }
    c.fill(circle(m + Vec2{-s * 0.7f, s * 0.2f}, s * 0.45f), kWhite);
    c.stroke(circle(m + Vec2{-s * 0.7f, s * 0.2f}, s * 0.75f), s * 0.12f, withAlpha(kWhite, 0.6f));
    // Modes 0 to 2 draw mode + 1 arrows. They are 0.5s apart and 0.45s wide, so they stay
    // separate; mode 2 puts them at 0.3s, 0.8s and 1.3s.
    for (int i = 0; i <= mode; ++i) {
        Vec2 a = m + Vec2{s * (0.3f + i * 0.5f), -s * 0.5f};
        c.fill(polygon({a + Vec2{-s * 0.2f, -s * 0.45f}, a + Vec2{s * 0.25f, 0}, a + Vec2{-s * 0.2f, s * 0.45f}}), kWhite);
    }
}

void drawStickBase(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.46f;
    c.fill(circle(m, r), radial(m, r, withAlpha(hex(0x1a2030), 0.25f), withAlpha(hex(0x1a2030), 0.5f)));
    c.stroke(circle(m, r - 2), 3.0f, withAlpha(hex(0xc8d8f0), 0.7f));
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Vec2 d{std::cos(a * eng::kDeg2Rad), std::sin(a * eng::kDeg2Rad)};
        // Perpendicular to d, so one triangle formula serves the four directions: the tip points
        // outwards at 0.85r and the base lies 0.14r further in.
        Vec2 t{-d.y, d.x};
        Vec2 tip = m + d * (r * 0.85f);
        c.fill(polygon({tip, tip - d * (r * 0.14f) + t * (r * 0.12f), tip - d * (r * 0.14f) - t * (r * 0.12f)}),
               withAlpha(hex(0xc8d8f0), 0.8f));
    }
}

void drawStickKnob(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.42f;
    c.outline(circle(m, r), 2.0f, withAlpha(kUiInk, 0.8f));
    c.bevel(circle(m, r), hex(0x8aa0c8), r * 0.6f, 0.8f);
    c.stroke(circle(m, r * 0.6f), 2.0f, withAlpha(kWhite, 0.35f));
}

void drawArrow(Canvas& c, bool right) {
    Vec2 m = c.centre();
    // A negative s turns the chevron half a turn about the centre. As it is symmetrical top to
    // bottom, that gives the same picture as a left-right mirror.
    float s = c.width() * 0.32f * (right ? 1.0f : -1.0f);
    Shape chevron = polygon({m + Vec2{-s * 0.5f, -s}, m + Vec2{s * 0.6f, 0}, m + Vec2{-s * 0.5f, s}, m + Vec2{-s * 0.1f, 0}});
    c.outline(chevron, 2.0f, kUiInk);
    c.bevel(chevron, hex(0xf0c030), 5, 0.6f);
}

void drawMedal(Canvas& c, Color metal, bool none) {
    float w = float(c.width());
    // The disc sits above the middle to leave room for the ribbons: at width 128 its centre is at
    // y 53.76 with radius 38.4, and the tails end 1.6r lower, at 115.2.
    Vec2 m{w * 0.5f, w * 0.42f};
    float r = w * 0.3f;
    // The empty place is only a faint disc with a star outline. It returns before the ribbons and
    // the glow, and metal is not used.
    if (none) {
        c.fill(circle(m, r), withAlpha(hex(0x2a3040), 0.6f));
        c.stroke(circle(m, r), 3.0f, withAlpha(hex(0x8a90a0), 0.7f));
        c.stroke(star(m, 5, r * 0.55f, r * 0.24f), 2.0f, withAlpha(hex(0x8a90a0), 0.6f));
        return;
    }
    // The tails come before the disc, whose edge then hides their upper corners: the outermost, at
    // 0.85r and 0.5r, is about 0.99r from the centre.
    for (float sx : {-1.0f, 1.0f}) {
        Shape tail = polygon({m + Vec2{sx * r * 0.2f, r * 0.4f}, m + Vec2{sx * r * 0.85f, r * 0.5f},
                              m + Vec2{sx * r * 0.75f, r * 1.6f}, m + Vec2{sx * r * 0.5f, r * 1.35f},
                              m + Vec2{sx * r * 0.3f, r * 1.5f}});
        c.outline(tail, 2.0f, kUiInk);
        c.bevel(tail, sx < 0 ? hex(0xd03040) : hex(0x3060d0), 4, 0.5f);
    }
    c.glow(circle(m, r), r * 0.3f, withAlpha(lighten(metal, 0.4f), 0.5f));
    Shape disc = circle(m, r);
    c.outline(disc, 2.5f, kUiInk);
    c.bevel(disc, metal, r * 0.3f, 0.7f);
    c.stroke(circle(m, r * 0.78f), 2.0f, withAlpha(shade(metal, 0.6f), 0.9f));
    Shape st = star(m, 5, r * 0.5f, r * 0.22f);
    c.outline(st, 1.5f, withAlpha(shade(metal, 0.45f), 0.9f));
    c.bevel(st, lighten(metal, 0.25f), 4, 0.6f);
}

void drawWaveBanner(Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    c.paintArea({0, 0, w, h}, [w, h](Vec2 p) {
        // u and v are distances from the middle, 0 at the centre and 1 at the edges.
        float u = std::fabs(p.x / w * 2 - 1);
        float v = std::fabs(p.y / h * 2 - 1);
        // The fourth power keeps the banner nearly solid over the middle and drops it late: the
        // factor is 0.94 at u 0.5, 0.34 at u 0.9 and 0 at the sides. Beyond v 0.9 lie the bright
        // lines, about 5 pixels each on a 96 high canvas.
        float a = (1.0f - u * u * u * u) * (v > 0.9f ? 0.9f : 0.72f);
        Color col = v > 0.9f ? hex(0x60c0ff) : mix(hex(0x0c1a36), hex(0x142a50), 1.0f - v);
        return withAlpha(col, a);
    });
}

// The title emblem: a ship's head-on silhouette in a ring of wings, no words.
void drawLogo(Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    // One sketch unit is h/128, so 2 pixels at 384x256. The wings reach 92 units, or 184 of the
    // 192 pixels on a side.
    Sketch k(c, {w * 0.5f, h * 0.5f}, h / 128.0f);
    k.halo(k.disc(0, 0, 40), k.len(30), withAlpha(hex(0x3a8dff), 0.6f));
    // Only the right wing is listed and both adds the left. The hull below likewise gives one
    // side, from the axis back to the axis.
    k.plate(k.both(k.poly({{18, -10}, {86, -40}, {78, -24}, {92, -18}, {80, -4}, {88, 4}, {40, 18}})), hex(0xd8a830), 8);
    k.plate(ring(k.at(0, 0), k.len(42), k.len(10)), hex(0x2f5fc0), 5);
    k.plate(k.mirror({{0, -58}, {12, -20}, {30, 24}, {12, 30}, {0, 48}}), hex(0xeef2f8), 6);
    k.glass(k.oval(0, -8, 6, 14), hex(0x59c8ff));
    k.light(0, 40, 5, hex(0x6ab8ff));
    k.render(3.0f);
}

void drawGlowStreak(Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    c.paintArea({0, 0, w, h}, [w, h](Vec2 p) {
        float u = std::fabs(p.x / w * 2 - 1), v = std::fabs(p.y / h * 2 - 1);
        // Opacity peaks at 0.9 in the centre and falls to nothing at the left and right ends. At
        // the top and bottom exp(-6) leaves about 0.2 percent, so no edge is visible.
        return withAlpha(kWhite, (1 - u) * (1 - u) * std::exp(-v * v * 6) * 0.9f);
    });
}

void drawGift(Canvas& c) {
    float w = float(c.width());
    Sketch k(c, {w * 0.5f, w * 0.55f}, w / 128.0f);
    k.halo(k.disc(0, -10, 30), k.len(26), withAlpha(hex(0xffe080), 0.7f));
    k.plate(k.box(0, 20, 46, 30, 6), hex(0x8a4a1a), 8);
    k.plate(k.box(0, 20, 8, 30, 1), hex(0xf0c030), 3);
    // The lid spans y -24 to -4 and the box starts at -10, so they overlap and the lid covers the
    // top of the box and its band.
    k.plate(k.box(0, -14, 52, 10, 4), hex(0xa05a22), 6);
    k.render(2.5f);
    // The gems go straight onto the canvas after the sketch is rendered, so they lie over the lid.
    // The middle one is larger and comes last, since it overlaps both neighbours.
    drawGem(c, {w * 0.34f, w * 0.28f}, w * 0.13f, hex(0x30d060));
    drawGem(c, {w * 0.66f, w * 0.27f}, w * 0.13f, hex(0xb040e0));
    drawGem(c, {w * 0.5f, w * 0.2f}, w * 0.16f, hex(0x3a80ff));
}

void drawRedEnvelope(Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    Sketch k(c, {w * 0.5f, h * 0.5f}, w / 96.0f);
    k.plate(k.box(0, 0, 40, 58, 6), hex(0xd02028), 8);
    k.plate(k.mirror({{0, -58}, {40, -58}, {40, -40}, {0, -14}}), hex(0xb01820), 5);
    k.plate(k.disc(0, -14, 13), hex(0xf0c030), 5);
    k.render(2.5f);
    // This call bypasses the sketch, so the seal's place at -14 units is converted by hand. At
    // 96x128 a unit is one pixel and the centre is 64 - 14 = 50. Move it together with the disc
    // above.
    c.fill(regular({w * 0.5f, h * 0.5f - 14 * w / 96.0f}, 4, w * 0.05f, 45), hex(0xb01820));
}

void drawDifficulty(Canvas& c, int level) {
    // level indexes this table unchecked, so it must lie between 0 and kDifficultyCount - 1, as
    // the loop in addUiArt ensures.
    constexpr Color kLevels[kDifficultyCount] = {hex(0x34b85a), hex(0xe0b020), hex(0xe06a20), hex(0xc81e3a)};
    float w = float(c.width()), h = float(c.height());
    Shape badge = roundRect({w * 0.5f, h * 0.5f}, {w * 0.5f - 3, h * 0.5f - 3}, h * 0.3f);
    c.outline(badge, 2.0f, kUiInk);
    c.bevel(badge, kLevels[level], 7, 0.6f);
    for (int i = 0; i < kDifficultyCount; ++i) {
        // 1.5 is the middle of the indices 0 to 3, so the row is centred for four stars only. At
        // 192x64 the step is 39.68 and the stars stand at x 36.48, 76.16, 115.84 and 155.52.
        Vec2 p{w * 0.5f + (i - 1.5f) * h * 0.62f, h * 0.5f};
        Shape st = star(p, 5, h * 0.28f, h * 0.12f);
        // level counts from 0, so the lowest difficulty already lights one star.
        if (i <= level) {
            c.outline(st, 1.5f, withAlpha(kUiInk, 0.8f));
            c.fill(st, linear({0, p.y - h * 0.3f}, {0, p.y + h * 0.3f}, hex(0xfff6c0), hex(0xf0c030)));
        } else {
            c.fill(st, withAlpha(kUiInk, 0.3f));
        }
    }
}

// Eight dots round a ring; the lit one and the two behind it fade out like a tail.
void drawSpinner(Canvas& c, int frame) {
    Vec2 m = c.centre();
    float r = c.width() * 0.34f;
    for (int i = 0; i < kSpinnerFrames; ++i) {
        float a = eng::kPi * 2.0f * static_cast<float>(i) / static_cast<float>(kSpinnerFrames);
        // Sine for x and minus cosine for y put dot 0 at the top and let the index run clockwise.
        Vec2 p{m.x + std::sin(a) * r, m.y - std::cos(a) * r};
        // How many steps dot i trails the lit one. The count is added first because % keeps a
        // negative sign in C++: frame 0 and dot 7 give (0 - 7 + 8) % 8 = 1 with eight dots,
        // directly behind.
        int behind = (frame - i + kSpinnerFrames) % kSpinnerFrames;
        // Gives 1, 0.7 and 0.4 along the tail and 0.15 for the rest; the value drives the dot's
        // size, its tint and its opacity.
        float light = behind < 3 ? 1.0f - 0.3f * static_cast<float>(behind) : 0.15f;
        Shape dot = circle(p, c.width() * (0.07f + 0.03f * light));
        c.outline(dot, 1.5f, withAlpha(kUiInk, 0.6f));
        c.fill(dot, withAlpha(lighten(hex(0x60c8ff), light * 0.6f), 0.35f + 0.65f * light));
    }
}

}  // namespace

// Appends the definitions to out and leaves what is there in place. Nothing is drawn here: an
// entry holds a name, a canvas size and a callback, and the drawers take their proportions from
// the canvas they are given.
void addUiArt(SpriteDefs& out) {
    auto add = [&](std::string_view name, int w, int h, std::function<void(Canvas&)> draw) {
        out.push_back({std::string(name), w, h, {0.5f, 0.5f}, 100.0f, std::move(draw)});
    };
    add(kButton, 240, 84, [](Canvas& c) { drawButton(c, kBlue, false, 22); });
    add(kButtonPressed, 240, 84, [](Canvas& c) { drawButton(c, kBlue, true, 22); });
    add(kButtonGreen, 240, 84, [](Canvas& c) { drawButton(c, kGreen, false, 22); });
    add(kButtonGreenPressed, 240, 84, [](Canvas& c) { drawButton(c, kGreen, true, 22); });
    add(kButtonRound, 96, 96, [](Canvas& c) { drawButton(c, kBlue, false, 44); });
    add(kButtonRoundPressed, 96, 96, [](Canvas& c) { drawButton(c, kBlue, true, 44); });
    add(kPanel, 360, 480, [](Canvas& c) { drawPanel(c, hex(0x1c2c50), 0.92f); });
    add(kPanelDark, 360, 240, [](Canvas& c) { drawPanel(c, hex(0x10141e), 0.85f); });
    add(kMpBarFrame, 320, 40, [](Canvas& c) { drawMpFrame(c); });
    add(kMpBarFill, 304, 24, [](Canvas& c) { drawMpFill(c); });
    add(kMpBarGlow, 64, 64, [](Canvas& c) { drawSoftLight(c, hex(0x60e0ff)); });
    add(kGemIcon, 48, 48, [](Canvas& c) { drawGem(c, c.centre(), 18, hex(0x3a80ff)); });
    add(kBombIcon, 48, 48, [](Canvas& c) { drawBombGlyph(c, c.centre(), 20); });
    add(kPauseIcon, 64, 64, [](Canvas& c) { drawPause(c, false); });
    add(kPlayIcon, 64, 64, [](Canvas& c) { drawPause(c, true); });
    add(kCloseIcon, 64, 64, [](Canvas& c) { drawClose(c); });
    add(kLockIcon, 64, 64, [](Canvas& c) { drawLock(c); });
    add(kSoundOnIcon, 64, 64, [](Canvas& c) { drawSound(c, true); });
    add(kSoundOffIcon, 64, 64, [](Canvas& c) { drawSound(c, false); });
    add(kRestartIcon, 64, 64, [](Canvas& c) { drawRestart(c); });
    add(kReturnIcon, 64, 64, [](Canvas& c) { drawReturn(c); });
    add(kOptionsIcon, 64, 64, [](Canvas& c) { drawOptions(c); });
    add(kStickBase, 192, 192, [](Canvas& c) { drawStickBase(c); });
    add(kStickKnob, 96, 96, [](Canvas& c) { drawStickKnob(c); });
    add(kArrowLeft, 64, 64, [](Canvas& c) { drawArrow(c, false); });
    add(kArrowRight, 64, 64, [](Canvas& c) { drawArrow(c, true); });
    add(kMedalGold, 128, 128, [](Canvas& c) { drawMedal(c, hex(0xf0c030), false); });
    add(kMedalSilver, 128, 128, [](Canvas& c) { drawMedal(c, hex(0xc8d0dc), false); });
    add(kMedalBronze, 128, 128, [](Canvas& c) { drawMedal(c, hex(0xc07a40), false); });
    // The grey is only a filler argument, as the empty medal uses its own fixed colours.
    add(kMedalNone, 128, 128, [](Canvas& c) { drawMedal(c, hex(0x808080), true); });
    add(kWaveBanner, 512, 96, [](Canvas& c) { drawWaveBanner(c); });
    add(kLogo, 384, 256, [](Canvas& c) { drawLogo(c); });
    add(kLogoGlow, 256, 64, [](Canvas& c) { drawGlowStreak(c); });
    add(kGift, 160, 160, [](Canvas& c) { drawGift(c); });
    add(kRedEnvelope, 96, 128, [](Canvas& c) { drawRedEnvelope(c); });
    // The callback captures i by value because it is kept in out after the loop variable is gone;
    // the two loops below do the same.
    for (int i = 0; i < kControlModeCount; ++i)
        out.push_back({controlModeIcon(i), 64, 64, {0.5f, 0.5f}, 100.0f, [i](Canvas& c) { drawControlMode(c, i); }});
    for (int i = 0; i < kDifficultyCount; ++i)
        out.push_back({difficultySprite(i), 192, 64, {0.5f, 0.5f}, 100.0f, [i](Canvas& c) { drawDifficulty(c, i); }});
    for (int f = 0; f < kSpinnerFrames; ++f)
        out.push_back({spinnerSprite(f), 96, 96, {0.5f, 0.5f}, 100.0f, [f](Canvas& c) { drawSpinner(c, f); }});
}

}  // namespace content::art

// Pick-ups (by item style) and the special-weapon icons of the battle's display. Pick-ups float
// in a soft glow so they stand out from shots and bullets; weapon pick-ups carry the same
// pictogram as the icon that the display then shows.
#include <cmath>

#include "content/art/Glyphs.h"
#include "content/art/SpriteDef.h"

namespace content::art {

namespace {

constexpr Color kWhite{1, 1, 1, 1};

// Must be called before the picture itself, which is then painted over it. The circle's 0.3 and
// the glow's 0.2 of the width add up to half the width, the distance from the centre to the canvas
// edge.
void pickupGlow(Canvas& c, Color col) {
    Vec2 m = c.centre();
    c.glow(circle(m, c.width() * 0.3f), c.width() * 0.2f, withAlpha(col, 0.45f));
}

// A hexagonal capsule that holds a pictogram.
void hexCapsule(Canvas& c, Color body) {
    Vec2 m = c.centre();
    float r = c.width() * 0.4f;
    // The rim stroke below uses the same 30 degree turn, which keeps its sides parallel to these.
    Shape hex6 = regular(m, 6, r, 30);
    c.outline(hex6, 2.0f, hex(0x0c1018));
    c.bevel(hex6, body, r * 0.35f, 0.65f);
    c.stroke(regular(m, 6, r * 0.8f, 30), 1.5f, withAlpha(lighten(body, 0.55f), 0.8f));
}

void drawPowerUp(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.36f;
    pickupGlow(c, hex(0xff8a20));
    drawBadge(c, m, r, hex(0xe8601a));
    for (int i = 0; i < 2; ++i) {
        // The two chevrons are centred at -0.05 r and +0.37 r, so the pair is stacked with the
        // second one lower.
        float y = m.y - r * 0.05f + i * r * 0.42f;
        Shape chevron = polygon({{m.x, y - r * 0.5f}, {m.x + r * 0.55f, y + r * 0.05f}, {m.x + r * 0.3f, y + r * 0.05f},
                                 {m.x, y - r * 0.22f}, {m.x - r * 0.3f, y + r * 0.05f}, {m.x - r * 0.55f, y + r * 0.05f}});
        c.outline(chevron, 1.0f, withAlpha(hex(0x501800), 0.8f));
        c.fill(chevron, linear({0, y - r * 0.5f}, {0, y}, kWhite, hex(0xffe060)));
    }
}

void drawGemPickup(Canvas& c, Color body) {
    pickupGlow(c, lighten(body, 0.2f));
    drawGem(c, c.centre(), c.width() * 0.36f, body);
}

void drawBombPickup(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.36f;
    pickupGlow(c, hex(0xff4030));
    drawBadge(c, m, r, hex(0xc8302a));
    drawBombGlyph(c, m + Vec2{-r * 0.05f, r * 0.05f}, r * 0.62f);
}

// Paints a colour wheel inside a hexagon, covers its middle with a dark plate so that only a
// rainbow rim stays bright, and puts a question mark on top.
void drawRandomPickup(Canvas& c) {
    Vec2 m = c.centre();
    float r = c.width() * 0.4f;
    pickupGlow(c, hex(0xffffff));
    Shape hex6 = regular(m, 6, r, 30);
    c.outline(hex6, 2.0f, hex(0x0c1018));
    c.fill(hex6, [m](Vec2 p, float) {
        // Turns the direction from the centre into 0..1, starting and ending at the left. A pixel
        // directly to the right has angle 0 and gets 0.5, which is 2.5 on the five-step wheel:
        // halfway between hues 2 and 3.
        float a = std::atan2(p.y - m.y, p.x - m.x) / (2 * eng::kPi) + 0.5f;
        // The first and last colours are equal so that the wheel closes without a seam at the
        // left.
        Color hues[] = {hex(0xff5050), hex(0xffd040), hex(0x50e070), hex(0x40b0ff), hex(0xc060ff), hex(0xff5050)};
        int i = int(a * 5.0f);
        // Exactly at the left a can be 1, which gives i = 5, and hues[i + 1] would then lie
        // outside the array. Held at 4, the mix factor becomes 1 and picks the last hue.
        i = i < 0 ? 0 : (i > 4 ? 4 : i);
        return mix(hues[i], hues[i + 1], a * 5.0f - float(i));
    });
    c.fill(regular(m, 6, r * 0.72f, 30), withAlpha(hex(0x202438), 0.85f));
    // The question mark.
    float q = r * 0.34f;
    Vec2 top = m + Vec2{0, -q * 0.55f};
    // The hook sweeps 230 degrees over the top and ends at 40 degrees. The stem starts at that
    // very point, and its radius of 0.21 q is half the hook's width of 0.42 q, so the two join
    // evenly. Changing the end angle means changing the stem's start as well.
    Shape mark = unite({arc(top, q, q * 0.42f, -190.0f, 40.0f),
                        capsule(top + Vec2{std::cos(40 * eng::kDeg2Rad) * q, std::sin(40 * eng::kDeg2Rad) * q},
                                m + Vec2{0, q * 0.75f}, q * 0.21f)});
    c.outline(mark, 1.0f, hex(0x0c1018));
    c.fill(mark, kWhite);
    c.fill(circle(m + Vec2{0, q * 1.45f}, q * 0.25f), kWhite);
}

void drawWeaponPickup(Canvas& c, int weapon) {
    Color col = weaponColour(weapon);
    pickupGlow(c, lighten(col, 0.3f));
    hexCapsule(c, col);
    Vec2 m = c.centre();
    float r = c.width() * 0.22f;
    // The pictogram gets a canvas of its own, so that outlineUnder works from the pictogram alone
    // and not from the glow and capsule already on c. It has the same size as c, so the same
    // centre fits both.
    Canvas glyph(c.width(), c.height());
    drawWeaponGlyph(glyph, weapon, m, r, kWhite);
    glyph.outlineUnder(1.2f, withAlpha(shade(col, 0.35f), 0.9f));
    c.draw(glyph);
}

void drawWeaponIcon(Canvas& c, int weapon) {
    Vec2 m = c.centre();
    float r = c.width() * 0.44f;
    Color col = weaponColour(weapon);
    // Slot 0 is drawn flat and grey, without a badge, and returns before the white pictogram. Its
    // glyph is the half-transparent dash of drawWeaponGlyph's default case.
    if (weapon == 0) {  // the empty slot
        c.fill(circle(m, r), withAlpha(hex(0x1a1e28), 0.7f));
        c.stroke(circle(m, r - 1.5f), 2.0f, withAlpha(hex(0x8a90a0), 0.8f));
        drawWeaponGlyph(c, 0, m, r * 0.55f, hex(0x8a90a0));
        return;
    }
    drawBadge(c, m, r, col);
    Canvas glyph(c.width(), c.height());
    drawWeaponGlyph(glyph, weapon, m, r * 0.58f, kWhite);
    glyph.outlineUnder(1.2f, withAlpha(shade(col, 0.35f), 0.9f));
    c.draw(glyph);
}

}  // namespace

// Registers the sprites without painting: each entry carries a function that draws on whatever
// canvas it is given.
void addItemArt(SpriteDefs& out) {
    auto add = [&](int style, int size, std::function<void(Canvas&)> draw) {
        out.push_back({itemSprite(style), size, size, {0.5f, 0.5f}, 100.0f, std::move(draw)});
    };
    add(0, 56, [](Canvas& c) { drawPowerUp(c); });
    add(1, 40, [](Canvas& c) { drawGemPickup(c, hex(0x30d060)); });
    add(2, 48, [](Canvas& c) { drawGemPickup(c, hex(0x3a80ff)); });
    add(3, 60, [](Canvas& c) { drawGemPickup(c, hex(0xb040e0)); });
    add(4, 56, [](Canvas& c) { drawBombPickup(c); });
    add(5, 56, [](Canvas& c) { drawRandomPickup(c); });
    // Weapon pick-ups follow the six fixed styles, so weapon 1 is style 6. Adding another fixed
    // style means shifting this offset. The weapon number is captured by value because the
    // function outlives the loop.
    for (int w = 1; w <= kSpecialWeaponCount; ++w)
        add(5 + w, 56, [w](Canvas& c) { drawWeaponPickup(c, w); });
    // Starts at 0, unlike the pick-ups, because the empty slot needs an icon too.
    for (int w = 0; w <= kSpecialWeaponCount; ++w)
        out.push_back({weaponIconSprite(w), 64, 64, {0.5f, 0.5f}, 100.0f, [w](Canvas& c) { drawWeaponIcon(c, w); }});
}

}  // namespace content::art

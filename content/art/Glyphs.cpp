/*
 * Paints small pictures onto a Canvas by stacking filled, bevelled and outlined shapes. Positions
 * and sizes are fractions of a radius, or sixths of the cap height for words, measured with y
 * pointing down, so a picture scales with that one number. Paint order matters: glow and outline
 * go down first, then the body, then facets and highlights that would otherwise be covered. Weapon
 * pictures are chosen by id, while words go through a table of pen strokes that are joined into a
 * single shape before painting. Nothing is kept between calls; the only lasting data are constant
 * tables.
 */
#include "content/art/Glyphs.h"

#include <array>
#include <cmath>
#include <vector>

namespace content::art {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGlyphInk = hex(0x0c1018);

// The point at distance r from c. Because y points down, angles run clockwise on screen: 0 is
// right, 90 is below and -90 is straight up.
Vec2 polar(Vec2 c, float r, float deg) {
    float a = deg * eng::kDeg2Rad;
    return {c.x + std::cos(a) * r, c.y + std::sin(a) * r};
}

// The tip is the topmost point and the hull hangs down from it for a length of s. The fins reach
// slightly lower, to 1.05 s, so a caller places the nose and must leave room below it.
void missile(Canvas& c, Vec2 tip, float s, Color ink) {
    auto P = [&](float x, float y) { return tip + Vec2{x * s, y * s}; };
    c.fill(polygon({P(0, 0), P(0.17f, 0.3f), P(0.17f, 1.0f), P(-0.17f, 1.0f), P(-0.17f, 0.3f)}), ink);
    c.fill(polygon({P(0.1f, 0.62f), P(0.36f, 1.05f), P(0.1f, 1.0f)}), ink);
    c.fill(polygon({P(-0.1f, 0.62f), P(-0.36f, 1.05f), P(-0.1f, 1.0f)}), ink);
}

}  // namespace

void drawGem(Canvas& c, Vec2 m, float r, Color body) {
    auto P = [&](float x, float y) { return Vec2{m.x + x * r, m.y + y * r}; };
    // The widest points sit at x = -r and +r, 0.22 r above the centre. The facets below reuse
    // these same corners, so moving one here means moving it there too.
    Shape gem = polygon({P(-0.55f, -0.7f), P(0.55f, -0.7f), P(1.0f, -0.22f), P(0, 0.95f), P(-1.0f, -0.22f)});
    c.glow(gem, r * 0.35f, withAlpha(lighten(body, 0.3f), 0.45f));
    c.outline(gem, std::max(1.0f, r * 0.07f), kGlyphInk);
    c.bevel(gem, body, r * 0.25f, 0.5f);
    // The flat top facet stops at the y = -0.22 line where the three lower facets begin. The two
    // small corner triangles beside it are left unpainted, so the bevelled body shows there.
    c.fill(polygon({P(-0.55f, -0.7f), P(0.55f, -0.7f), P(0.3f, -0.22f), P(-0.3f, -0.22f)}), lighten(body, 0.45f));
    // The lower facets share the bottom point and split the belt at x = -0.3 and 0.3. Left is
    // darkened, right is darkened more and the middle is lightened, which makes the light seem to
    // come from the upper left.
    c.fill(polygon({P(-1.0f, -0.22f), P(-0.3f, -0.22f), P(0, 0.95f)}), shade(body, 0.8f));
    c.fill(polygon({P(0.3f, -0.22f), P(1.0f, -0.22f), P(0, 0.95f)}), shade(body, 0.62f));
    c.fill(polygon({P(-0.3f, -0.22f), P(0.3f, -0.22f), P(0, 0.95f)}), lighten(body, 0.15f));
    Vec2 glint = P(-0.35f, -0.5f);
    c.fill(star(glint, 4, r * 0.32f, r * 0.07f), withAlpha(kWhite, 0.95f));
}

void drawBombGlyph(Canvas& c, Vec2 m, float r) {
    Shape ball = circle(m + Vec2{-r * 0.08f, r * 0.12f}, r * 0.72f);
    Shape cap = roundRect(m + Vec2{r * 0.38f, -r * 0.5f}, {r * 0.2f, r * 0.16f}, r * 0.05f);
    Shape fuse = capsule(m + Vec2{r * 0.45f, -r * 0.62f}, m + Vec2{r * 0.7f, -r * 0.85f}, r * 0.06f);
    // Ball, cap and fuse are united before outlining so that one line runs round the whole
    // silhouette, with none where the parts meet. The cap must have the same 40 degree turn here
    // as in its bevel below, or the line would not fit it.
    c.outline(unite({ball, turned(cap, m + Vec2{r * 0.38f, -r * 0.5f}, 40), fuse}), std::max(1.0f, r * 0.08f), kGlyphInk);
    c.fill(fuse, hex(0xc09060));
    c.bevel(turned(cap, m + Vec2{r * 0.38f, -r * 0.5f}, 40), hex(0x6a7080), r * 0.1f);
    c.bevel(ball, hex(0x3a3f4c), r * 0.4f, 0.8f);
    c.fill(ellipse(m + Vec2{-r * 0.3f, -r * 0.15f}, {r * 0.16f, r * 0.1f}), withAlpha(kWhite, 0.6f));
    // Just past the fuse's end at (0.7, -0.85), so the spark appears to burn at its tip.
    Vec2 spark = m + Vec2{r * 0.74f, -r * 0.9f};
    c.glow(circle(spark, r * 0.08f), r * 0.25f, withAlpha(hex(0xffb030), 0.9f));
    c.fill(star(spark, 5, r * 0.22f, r * 0.08f), hex(0xfff0a0));
}

Color weaponColour(int weapon) {
    constexpr std::array<Color, 14> kColours{hex(0x5a6070), hex(0xe04a3a), hex(0x3a8ae0), hex(0x9a50e0), hex(0x30b8c0),
                                             hex(0xe07a20), hex(0x50a040), hex(0xd03070), hex(0xd0a020), hex(0x4060d0),
                                             hex(0x20a080), hex(0x8a6040), hex(0x6040a0), hex(0xc02040)};
    // An id outside 0..13 gets entry 0, the grey, instead of reading past the table. A new weapon
    // needs a new colour, a larger array size and a higher limit here.
    return kColours[size_t(weapon >= 0 && weapon < 14 ? weapon : 0)];
}

void drawBadge(Canvas& c, Vec2 m, float r, Color body) {
    Shape disc = circle(m, r);
    // Line widths shrink with r but stop at one pixel, so a small badge keeps a visible edge.
    c.outline(disc, std::max(1.0f, r * 0.06f), kGlyphInk);
    c.bevel(disc, body, r * 0.35f, 0.6f);
    c.stroke(circle(m, r * 0.84f), std::max(1.0f, r * 0.05f), withAlpha(lighten(body, 0.5f), 0.7f));
}

// The pictograms, by weapon id: 1 missile swarm, 2 twin cannons, 3 charged beam, 4 orbiting
// shield, 5 homing shots, 6 energy wall, 7 nova blast, 8 spread shot, 9 chain lightning,
// 10 blade ring, 11 mines, 12 cyclone, 13 the two-form ship's own weapon.
void drawWeaponGlyph(Canvas& c, int weapon, Vec2 m, float r, Color ink) {
    float s = r;
    switch (weapon) {
        case 1:
            // The middle missile leads: its tip is at -0.55 s, while the outer two, half an s to
            // either side, start at -0.35 s.
            for (int i = -1; i <= 1; ++i) missile(c, m + Vec2{i * s * 0.5f, -s * (0.55f - std::abs(i) * 0.2f)}, s * 0.7f, ink);
            break;
        case 2:
            for (float x : {-0.35f, 0.35f}) {
                c.fill(roundRect(m + Vec2{x * s, s * 0.25f}, {s * 0.12f, s * 0.45f}, s * 0.05f), ink);
                c.fill(circle(m + Vec2{x * s, -s * 0.45f}, s * 0.12f), ink);
                c.fill(circle(m + Vec2{x * s, -s * 0.8f}, s * 0.08f), ink);
            }
            break;
        case 3:
            c.fill(roundRect(m + Vec2{0, -s * 0.2f}, {s * 0.2f, s * 0.72f}, s * 0.1f), ink);
            for (float x : {-0.45f, 0.45f})
                c.fill(capsule(m + Vec2{x * s, -s * 0.75f}, m + Vec2{x * s, s * 0.3f}, s * 0.06f), withAlpha(ink, 0.7f));
            c.fill(roundRect(m + Vec2{0, s * 0.68f}, {s * 0.6f, s * 0.16f}, s * 0.08f), ink);
            break;
        case 4:
            c.stroke(circle(m, s * 0.7f), s * 0.12f, ink);
            c.fill(circle(m, s * 0.28f), ink);
            // Three dots 120 degrees apart, centred on the ring's own radius so that they sit on
            // its line.
            for (float a : {-60.0f, 60.0f, 180.0f}) c.fill(circle(polar(m, s * 0.7f, a), s * 0.16f), ink);
            break;
        case 5:
            c.stroke(circle(m, s * 0.55f), s * 0.13f, ink);
            // The four ticks run from 0.62 s to 0.92 s. With the rounded end of 0.07 s they reach
            // 0.99 s, just inside the circle of radius r.
            for (float a : {0.0f, 90.0f, 180.0f, 270.0f})
                c.fill(capsule(polar(m, s * 0.62f, a), polar(m, s * 0.92f, a), s * 0.07f), ink);
            c.fill(circle(m, s * 0.16f), ink);
            break;
        case 6:
            c.fill(roundRect(m + Vec2{0, -s * 0.1f}, {s * 0.8f, s * 0.16f}, s * 0.08f), ink);
            for (int i = -2; i <= 2; ++i)
                c.fill(capsule(m + Vec2{i * s * 0.32f, s * 0.2f}, m + Vec2{i * s * 0.32f, s * 0.6f}, s * 0.06f), ink);
            break;
        case 7:
            c.fill(star(m, 8, s * 0.9f, s * 0.38f), ink);
            break;
        case 8:
            // The fan is centred on the muzzle dot at 0.55 s below the middle, not on m. The
            // angles go from -130 to -50 degrees in steps of 20, and the middle shot lands at 0.55
            // - 1.05 = -0.5 s.
            for (int i = -2; i <= 2; ++i) c.fill(circle(polar(m + Vec2{0, s * 0.55f}, s * 1.05f, -90.0f + i * 20.0f), s * 0.13f), ink);
            c.fill(circle(m + Vec2{0, s * 0.55f}, s * 0.2f), ink);
            break;
        case 9:
            c.fill(polygon({m + Vec2{s * 0.15f, -s * 0.9f}, m + Vec2{-s * 0.45f, s * 0.1f}, m + Vec2{-s * 0.02f, s * 0.1f},
                            m + Vec2{-s * 0.2f, s * 0.9f}, m + Vec2{s * 0.45f, -s * 0.15f}, m + Vec2{s * 0.02f, -s * 0.15f}}),
                   ink);
            break;
        case 10:
            c.fill(star(m, 3, s * 0.9f, s * 0.25f, 15), ink);
            c.fill(circle(m, s * 0.12f), withAlpha(kGlyphInk, 0.6f));
            break;
        case 11:
            for (float a : {-90.0f, 30.0f, 150.0f}) {
                Vec2 p = polar(m, s * 0.48f, a);
                c.fill(star(p, 6, s * 0.36f, s * 0.2f), ink);
            }
            break;
        case 12:
            for (int i = 0; i < 3; ++i) {
                // The radii are 0.85, 0.6 and 0.35 of s. Each arc spans 230 degrees and starts 120
                // degrees after the one outside it, so the gaps are staggered into a swirl.
                float rr = s * (0.85f - i * 0.25f);
                c.fill(arc(m, rr, s * 0.12f, i * 120.0f, i * 120.0f + 230.0f), ink);
            }
            c.fill(circle(m, s * 0.1f), ink);
            break;
        case 13:
            c.fill(polygon({m + Vec2{0, -s * 0.9f}, m + Vec2{s * 0.7f, -s * 0.1f}, m + Vec2{s * 0.4f, -s * 0.1f},
                            m + Vec2{s * 0.4f, s * 0.2f}, m + Vec2{-s * 0.4f, s * 0.2f}, m + Vec2{-s * 0.4f, -s * 0.1f},
                            m + Vec2{-s * 0.7f, -s * 0.1f}}),
                   ink);
            c.fill(roundRect(m + Vec2{0, s * 0.6f}, {s * 0.5f, s * 0.14f}, s * 0.06f), ink);
            break;
        default:
            c.fill(roundRect(m, {s * 0.45f, s * 0.1f}, s * 0.05f), withAlpha(ink, 0.5f));  // no weapon
            break;
    }
}

namespace {

// Block capitals on a grid 4 wide and 6 high (y down): each glyph is a few polylines, each
// written as its points' digit pairs "xy". One point alone is a dot.
struct Glyph {
    // Capitals, digits and a few signs only; lower case is folded before the lookup.
    char ch;
    // Polylines are separated by one space. In 'A', "062046" runs (0,6), (2,0), (4,6) and "1434"
    // is the crossbar from (1,4) to (3,4). Coordinates must be single digits, since the reader
    // takes exactly two characters per point.
    std::string_view strokes;
};

constexpr Glyph kGlyphs[] = {
    {'A', "062046 1434"}, {'B', "06003041423303 3344453606"}, {'C', "4130100105163645"},
    {'D', "00204244260600"}, {'E', "40000646 0333"}, {'F', "400006 0333"}, {'G', "41301001051636454323"},
    {'H', "0006 4046 0343"}, {'I', "2026 1030 1636"}, {'J', "204045361605"}, {'K', "0006 4004 1346"},
    {'L', "000646"}, {'M', "0600234046"}, {'N', "06004640"}, {'O', "103041453616050110"},
    {'P', "06003041423303"}, {'Q', "103041453616050110 2446"}, {'R', "06003041423303 2346"},
    {'S', "413010010213334445361605"}, {'T', "0040 2026"}, {'U', "000516364540"}, {'V', "002640"},
    {'W', "0016223640"}, {'X', "0046 4006"}, {'Y', "002340 2326"}, {'Z', "00400646"},
    {'0', "103041453616050110 4105"}, {'1', "1120 2026 1636"}, {'2', "01103041420646"},
    {'3', "01103041423313 334445361605"}, {'4', "36300444"}, {'5', "4000033344453606"},
    {'6', "30100105163645443303"}, {'7', "004016"}, {'8', "103041423313020110 3344453616050413"},
    {'9', "43130201103041453616"}, {'!', "2024 26"}, {'+', "2125 0343"}, {'-', "0343"},
};

// A linear search is enough for so short a table. An unlisted character, the space included,
// yields an empty view, which draws nothing.
std::string_view strokesOf(char ch) {
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch) return g.strokes;
    return {};
}

}  // namespace

void drawWord(Canvas& c, std::string_view word, Vec2 centre, float height, Color fill, Color edge) {
    float unit = height / 6.0f;
    // Four units of letter plus a gap of 1.6. The pen is 0.6 units thick to each side, so 0.4
    // units remain clear between neighbouring full-width letters.
    float advance = 5.6f * unit;
    // The last letter has no gap after it, so one gap is taken off: three letters take 3 * 5.6 -
    // 1.6 = 15.2 units. Without this the word would sit left of its centre.
    float total = advance * float(word.size()) - 1.6f * unit;
    Vec2 origin{centre.x - total * 0.5f, centre.y - height * 0.5f};
    std::vector<Shape> strokes;
    for (size_t i = 0; i < word.size(); ++i) {
        std::string_view g = strokesOf(word[i]);
        Vec2 letter{origin.x + float(i) * advance, origin.y};
        // k must be the index of a point's x digit; the y digit is read from k + 1.
        auto point = [&](size_t k) { return letter + Vec2{float(g[k] - '0'), float(g[k + 1] - '0')} * unit; };
        for (size_t k = 0; k + 1 < g.size();) {
            size_t end = g.find(' ', k);
            if (end == std::string_view::npos) end = g.size();
            // A lone point has no segment to draw, so it becomes a round dot, like the "26" of
            // '!'.
            if (end - k == 2) strokes.push_back(circle(point(k), unit * 0.6f));
            // Each segment needs four characters before end. For "062046" q takes 0 and 2, giving
            // two capsules that share (2,0), and their round ends close the corner.
            for (size_t q = k; q + 3 < end; q += 2) strokes.push_back(capsule(point(q), point(q + 2), unit * 0.6f));
            k = end + 1;
        }
    }
    // An empty word, or one made only of unlisted characters, leaves nothing to unite or paint.
    if (strokes.empty()) return;
    // One shape for the whole word keeps the edge colour from cutting across places where strokes
    // cross.
    Shape text = unite(strokes);
    c.outline(text, std::max(1.0f, unit * 0.5f), edge);
    c.fill(text, linear({0, origin.y}, {0, origin.y + height}, lighten(fill, 0.4f), fill));
}

}  // namespace content::art

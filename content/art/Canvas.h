#pragma once
// The drawing surface of the generated art. Pixels are kept as premultiplied floats while the
// layers go down and are turned into straight-alpha bytes once, at the end, so that many
// translucent layers (glows, shading) do not band.
#include <cstdint>
#include <functional>
#include <vector>

#include "content/art/Shape.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace content::art {

using eng::Color;

// 0xRRGGBB.
constexpr Color hex(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}
constexpr Color mix(Color a, Color b, float t) { return Color::lerp(a, b, t); }
constexpr Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// Multiplies the colour (not the alpha): below 1 darker, above 1 brighter.
constexpr Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
constexpr Color lighten(Color c, float t) { return mix(c, Color{1, 1, 1, c.a}, t); }

// A paint gives the colour at a point; it also sees the signed distance to the shape's edge.
using Paint = std::function<Color(Vec2 p, float d)>;

Paint solid(Color c);
Paint linear(Vec2 from, Vec2 to, Color a, Color b);
Paint radial(Vec2 centre, float radius, Color inner, Color outer);
// Colour by depth inside the shape: `edge` at the outline, `core` from `depth` pixels in.
Paint depthPaint(Color edge, Color core, float depth);

// Under puts the colour behind what is already there (a halo drawn after its body).
enum class Blend { Over, Add, Under };

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 centre() const { return {width_ * 0.5f, height_ * 0.5f}; }

    // Coverage 0..1 of a straight-alpha colour at one pixel.
    void blend(int x, int y, Color c, float coverage, Blend mode = Blend::Over);

    void fill(const Shape& s, Color c, Blend mode = Blend::Over);
    void fill(const Shape& s, const Paint& paint, Blend mode = Blend::Over);
    // A band of the given width centred on the outline.
    void stroke(const Shape& s, float width, Color c, Blend mode = Blend::Over);
    // A solid border of the given width around the outside of the shape.
    void outline(const Shape& s, float width, Color c);
    // Lit from the top-left: the rim facing the light brightens, the far rim darkens, and the
    // colour deepens towards the edge. `depth` is how far in from the edge the bevel reaches.
    void bevel(const Shape& s, Color base, float depth, float strength = 0.55f);
    // A bevelled plate with a thin seam of `seamColour` round it, in one pass.
    void plate(const Shape& s, Color base, float depth, float seamWidth, Color seamColour);
    // A soft halo that fades out over `radius` pixels beyond the outline (and fills the inside).
    void glow(const Shape& s, float radius, Color c, Blend mode = Blend::Add);
    // A border of the given width around everything drawn so far, put underneath it: the
    // silhouette outline of a whole picture for the cost of one pass.
    void outlineUnder(float width, Color c);
    // Puts another canvas of the same size over this one.
    void draw(const Canvas& above);
    // Calls fn for every pixel centre inside the box, with the straight colour it returns.
    void paintArea(Box box, const std::function<Color(Vec2)>& fn, Blend mode = Blend::Over);


    eng::Image toImage() const;

private:
    template <class F>
    void forEach(Box box, float margin, F&& f);
    template <class F>
    void scan(const Shape& s, float outside, float deep, bool drawDeep, F&& f);

    int width_;
    int height_;
    std::vector<Color> px_;  // premultiplied
};

}  // namespace content::art

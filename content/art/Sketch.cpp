/*
 * Turns designs written in their own units into canvas pixels, collects them as layers and paints
 * them in one pass. The shape builders convert points and sizes through at() and len(); the layer
 * methods take such finished pixel shapes and store them in call order. Nothing reaches the canvas
 * until render(), which draws body layers, outline, halos and lights in that order. A sketch that
 * is never rendered leaves the canvas as it was.
 */
#include "content/art/Sketch.h"

#include <algorithm>

namespace content::art {

// The points become pixels before the mirroring because the axis, origin_.x, is in pixels too.
Shape Sketch::mirror(std::vector<Vec2> right) const {
    for (Vec2& p : right) p = at(p.x, p.y);
    return mirroredPolygon(right, origin_.x);
}

Shape Sketch::poly(std::vector<Vec2> pts) const {
    for (Vec2& p : pts) p = at(p.x, p.y);
    return polygon(std::move(pts));
}

Shape Sketch::oval(float x, float y, float rx, float ry) const { return ellipse(at(x, y), {len(rx), len(ry)}); }
Shape Sketch::disc(float x, float y, float r) const { return circle(at(x, y), len(r)); }

Shape Sketch::rod(float x0, float y0, float r0, float x1, float y1, float r1) const {
    return taper(at(x0, y0), len(r0), at(x1, y1), len(r1));
}

Shape Sketch::box(float x, float y, float hw, float hh, float round) const {
    return roundRect(at(x, y), {len(hw), len(hh)}, len(round));
}

// The bevel is capped in pixels: on a large picture a deep bevel costs much and adds nothing.
void Sketch::plate(Shape s, Color base, float depth) {
    // Depth is given in design units: 6 at a scale of 2 makes 12 pixels, while 10 would make 20
    // and is cut to 16.
    layers_.push_back({Kind::Plate, std::move(s), base, std::min(len(depth), 16.0f)});
}
void Sketch::flat(Shape s, Color c) { layers_.push_back({Kind::Flat, std::move(s), c, 0}); }
void Sketch::glass(Shape s, Color tint) { layers_.push_back({Kind::Glass, std::move(s), tint, 0}); }
// Unlike a plate's depth, the width is taken as pixels and does not grow with the unit.
void Sketch::seam(Shape s, Color c, float width) { layers_.push_back({Kind::Seam, std::move(s), c, width}); }
void Sketch::light(float x, float y, float r, Color c) { layers_.push_back({Kind::Light, disc(x, y, r), c, len(r)}); }
// The radius is in pixels, so callers with a design-space radius pass it through len() first.
void Sketch::halo(Shape s, float radius, Color c) { halos_.push_back({Kind::Light, std::move(s), c, radius}); }

// The layer lists are not cleared, so a second call would paint the whole sketch again over the
// first.
void Sketch::render(float ink) {
    // The machine is outlined as a whole before the halos go in behind it and the lights on
    // top: they are light, not body, so the outline never runs round them.
    for (const Layer& l : layers_)
        if (l.kind != Kind::Light) drawLayer(canvas_, l);
    canvas_.outlineUnder(ink, kInk);
    for (const Layer& h : halos_) canvas_.glow(h.shape, h.value, h.colour, Blend::Under);
    for (const Layer& l : layers_)
        if (l.kind == Kind::Light) drawLayer(canvas_, l);
}

void Sketch::drawLayer(Canvas& c, const Layer& l) {
    switch (l.kind) {
        case Kind::Plate:
            c.plate(l.shape, l.colour, l.value, 1.0f, withAlpha(kInk, 0.75f));
            break;
        case Kind::Flat:
            c.fill(l.shape, l.colour);
            break;
        case Kind::Glass: {
            c.outline(l.shape, 1.0f, withAlpha(kInk, 0.8f));
            Box b = l.shape.box;
            Color top = lighten(l.colour, 0.45f), bottom = shade(l.colour, 0.45f);
            c.fill(l.shape, linear({b.x0, b.y0}, {b.x1, b.y1}, top, bottom));
            // A glint in the upper-left part of the glass.
            Vec2 g{b.x0 + (b.x1 - b.x0) * 0.36f, b.y0 + (b.y1 - b.y0) * 0.3f};
            float r = std::min(b.x1 - b.x0, b.y1 - b.y0) * 0.2f;
            // Clipping to the glass keeps the tall glint from spilling over a narrow or curved
            // pane.
            c.fill(intersect(l.shape, ellipse(g, {r, r * 1.6f})), Color{1, 1, 1, 0.55f});
            break;
        }
        case Kind::Seam:
            c.stroke(l.shape, l.value, l.colour);
            break;
        case Kind::Light: {
            Vec2 m{(l.shape.box.x0 + l.shape.box.x1) * 0.5f, (l.shape.box.y0 + l.shape.box.y1) * 0.5f};
            c.glow(l.shape, l.value * 2.2f, withAlpha(l.colour, 0.55f));
            c.fill(l.shape, radial(m, l.value, lighten(l.colour, 0.8f), l.colour));
            break;
        }
    }
}

}  // namespace content::art

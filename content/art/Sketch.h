#pragma once
// A layered drawing of a machine (ship, enemy, boss): bevelled plates with a shared dark
// outline, glass, panel lines and glowing lights. Parts are collected first and drawn in one go,
// so the outline runs around the whole silhouette and every plate gets a thin seam.
#include <vector>

#include "content/art/Canvas.h"

namespace content::art {

constexpr Color kInk = hex(0x0c1018);

class Sketch {
public:
    // Coordinates given to the builder functions are relative to `origin` and multiplied by
    // `unit`, so a design is written once in its own units and drawn at any size.
    // With flipY the design is drawn upside down (enemies are designed nose up and fly nose down);
    // the light still falls from the top-left of the picture.
    Sketch(Canvas& canvas, Vec2 origin, float unit = 1.0f, bool flipY = false)
        : canvas_(canvas), origin_(origin), unit_(unit), unitY_(flipY ? -unit : unit) {}

    Vec2 at(float x, float y) const { return {origin_.x + x * unit_, origin_.y + y * unitY_}; }
    float len(float v) const { return v * unit_; }

    // Design-space shapes.
    Shape mirror(std::vector<Vec2> rightHalf) const;  // right half, top of the axis to the bottom
    Shape poly(std::vector<Vec2> pts) const;
    Shape oval(float x, float y, float rx, float ry) const;
    Shape disc(float x, float y, float r) const;
    Shape rod(float x0, float y0, float r0, float x1, float y1, float r1) const;
    Shape box(float x, float y, float hw, float hh, float round = 0.0f) const;
    // The shape and its mirror image about the vertical axis through the origin.
    Shape both(Shape s) const { return symmetric(std::move(s), origin_.x); }

    void plate(Shape s, Color base, float depth = 6.0f);
    void flat(Shape s, Color c);
    void glass(Shape s, Color tint);
    void seam(Shape s, Color c, float width = 1.0f);
    void light(float x, float y, float r, Color c);
    void halo(Shape s, float radius, Color c);  // drawn under everything

    void render(float ink = 2.0f);

private:
    enum class Kind { Plate, Flat, Glass, Seam, Light };
    struct Layer {
        Kind kind;
        Shape shape;
        Color colour;
        float value;
    };

    static void drawLayer(Canvas& c, const Layer& l);

    Canvas& canvas_;
    Vec2 origin_;
    float unit_;
    float unitY_;
    std::vector<Layer> layers_;
    std::vector<Layer> halos_;
};

}  // namespace content::art

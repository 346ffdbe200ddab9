#pragma once
// Shapes for the generated art, given by their signed distance in pixels (negative inside), so
// that every edge is anti-aliased by the same rule and shapes combine by min and max.
// Coordinates are pixels of the picture: x to the right, y downward, (0, 0) the top-left corner.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace content::art {

using eng::Vec2;

// Pixel bounds of a shape's inside (x0 <= x < x1, y0 <= y < y1, as floats).
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

struct Shape {
    std::function<float(Vec2)> distance;
    Box box;
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii);
Shape ring(Vec2 centre, float radius, float thickness);
// An axis-aligned rectangle with rounded corners, from its centre and half size.
Shape roundRect(Vec2 centre, Vec2 halfSize, float cornerRadius);
// A stroke of width 2 r from a to b with round ends.
Shape capsule(Vec2 a, Vec2 b, float r);
// A capsule whose end radii differ: round at both ends, straight sides between.
Shape taper(Vec2 a, float ra, Vec2 b, float rb);
// Any simple polygon (either winding).
Shape polygon(std::vector<Vec2> points);
// A polygon from the outline of its right half, listed from the top of the axis down to the
// bottom: the left half is the mirror image about x = axis.
Shape mirroredPolygon(const std::vector<Vec2>& rightHalf, float axis);
Shape star(Vec2 centre, int points, float outer, float inner, float turnDeg = 0.0f);
Shape regular(Vec2 centre, int sides, float radius, float turnDeg = 0.0f);
// A ring sector: the band between radius r - w/2 and r + w/2, from angle a0 to a1 (degrees,
// 0 to the right, growing clockwise on screen since y points down).
Shape arc(Vec2 centre, float r, float w, float a0Deg, float a1Deg);

Shape unite(Shape a, Shape b);
Shape unite(std::vector<Shape> shapes);
Shape subtract(Shape a, Shape cut);
Shape intersect(Shape a, Shape b);
// Grows (positive) or shrinks (negative) a shape by a number of pixels.
Shape offset(Shape s, float by);
Shape moved(Shape s, Vec2 by);
Shape turned(Shape s, Vec2 pivot, float deg);
// The shape together with its mirror image about x = axis.
Shape symmetric(Shape s, float axis);

}  // namespace content::art

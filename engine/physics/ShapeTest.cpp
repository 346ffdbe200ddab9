/*
 * Picks the cheapest Box2D test for two placed shapes by their types; a shape that is not a circle
 * is taken for a polygon, so edge and chain shapes must not come here.
 */
#include "engine/physics/ShapeTest.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace eng {

bool shapesTouch(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    const bool circleA = a.GetType() == b2Shape::e_circle;
    const bool circleB = b.GetType() == b2Shape::e_circle;
    b2Manifold m;
    if (circleA && circleB) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(&a), xa, static_cast<const b2CircleShape*>(&b), xb);
        return m.pointCount > 0;
    }
    if (circleA || circleB) {
        const b2Shape& box = circleA ? b : a;
        const b2Shape& circle = circleA ? a : b;
        // Box2D takes the polygon first, so each transform is swapped along with its shape.
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&box), circleA ? xb : xa,
                                  static_cast<const b2CircleShape*>(&circle), circleA ? xa : xb);
        return m.pointCount > 0;
    }
    return b2TestOverlap(&a, 0, &b, 0, xa, xb);
}

}  // namespace eng

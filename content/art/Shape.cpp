/*
 * Builds each shape as a closure from a point to a signed distance, paired with a box derived from
 * the same numbers. Stars, regular and mirrored outlines are only point lists handed to polygon.
 * The combining functions take shapes by value, move their closures into a new one and work out
 * its box, so a shape owns what it needs and nested shapes are evaluated inside out for each point
 * asked about. Transforms never touch the stored geometry: they change the query point instead.
 */
#include "content/art/Shape.h"

#include <algorithm>
#include <cmath>

namespace content::art {

namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The start values are inside out, so the first point sets all four sides. An empty list returns
// them as they are, with x0 greater than x1.
Box boxOf(const std::vector<Vec2>& pts) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

Box join(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Boxes that do not overlap give x0 > x1 or y0 > y1 here, which means an empty area.
Box meet(Box a, Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// c and s are the cosine and sine of the angle. With c = 0, s = 1 the offset (1, 0) becomes (0,
// 1), clockwise on screen; passing -s undoes the turn.
Vec2 turnPoint(Vec2 p, Vec2 pivot, float c, float s) {
    Vec2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

}  // namespace

Shape circle(Vec2 c, float r) {
    return {[c, r](Vec2 p) { return (p - c).length() - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(Vec2 c, Vec2 r) {
    if (std::fabs(r.x - r.y) < 1e-3f) return circle(c, r.x);
    // A close approximation of the true distance, good enough for a one-pixel edge.
    return {[c, r](Vec2 p) {
                Vec2 q = p - c;
                float k0 = Vec2{q.x / r.x, q.y / r.y}.length();
                float k1 = Vec2{q.x / (r.x * r.x), q.y / (r.y * r.y)}.length();
                // At the centre k1 falls to zero and the division below would fail; the nearest
                // edge there is the smaller radius away. Elsewhere, radii (4, 2) and q = (8, 0)
                // give k0 = 2, k1 = 0.5 and a distance of 4.
                if (k1 < 1e-6f) return -std::min(r.x, r.y);
                return k0 * (k0 - 1.0f) / k1;
            },
            {c.x - r.x, c.y - r.y, c.x + r.x, c.y + r.y}};
}

Shape ring(Vec2 c, float r, float w) {
    float h = w * 0.5f;
    return {[c, r, h](Vec2 p) { return std::fabs((p - c).length() - r) - h; },
            {c.x - r - h, c.y - r - h, c.x + r + h, c.y + r + h}};
}

Shape roundRect(Vec2 c, Vec2 half, float rad) {
    // A corner radius above either half size would turn the inner rectangle inside out, so half
    // (10, 5) with radius 8 uses 5.
    rad = std::min({rad, half.x, half.y});
    return {[c, half, rad](Vec2 p) {
                float qx = std::fabs(p.x - c.x) - half.x + rad;
                float qy = std::fabs(p.y - c.y) - half.y + rad;
                float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.length();
                // The first term measures past the inner rectangle, the second is negative within
                // it. For half (10, 5) and radius 2 the centre has qx = -8, qy = -3 and gets 0 - 3
                // - 2 = -5.
                return outside + std::min(std::max(qx, qy), 0.0f) - rad;
            },
            {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}};
}

Shape capsule(Vec2 a, Vec2 b, float r) {
    return {[a, b, r](Vec2 p) {
                Vec2 pa = p - a, ba = b - a;
                float l2 = dot(ba, ba);
                // Clamping the projection to the segment makes the round ends. When a equals b it
                // stays 0, which leaves a disc.
                float h = l2 > 0 ? std::clamp(dot(pa, ba) / l2, 0.0f, 1.0f) : 0.0f;
                return (pa - ba * h).length() - r;
            },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

Shape taper(Vec2 a, float ra, Vec2 b, float rb) {
    Vec2 ba = b - a;
    float l2 = dot(ba, ba);
    if (l2 < 1e-6f) return circle(a, std::max(ra, rb));
    // One end circle then holds the other, so the larger is the whole shape. Past this test a2
    // below is positive.
    if (std::fabs(ra - rb) * std::fabs(ra - rb) >= l2) return ra > rb ? circle(a, ra) : circle(b, rb);
    Box box{std::min(a.x - ra, b.x - rb), std::min(a.y - ra, b.y - rb), std::max(a.x + ra, b.x + rb),
            std::max(a.y + ra, b.y + rb)};
    return {[a, ra, b, rb, ba, l2](Vec2 p) {
                float rr = ra - rb;
                float a2 = l2 - rr * rr;
                float il2 = 1.0f / l2;
                Vec2 pa = p - a;
                float y = dot(pa, ba);
                float z = y - l2;
                Vec2 xv = pa * l2 - ba * y;
                float x2 = dot(xv, xv);
                float y2 = y * y * l2;
                float z2 = z * z * l2;
                // k separates the three regions: beyond b's end, before a's end, and the slanted
                // side between. With equal radii it is 0, and the signs of z and y alone decide.
                // The lengths carry a factor l2, which il2 takes out again.
                float k = (rr > 0 ? 1.0f : (rr < 0 ? -1.0f : 0.0f)) * rr * rr * x2;
                float sz = z > 0 ? 1.0f : (z < 0 ? -1.0f : 0.0f);
                float sy = y > 0 ? 1.0f : (y < 0 ? -1.0f : 0.0f);
                if (sz * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - rb;
                if (sy * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - ra;
                return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - ra;
            },
            box};
}

Shape polygon(std::vector<Vec2> v) {
    Box box = boxOf(v);
    struct Edge {
        Vec2 from;   // v[i]
        Vec2 e;      // v[j] - v[i]
        float invEE;  // 1 / |e|^2, 0 for a point
        float yTo;   // v[j].y
    };
    std::vector<Edge> edges;
    size_t n = v.size();
    // j trails i by one and starts at the last point, so the outline closes itself.
    for (size_t i = 0, j = n ? n - 1 : 0; i < n; j = i, ++i) {
        Vec2 e = v[j] - v[i];
        float ee = dot(e, e);
        edges.push_back({v[i], e, ee > 0 ? 1.0f / ee : 0.0f, v[j].y});
    }
    return {[edges = std::move(edges)](Vec2 p) {
                // Fewer than three points enclose nothing, so everywhere counts as far outside.
                // This also guards edges[0] below against an empty list.
                if (edges.size() < 3) return 1e9f;
                Vec2 w0 = p - edges[0].from;
                float d = dot(w0, w0);
                float s = 1.0f;
                for (const Edge& g : edges) {
                    Vec2 w = p - g.from;
                    float t = std::clamp(dot(w, g.e) * g.invEE, 0.0f, 1.0f);
                    Vec2 b = w - g.e * t;
                    d = std::min(d, dot(b, b));
                    bool c1 = p.y >= g.from.y, c2 = p.y < g.yTo, c3 = g.e.x * w.y > g.e.y * w.x;
                    // Each edge crossed by the horizontal line through p, on one side of p, flips
                    // the sign, so an odd count means inside. The half-open test (>= and <) keeps
                    // a corner lying on that line from counting twice.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            box};
}

Shape mirroredPolygon(const std::vector<Vec2>& right, float axis) {
    std::vector<Vec2> pts = right;
    // Walking the points backwards brings the outline up the left side without crossing itself:
    // about axis 0, (0, -12), (46, 22), (0, 30) gains just (-46, 22).
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        if (std::fabs(it->x - axis) < 1e-4f) continue;  // points on the axis are shared
        pts.push_back({2.0f * axis - it->x, it->y});
    }
    return polygon(std::move(pts));
}

Shape star(Vec2 c, int n, float outer, float inner, float turnDeg) {
    std::vector<Vec2> pts;
    n = std::max(n, 2);
    for (int i = 0; i < 2 * n; ++i) {
        // The -90 puts the first tip at the top. For n = 5 the step is 36 degrees, and ten points
        // alternate between outer and inner.
        float a = (turnDeg - 90.0f + 180.0f * i / n) * eng::kDeg2Rad;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return polygon(std::move(pts));
}

Shape regular(Vec2 c, int sides, float r, float turnDeg) {
    std::vector<Vec2> pts;
    sides = std::max(sides, 3);
    for (int i = 0; i < sides; ++i) {
        float a = (turnDeg - 90.0f + 360.0f * i / sides) * eng::kDeg2Rad;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return polygon(std::move(pts));
}

Shape arc(Vec2 c, float r, float w, float a0, float a1) {
    float mid = (a0 + a1) * 0.5f * eng::kDeg2Rad;
    float half = std::fabs(a1 - a0) * 0.5f * eng::kDeg2Rad;
    float hw = w * 0.5f;
    return {[c, r, hw, mid, half](Vec2 p) {
                // Turn the point so that the arc's middle lies on +x, then fold about that axis.
                Vec2 q = p - c;
                float cs = std::cos(-mid), sn = std::sin(-mid);
                Vec2 t{q.x * cs - q.y * sn, std::fabs(q.x * sn + q.y * cs)};
                Vec2 endDir{std::cos(half), std::sin(half)};
                float ang = std::atan2(t.y, t.x);
                if (ang <= half) return std::fabs(t.length() - r) - hw;
                // Past either end the nearest part is the end's midpoint, so the ends are round
                // and reach w/2 beyond the given angles.
                return (t - endDir * r).length() - hw;
            },
            {c.x - r - hw, c.y - r - hw, c.x + r + hw, c.y + r + hw}};
}

Shape unite(Shape a, Shape b) {
    Box box = join(a.box, b.box);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); }, box};
}

Shape unite(std::vector<Shape> shapes) {
    if (shapes.empty()) return {[](Vec2) { return 1e9f; }, {}};
    // Starting from a real box matters: a default Box would stretch the result to the origin.
    Box box = shapes.front().box;
    for (const Shape& s : shapes) box = join(box, s.box);
    return {[shapes = std::move(shapes)](Vec2 p) {
                float d = 1e9f;
                for (const Shape& s : shapes) d = std::min(d, s.distance(p));
                return d;
            },
            box};
}

// Negating the cut swaps its inside and outside. Cutting cannot enlarge a, so its box stays valid,
// if sometimes loose.
Shape subtract(Shape a, Shape cut) {
    Box box = a.box;
    return {[a = std::move(a.distance), c = std::move(cut.distance)](Vec2 p) { return std::max(a(p), -c(p)); }, box};
}

Shape intersect(Shape a, Shape b) {
    Box box = meet(a.box, b.box);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); }, box};
}

Shape offset(Shape s, float by) {
    // A shrunken shape keeps its old box, which still encloses it.
    Box box = s.box.grown(std::max(by, 0.0f));
    return {[d = std::move(s.distance), by](Vec2 p) { return d(p) - by; }, box};
}

Shape moved(Shape s, Vec2 by) {
    Box box{s.box.x0 + by.x, s.box.y0 + by.y, s.box.x1 + by.x, s.box.y1 + by.y};
    return {[d = std::move(s.distance), by](Vec2 p) { return d(p - by); }, box};
}

Shape turned(Shape s, Vec2 pivot, float deg) {
    float r = deg * eng::kDeg2Rad;
    float c = std::cos(r), sn = std::sin(r);
    std::vector<Vec2> corners;
    for (Vec2 q : {Vec2{s.box.x0, s.box.y0}, Vec2{s.box.x1, s.box.y0}, Vec2{s.box.x0, s.box.y1},
                   Vec2{s.box.x1, s.box.y1}})
        corners.push_back(turnPoint(q, pivot, c, sn));
    Box box = boxOf(corners);
    // The box turns forward, the query point back. The new box encloses the turned corners, so a
    // 10 by 10 box at 45 degrees becomes about 14.1 wide.
    return {[d = std::move(s.distance), pivot, c, sn](Vec2 p) { return d(turnPoint(p, pivot, c, -sn)); }, box};
}

Shape symmetric(Shape s, float axis) {
    // Mirroring swaps left and right: about axis 0, 10..20 becomes -20..-10 and the joined box
    // spans -20..20.
    Box box = join(s.box, Box{2 * axis - s.box.x1, s.box.y0, 2 * axis - s.box.x0, s.box.y1});
    return {[d = std::move(s.distance), axis](Vec2 p) {
                return std::min(d(p), d(Vec2{2.0f * axis - p.x, p.y}));
            },
            box};
}

}  // namespace content::art

#include "content/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace content::art {

Paint solid(Color c) {
    return [c](Vec2, float) { return c; };
}

Paint linear(Vec2 from, Vec2 to, Color a, Color b) {
    Vec2 dir = to - from;
    float l2 = dir.sqrLength();
    return [=](Vec2 p, float) {
        float t = l2 > 0 ? eng::clamp01(Vec2::dot(p - from, dir) / l2) : 0.0f;
        return mix(a, b, t);
    };
}

Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p, float) {
        float t = radius > 0 ? eng::clamp01((p - centre).length() / radius) : 1.0f;
        return mix(inner, outer, t);
    };
}

Paint depthPaint(Color edge, Color core, float depth) {
    return [=](Vec2, float d) { return mix(edge, core, depth > 0 ? eng::clamp01(-d / depth) : 1.0f); };
}

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), px_(size_t(width_) * size_t(height_), Color::clear()) {}

void Canvas::blend(int x, int y, Color c, float cov, Blend mode) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || cov <= 0.0f) return;
    Color& d = px_[size_t(y) * size_t(width_) + size_t(x)];
    float a = eng::clamp01(c.a * std::min(cov, 1.0f));
    switch (mode) {
        case Blend::Over:
            d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
            break;
        case Blend::Add:
            // Light adds to the colour; coverage still counts as opacity, so a glow over a clear
            // background stays visible once the picture is drawn over the scene.
            d = {d.r + c.r * a, d.g + c.g * a, d.b + c.b * a, a + d.a * (1 - a)};
            break;
        case Blend::Under: {
            float k = a * (1 - d.a);
            d = {d.r + c.r * k, d.g + c.g * k, d.b + c.b * k, d.a + k};
            break;
        }
    }
}

template <class F>
void Canvas::forEach(Box box, float margin, F&& f) {
    int x0 = std::max(0, int(std::floor(box.x0 - margin)));
    int y0 = std::max(0, int(std::floor(box.y0 - margin)));
    int x1 = std::min(width_, int(std::ceil(box.x1 + margin)) + 1);
    int y1 = std::min(height_, int(std::ceil(box.y1 + margin)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) f(x, y, Vec2{x + 0.5f, y + 0.5f});
}

// Walks the shape's box row by row and calls f(x, y, p, d) where something may be drawn. The
// distance is a lower bound of how far the edge is, so a pixel at distance d beyond `outside`
// lets the walk skip the next d - outside pixels, and one deeper than `deep` inside lets it pass
// the next pixels without measuring them (they get an estimate that is at least as deep, or are
// skipped when `drawDeep` is false). This keeps large pictures cheap.
template <class F>
void Canvas::scan(const Shape& s, float outside, float deep, bool drawDeep, F&& f) {
    constexpr float kSafety = 0.95f;  // a little slack for the approximate distances (ellipses)
    Box b = s.box.grown(outside + 1.0f);
    int x0 = std::max(0, int(std::floor(b.x0)));
    int y0 = std::max(0, int(std::floor(b.y0)));
    int x1 = std::min(width_, int(std::ceil(b.x1)) + 1);
    int y1 = std::min(height_, int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1;) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float d = s.distance(p);
            if (d > outside) {
                x += std::max(1, int(std::ceil((d - outside) * kSafety)));
                continue;
            }
            if (d < -deep) {
                int n = std::max(1, int(std::ceil((-deep - d) * kSafety)));
                for (int j = 0; j < n && x + j < x1; ++j)
                    if (drawDeep) f(x + j, y, Vec2{p.x + j, p.y}, d + float(j));
                x += n;
                continue;
            }
            f(x, y, p, d);
            ++x;
        }
    }
}

void Canvas::fill(const Shape& s, Color c, Blend mode) {
    scan(s, 0.5f, 0.5f, true, [&](int x, int y, Vec2, float d) { blend(x, y, c, eng::clamp01(0.5f - d), mode); });
}

// The paint sees the true distance down to 48 pixels inside, and an estimate beyond.
void Canvas::fill(const Shape& s, const Paint& paint, Blend mode) {
    scan(s, 0.5f, 48.0f, true,
         [&](int x, int y, Vec2 p, float d) { blend(x, y, paint(p, d), eng::clamp01(0.5f - d), mode); });
}

void Canvas::stroke(const Shape& s, float width, Color c, Blend mode) {
    float h = width * 0.5f;
    scan(s, h + 0.5f, h + 0.5f, false, [&](int x, int y, Vec2, float d) {
        blend(x, y, c, eng::clamp01(0.5f - (std::fabs(d) - h)), mode);
    });
}

void Canvas::outline(const Shape& s, float width, Color c) {
    scan(s, width + 0.5f, 0.0f, true,
         [&](int x, int y, Vec2, float d) { blend(x, y, c, eng::clamp01(0.5f - (d - width))); });
}

namespace {

const Vec2 kToLight = Vec2{-0.55f, -0.83f}.normalized();

// The bevel's shade at a point d inside a shape of the given depth.
template <class Dist>
Color bevelColour(const Dist& dist, Vec2 p, float d, Color base, float depth, float strength) {
    float e = 1.0f - (depth > 0 ? eng::clamp01(-d / depth) : 1.0f);
    float lit = 0.0f;
    if (e > 0) {  // the slope only matters inside the bevel band
        Vec2 n{dist({p.x + 0.5f, p.y}) - d, dist({p.x, p.y + 0.5f}) - d};
        lit = Vec2::dot(n.normalized(), kToLight);
    }
    return shade(base, 1.0f + strength * lit * e - 0.18f * e * e);
}

}  // namespace

void Canvas::bevel(const Shape& s, Color base, float depth, float strength) {
    scan(s, 0.5f, std::max(depth, 0.5f), true, [&](int x, int y, Vec2 p, float d) {
        blend(x, y, bevelColour(s.distance, p, d, base, depth, strength), eng::clamp01(0.5f - d));
    });
}

void Canvas::plate(const Shape& s, Color base, float depth, float seamWidth, Color seamColour) {
    scan(s, seamWidth + 0.5f, std::max(depth, 0.5f), true, [&](int x, int y, Vec2 p, float d) {
        float body = eng::clamp01(0.5f - d);
        if (body < 1.0f) blend(x, y, seamColour, eng::clamp01(0.5f - (d - seamWidth)));
        if (body > 0.0f) blend(x, y, bevelColour(s.distance, p, d, base, depth, 0.55f), body);
    });
}

void Canvas::glow(const Shape& s, float radius, Color c, Blend mode) {
    radius = std::max(radius, 0.5f);
    scan(s, radius, 0.0f, true, [&](int x, int y, Vec2, float d) {
        float t = eng::clamp01(d / radius);
        blend(x, y, c, (1.0f - t) * (1.0f - t), mode);
    });
}

void Canvas::outlineUnder(float width, Color c) {
    int r = int(std::ceil(width + 0.5f));
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float w = eng::clamp01(width + 0.5f - std::sqrt(float(dx * dx + dy * dy)));
            if (w > 0) taps.push_back({dx, dy, w});
        }
    std::vector<float> alpha(px_.size());
    // A summed-area table of the covered pixels, so that pixels with nothing within reach are
    // passed at the cost of one lookup.
    size_t sw = size_t(width_) + 1;
    std::vector<int> covered(sw * (size_t(height_) + 1), 0);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            size_t i = size_t(y) * size_t(width_) + size_t(x);
            alpha[i] = px_[i].a;
            covered[(y + 1) * sw + x + 1] = (alpha[i] > 0.002f ? 1 : 0) + covered[y * sw + x + 1] +
                                            covered[(y + 1) * sw + x] - covered[y * sw + x];
        }
    auto anyNear = [&](int x, int y) {
        int ax = std::max(0, x - r), ay = std::max(0, y - r);
        int bx = std::min(width_, x + r + 1), by = std::min(height_, y + r + 1);
        return covered[by * sw + bx] - covered[ay * sw + bx] - covered[by * sw + ax] + covered[ay * sw + ax] > 0;
    };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color& d = px_[size_t(y) * size_t(width_) + size_t(x)];
            if (d.a >= 0.999f || !anyNear(x, y)) continue;
            float m = 0.0f;
            for (const Tap& t : taps) {
                int sx = x + t.dx, sy = y + t.dy;
                if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
                m = std::max(m, alpha[size_t(sy) * size_t(width_) + size_t(sx)] * t.weight);
            }
            float a = m * c.a * (1.0f - d.a);
            d = {d.r + c.r * a, d.g + c.g * a, d.b + c.b * a, d.a + a};
        }
}

void Canvas::draw(const Canvas& above) {
    if (above.width_ != width_ || above.height_ != height_) return;
    for (size_t i = 0; i < px_.size(); ++i) {
        const Color& s = above.px_[i];
        Color& d = px_[i];
        d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
    }
}

void Canvas::paintArea(Box box, const std::function<Color(Vec2)>& fn, Blend mode) {
    forEach(box, 0.0f, [&](int x, int y, Vec2 p) { blend(x, y, fn(p), 1.0f, mode); });
}

eng::Image Canvas::toImage() const {
    eng::Image img(width_, height_);
    std::vector<uint8_t>& out = img.bytes();
    auto byte = [](float v) { return uint8_t(eng::clamp01(v) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px_.size(); ++i) {
        const Color& c = px_[i];
        float a = eng::clamp01(c.a);
        float inv = a > 1e-5f ? 1.0f / a : 0.0f;
        out[i * 4 + 0] = byte(c.r * inv);
        out[i * 4 + 1] = byte(c.g * inv);
        out[i * 4 + 2] = byte(c.b * inv);
        out[i * 4 + 3] = byte(a);
    }
    return img;
}

}  // namespace content::art

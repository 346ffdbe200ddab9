// Trigger contacts at bullet-hell density: 2,000 moving bullets, 50 enemies and the ship with its
// magnet field, stepped through the physics module, against a bare loop that does the same overlap
// work on plain arrays in the same run. Prints per-frame p50, p99 and max of both and their ratio,
// and checks frame by frame that both found the same contacts.
//
//   bench_physics [--frames N] [--seed S]      (build Release for figures that mean anything)
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeTest.h"

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {

// Half the size of the field around the origin; a body leaving it comes back in at the opposite
// edge.
constexpr float kHalfWidth = 5.625f;
constexpr float kHalfHeight = 10.0f;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kEnemies = 50;
constexpr int kShots = 1000;
constexpr int kEnemyBullets = 1000;
constexpr int kWarmUp = 30;

// One moving thing of the scene. Both runs move it with the same arithmetic.
struct Body {
    Vec2 pos, vel;
    float rot = 0.0f, spin = 0.0f;
    bool box = false;
    // size is read only for boxes, radius only for circles.
    Vec2 size{};
    float radius = 0.0f;
    // An index into the scene, -1 for none. A parent must stand before its child, because main
    // looks up the parent's object while creating the child.
    int parent = -1;  // the magnet field rides on the ship
};

// One correction a frame is enough, as the fastest body moves 15 / 60 = 0.25 a step: a shot at y
// 9.9 goes to 10.15 and wraps to -9.85. rot is left to grow; BareLoop::place normalises it.
void advance(Body& b) {
    b.pos += b.vel * kDt;
    b.rot += b.spin * kDt;
    if (b.pos.x > kHalfWidth) b.pos.x -= 2 * kHalfWidth;
    if (b.pos.x < -kHalfWidth) b.pos.x += 2 * kHalfWidth;
    if (b.pos.y > kHalfHeight) b.pos.y -= 2 * kHalfHeight;
    if (b.pos.y < -kHalfHeight) b.pos.y += 2 * kHalfHeight;
}

// A body's index here is its id in both runs: 0 the ship, 1 its field, 2 to 51 the enemies, then
// 1,000 shots and 1,000 enemy bullets. All values come from one random sequence, so an added or
// moved draw changes every body after it.
std::vector<Body> makeScene(uint64_t seed) {
    Random r(seed);
    std::vector<Body> s;
    s.push_back({{0, -7}, {2.5f, 0.8f}, 0, 0, false, {}, 0.4f, -1});  // the ship
    s.push_back({{0, -7}, {}, 0, 0, false, {}, 1.5f, 0});             // its magnet field
    for (int i = 0; i < kEnemies; ++i)
        s.push_back({{r.range(-kHalfWidth, kHalfWidth), r.range(0.0f, 9.0f)}, {r.range(-2.0f, 2.0f), 0},
                     r.range(0.0f, 360.0f), r.range(-30.0f, 30.0f), true, {1.2f, 0.9f}, 0, -1});
    for (int i = 0; i < kShots; ++i)
        s.push_back({{r.range(-kHalfWidth, kHalfWidth), r.range(-kHalfHeight, kHalfHeight)}, {0, 15}, 0, 0, true,
                     {0.12f, 0.5f}, 0, -1});
    for (int i = 0; i < kEnemyBullets; ++i) {
        Vec2 dir = eng::rotate({0, 1}, r.range(0.0f, 360.0f));
        s.push_back({{r.range(-kHalfWidth, kHalfWidth), r.range(-kHalfHeight, kHalfHeight)},
                     dir * r.range(2.0f, 5.0f), 0, 0, false, {}, 0.12f, -1});
    }
    return s;
}

// What one frame reported: counts by kind, and a sum of hashed (kind, self, other) that does not
// depend on the order of the reports.
struct Tally {
    // Indexed by kind: 0 enter, 1 stay, 2 exit.
    uint64_t count[3] = {0, 0, 0};
    uint64_t hash = 0;
    // The packed key is unique while ids stay below 2^24. It is scrambled before summing because
    // plain sums can agree for different contacts: (1,2) + (3,4) equals (1,4) + (3,2). The sum
    // wraps modulo 2^64, which keeps it independent of order.
    void add(int kind, uint32_t self, uint32_t other) {
        uint64_t x = (static_cast<uint64_t>(kind) << 48) ^ (static_cast<uint64_t>(self) << 24) ^ other;
        x += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        hash += x ^ (x >> 31);
        ++count[kind];
    }
    bool operator==(const Tally& o) const {
        return std::equal(count, count + 3, o.count) && hash == o.hash;
    }
};

// Filled by the Counter callbacks during engine.step(); main clears it before each step, so it
// holds a single frame.
Tally gEngineTally;

// ---------------------------------------------------------------- through the engine

class Mover : public ComponentOf<Mover> {
public:
    // The position of record: update writes it to the transform and never reads it back, so it
    // goes through the same sequence of values as the bare loop's copy.
    Body body;
    void update() override {
        if (body.parent >= 0) return;  // moves with its parent
        advance(body);
        transform().setPosition(body.pos);
        transform().setLocalRotation(body.rot);
    }
};

// Reports each trigger callback under scene indices instead of engine serials, so that its tally
// can be compared with the bare loop's.
class Counter : public ComponentOf<Counter> {
public:
    uint32_t id = 0;
    uint64_t firstSerial = 0;
    void onTriggerEnter(GameObject& o) override { gEngineTally.add(0, id, idOf(o)); }
    void onTriggerStay(GameObject& o) override { gEngineTally.add(1, id, idOf(o)); }
    void onTriggerExit(GameObject& o) override { gEngineTally.add(2, id, idOf(o)); }

private:
    // Relies on the bodies being created one after another with consecutive serials: if the first
    // has serial 10, serial 12 is body 2.
    uint32_t idOf(const GameObject& o) const { return static_cast<uint32_t>(o.serial() - firstSerial); }
};

// Marks the start or the end of the physics stage: modules run in the order they were added.
class StageClock : public Module {
public:
    explicit StageClock(Clock::time_point* mark) : mark_(mark) {}
    void physicsStep(Engine&, float) override { *mark_ = Clock::now(); }

private:
    // Not owned; it must stay valid for as long as the engine is stepped.
    Clock::time_point* mark_;
};

// ---------------------------------------------------------------- the bare loop

class BareLoop {
public:
    // bodies_ is declared before shapes_ and so initialised first; shapes_ can therefore take its
    // size from it.
    explicit BareLoop(std::vector<Body> bodies) : bodies_(std::move(bodies)), shapes_(bodies_.size()) {
        for (size_t i = 0; i < bodies_.size(); ++i) {
            Shape& s = shapes_[i];
            const Body& b = bodies_[i];
            if (b.box) {
                s.box.SetAsBox(b.size.x * 0.5f, b.size.y * 0.5f);
                // Drops the skin Box2D gives polygons, which would otherwise widen the box's
                // bounds.
                s.box.m_radius = 0.0f;
            } else {
                s.circle.m_radius = b.radius;
            }
            // Meant to differ from any normalised angle, so that the first place() sets xf.q,
            // which holds no valid rotation until then.
            s.angle = -1.0f;
            order_.push_back({0, 0, 0, 0, static_cast<uint32_t>(i)});
        }
    }

    void move() {
        for (Body& b : bodies_)
            if (b.parent < 0) advance(b);
        // A second pass, so that a child takes the position its parent has just reached and not
        // last frame's.
        for (Body& b : bodies_)
            if (b.parent >= 0) b.pos = bodies_[static_cast<size_t>(b.parent)].pos;
    }

    // Sweep and prune along x: refresh the bounds, sort by left edge, test the pairs whose bounds
    // overlap, then compare the touching pairs with the previous call's. Each call therefore
    // counts as one frame, and the first reports every contact as an enter.
    Tally findContacts() {
        for (size_t i = 0; i < bodies_.size(); ++i) place(i);
        // The entries keep last frame's order and only their bounds are refreshed, which leaves
        // the list nearly sorted.
        for (Entry& e : order_) {
            const b2AABB& a = shapes_[e.id].aabb;
            e = {a.lowerBound.x, a.upperBound.x, a.lowerBound.y, a.upperBound.y, e.id};
        }
        // Insertion sort, because on a nearly sorted list it takes close to linear time.
        for (size_t i = 1; i < order_.size(); ++i) {
            Entry v = order_[i];
            size_t j = i;
            for (; j > 0 && order_[j - 1].x0 > v.x0; --j) order_[j] = order_[j - 1];
            order_[j] = v;
        }
        now_.clear();
        near_.resize(order_.size());
        for (size_t i = 0; i < order_.size(); ++i) {
            const Entry& a = order_[i];
            size_t count = 0;
            // Sorted by x0, so the first entry starting beyond a's right edge ends the scan: with
            // a from 1.0 to 1.6, one starting at 1.5 is considered and one at 1.7 stops it.
            // Starting at i + 1 visits each pair once.
            for (size_t j = i + 1; j < order_.size() && order_[j].x0 <= a.x1; ++j) {
                near_[count] = order_[j].id;
                // The id is always written but kept only if the y ranges overlap too; & instead of
                // && avoids a branch in the innermost loop. near_ has room for every entry, so the
                // extra write stays in bounds.
                count += (order_[j].y0 <= a.y1) & (a.y0 <= order_[j].y1);
            }
            for (size_t k = 0; k < count; ++k) test(a.id, near_[k]);
        }
        // compare() walks both lists in step and needs them in ascending order.
        std::sort(now_.begin(), now_.end());
        Tally t = compare();
        // This frame's pairs become the next call's previous ones; swapping reuses both buffers.
        before_.swap(now_);
        return t;
    }

private:
    struct Shape {
        b2CircleShape circle;
        b2PolygonShape box;
        b2Transform xf;
        b2AABB aabb;
        float angle;
    };
    struct Entry {
        float x0, x1, y0, y1;
        uint32_t id;
    };

    const b2Shape* shapeOf(size_t i) const {
        if (bodies_[i].box) return &shapes_[i].box;
        return &shapes_[i].circle;
    }
    void place(size_t i) {
        Shape& s = shapes_[i];
        float deg = normalizeAngle(bodies_[i].rot);
        // Most bodies never turn, so sine and cosine are worked out only when the angle changes.
        if (deg != s.angle) {
            s.angle = deg;
            s.xf.q.Set(deg * kDeg2Rad);
        }
        s.xf.p.Set(bodies_[i].pos.x, bodies_[i].pos.y);
        shapeOf(i)->ComputeAABB(&s.aabb, s.xf, 0);
    }
    void test(uint32_t a, uint32_t b) {
        if (!shapesTouch(*shapeOf(a), shapes_[a].xf, *shapeOf(b), shapes_[b].xf)) return;
        // The smaller id goes in the high half, so bodies 7 and 3 give the same key whichever the
        // sweep meets first; without that a lasting contact could look like an exit and an enter.
        now_.push_back((static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b));
    }
    // Merges the two sorted lists: with A, B before and B, C now, A is an exit, B a stay and C an
    // enter.
    Tally compare() const {
        Tally t;
        // Each contact is counted from both sides, as the engine calls back on both objects.
        auto both = [&t](int kind, uint64_t pair) {
            auto lo = static_cast<uint32_t>(pair >> 32), hi = static_cast<uint32_t>(pair);
            t.add(kind, lo, hi);
            t.add(kind, hi, lo);
        };
        size_t i = 0, j = 0;
        while (i < before_.size() || j < now_.size()) {
            if (j == now_.size() || (i < before_.size() && before_[i] < now_[j])) both(2, before_[i++]);
            else if (i == before_.size() || now_[j] < before_[i]) both(0, now_[j++]);
            else {
                both(1, now_[j++]);
                ++i;
            }
        }
        return t;
    }

    std::vector<Body> bodies_;
    std::vector<Shape> shapes_;
    std::vector<Entry> order_;
    std::vector<uint32_t> near_;
    std::vector<uint64_t> before_, now_;
};

// ---------------------------------------------------------------- figures

struct Figures {
    double p50, p99, max;
};

// Takes its own copy to sort. ms must not be empty. With the default 1,170 measured frames, p99 is
// the sample at index 1158.
Figures figures(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))]; };
    return {at(0.50), at(0.99), ms.back()};
}

void print(const char* what, const Figures& f) {
    std::printf("%-22s p50 %7.3f ms   p99 %7.3f ms   max %7.3f ms\n", what, f.p50, f.p99, f.max);
}

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 1200;
    uint64_t seed = 7;
    // Options are read as name and value pairs; an unknown pair is skipped.
    for (int i = 1; i + 1 < argc; i += 2) {
        // At least one frame past the warm-up, so figures() has a sample; text that is not a
        // number counts as 0 and ends up as 31 frames.
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(kWarmUp + 1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    const std::vector<Body> scene = makeScene(seed);

    EngineConfig config;
    config.frameTime = 1.0 / 60.0;
    config.seed = seed;
    Engine engine(config);
    Clock::time_point stageStart, stageEnd;
    engine.addModule<StageClock>(&stageStart);
    engine.addModule<Physics>();
    engine.addModule<StageClock>(&stageEnd);
    std::vector<GameObject*> objects;
    for (size_t i = 0; i < scene.size(); ++i) {
        const Body& b = scene[i];
        GameObject* parent = b.parent >= 0 ? objects[static_cast<size_t>(b.parent)] : nullptr;
        GameObject* o = engine.createObject("body", parent);
        o->transform().setPosition(b.pos);
        o->transform().setLocalRotation(b.rot);
        o->addComponent<Mover>()->body = b;
        auto* counter = o->addComponent<Counter>();
        counter->id = static_cast<uint32_t>(i);
        // The first object has no predecessor to ask, so it takes its own serial and gets id 0.
        counter->firstSerial = objects.empty() ? o->serial() : objects.front()->serial();
        if (b.box)
            o->addComponent<BoxCollider>()->size = b.size;
        else
            o->addComponent<CircleCollider>()->radius = b.radius;
        objects.push_back(o);
    }
    // Starts from the same scene as the engine's objects, so the first frames are already
    // comparable.
    BareLoop bare(scene);

    std::vector<double> stageMs, frameMs, bareMs;
    int mismatched = 0;
    uint64_t totals[3] = {0, 0, 0};
    for (int f = 0; f < frames; ++f) {
        // Both move first (the engine in its updates, after this frame's physics stage), so the
        // bare loop moves after comparing, like the engine.
        gEngineTally = {};
        Clock::time_point t0 = Clock::now();
        engine.step();
        Clock::time_point t1 = Clock::now();
        Clock::time_point b0 = Clock::now();
        Tally b = bare.findContacts();
        Clock::time_point b1 = Clock::now();
        // Left out of the timing, since the physics stage it is compared with does not include the
        // engine's updates either.
        bare.move();
        if (!(b == gEngineTally)) ++mismatched;
        for (int k = 0; k < 3; ++k) totals[k] += b.count[k];
        // Warm-up frames are still compared and counted in totals; only their times are dropped.
        // That is why the reports below are divided by all frames.
        if (f < kWarmUp) continue;
        stageMs.push_back(msBetween(stageStart, stageEnd));
        frameMs.push_back(msBetween(t0, t1));
        bareMs.push_back(msBetween(b0, b1));
    }

    Figures stage = figures(stageMs), bareF = figures(bareMs);
    std::printf("%zu colliders, %d frames (%d measured), seed %llu\n", scene.size(), frames, frames - kWarmUp,
                static_cast<unsigned long long>(seed));
    print("physics stage", stage);
    print("bare loop", bareF);
    print("whole engine frame", figures(frameMs));
    std::printf("ratio physics / bare    p50 %.2f   p99 %.2f\n", stage.p50 / bareF.p50, stage.p99 / bareF.p99);
    std::printf("reports per frame: %.0f enters, %.0f stays, %.0f exits (both sides counted)\n",
                static_cast<double>(totals[0]) / frames, static_cast<double>(totals[1]) / frames,
                static_cast<double>(totals[2]) / frames);
    // A single differing frame makes the exit code 1, so the run also serves as a correctness
    // check.
    if (mismatched) {
        std::printf("MISMATCH: the module and the bare loop disagree in %d of %d frames\n", mismatched, frames);
        return 1;
    }
    std::printf("same contacts in all %d frames\n", frames);
    return 0;
}

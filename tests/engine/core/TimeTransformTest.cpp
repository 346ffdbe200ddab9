/*
 * Checks the engine's clock, random ranges, transforms and a few math helpers against values
 * worked out by hand. The time tests step an engine with a fixed frame and change the time scale
 * between steps. The transform tests first use small trees with simple numbers, then compare kept
 * world values with ones recomputed from the local values after many kinds of change. For that
 * comparison the tree must have been read before the change, since otherwise there is no kept
 * value that could be out of date.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace eng;
using testing_support::fixed;

namespace {

TEST(Time, TheClockAdvancesByTheScaledFrameTimeAndAScaleChangeCountsFromTheNextFrame) {
    Engine e(fixed(1.0 / 64.0));
    e.step();
    EXPECT_EQ(e.frameCount(), 1u);
    EXPECT_DOUBLE_EQ(e.time(), 1.0 / 64.0);
    EXPECT_FLOAT_EQ(e.deltaTime(), 1.0f / 64.0f);
    e.setTimeScale(0.0f);
    EXPECT_FLOAT_EQ(e.deltaTime(), 1.0f / 64.0f) << "this frame's delta is already fixed";
    // A frame at scale 0 moves only the real clock, from 1/64 to 2/64 s; the scaled clock stays at
    // 1/64. The next frame at scale 0.5 adds half a frame, giving 1.5/64.
    e.step();
    EXPECT_FLOAT_EQ(e.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(e.unscaledDeltaTime(), 1.0f / 64.0f);
    EXPECT_DOUBLE_EQ(e.time(), 1.0 / 64.0);
    EXPECT_DOUBLE_EQ(e.realtime(), 2.0 / 64.0);
    e.setTimeScale(0.5f);
    e.step();
    EXPECT_DOUBLE_EQ(e.time(), 1.5 / 64.0);
}

TEST(Time, AnInvalidTimeScaleIsRejected) {
    Engine e(fixed());
    log::setQuiet(true);
    e.setTimeScale(-1.0f);
    // NaN is tried beside a negative number because every ordered comparison with it is false, so
    // a test for "less than zero" alone would let it through.
    e.setTimeScale(NAN);
    log::setQuiet(false);
    EXPECT_EQ(e.timeScale(), 1.0f);
}

TEST(Time, PhysicsIsSkippedWhenTheScaledFrameTimeIsZero) {
    // Counts calls per phase: at scale 0 physics is left out, while UI events and tweens still run
    // once in each of the three frames, so a paused game can keep its menus working.
    struct Probe : Module {
        int physics = 0, ui = 0, tweens = 0;
        void physicsStep(Engine&, float) override { ++physics; }
        void uiEvents(Engine&) override { ++ui; }
        void tweenStep(Engine&, float) override { ++tweens; }
    };
    Engine e(fixed());
    auto* p = e.addModule<Probe>();
    e.setTimeScale(0.0f);
    e.run(3);
    EXPECT_EQ(p->physics, 0);
    EXPECT_EQ(p->ui, 3);
    EXPECT_EQ(p->tweens, 3);
}

TEST(Time, TheMainThreadQueueIsDrainedAtTheStartOfTheFrameAlsoAtTimeScaleZero) {
    Engine e(fixed());
    e.setTimeScale(0.0f);
    int ran = 0;
    std::thread t([&] { e.postToMainThread([&] { ++ran; }); });
    // Joining first makes sure the post has happened and the thread is gone, so the 0 read next
    // means "queued but not run" and not "not posted yet".
    t.join();
    EXPECT_EQ(ran, 0);
    e.step();
    EXPECT_EQ(ran, 1);
}

TEST(Random, RangesFollowTheirRules) {
    Random r(42);
    EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its lower bound";
    // Bounds in the wrong order count as empty for integers, so the first argument comes back.
    EXPECT_EQ(r.range(7, 3), 7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "upper bound excluded";
        sawLow |= v == 0;
        // The float form differs from the integer one: it takes its bounds in either order and may
        // return both ends.
        float f = r.range(2.0f, -2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // Two generators with the same seed are drawn in turn and must agree at each step.
    Random a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.nextU32(), b.nextU32()) << "a seed gives one sequence";
}

TEST(Transform, ChildrenFollowTheirParentsPositionRotationAndScale) {
    Engine e(fixed());
    GameObject* p = e.createObject("p");
    GameObject* c = e.createObject("c", p);
    p->transform().setPosition({10, 0});
    p->transform().setLocalRotation(90.0f);
    p->transform().setLocalScale(2.0f);
    // The parent's scale, rotation and position apply in that order: (1, 0) doubled is (2, 0),
    // turned by 90 degrees is (0, 2), and moved by (10, 0) is (10, 2).
    c->transform().setLocalPosition({1, 0});
    Vec2 w = c->transform().position();
    EXPECT_NEAR(w.x, 10.0f, 1e-5f);
    EXPECT_NEAR(w.y, 2.0f, 1e-5f);
    EXPECT_NEAR(c->transform().rotation(), 90.0f, 1e-4f);
    // Setting a world position undoes the same steps in reverse: the offset from the parent is
    // (-10, 0), turned back by 90 degrees it is (0, 10), and halved it is (0, 5).
    c->transform().setPosition({0, 0});
    EXPECT_NEAR(c->transform().localPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(c->transform().localPosition().y, 5.0f, 1e-5f);
    // Re-parenting keeps the world placement.
    c->transform().setParent(nullptr);
    EXPECT_NEAR(c->transform().position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(c->transform().rotation(), 90.0f, 1e-4f);
}

TEST(Transform, OwnAxesUpRightAndTranslate) {
    Engine e(fixed());
    Transform& t = e.createObject("o")->transform();
    EXPECT_EQ(t.up(), (Vec2{0, 1}));
    t.setRotation(90.0f);  // counter-clockwise: up now points left
    EXPECT_NEAR(t.up().x, -1.0f, 1e-6f);
    EXPECT_NEAR(t.right().y, 1.0f, 1e-6f);
    // Without a space argument the offset follows the object's own axes: up is (-1, 0) here, so
    // (0, 2) moves it to (-2, 0). The world-space call after it adds (0, 2) unturned, giving (-2,
    // 2).
    t.translate({0, 2});  // along its own up
    EXPECT_NEAR(t.position().x, -2.0f, 1e-5f);
    t.translate({0, 2}, Space::World);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-5f);
    // Up reaches (1, 0) by turning 90 degrees clockwise, which reads as 270 because world angles
    // are not negative.
    t.setUp({1, 0});
    EXPECT_NEAR(t.rotation(), 270.0f, 1e-4f);
    t.setUp({0, 0});
    EXPECT_NEAR(t.rotation(), 270.0f, 1e-4f) << "a zero direction keeps the rotation";
    t.setRotation(-30.0f);
    EXPECT_NEAR(t.rotation(), 330.0f, 1e-4f) << "world angle read in [0, 360)";
}

TEST(Transform, FindByPathAndRefusingACycle) {
    Engine e(fixed());
    GameObject* a = e.createObject("a");
    GameObject* b = e.createObject("b", a);
    GameObject* c = e.createObject("c", b);
    // The path is relative to the object asked and leaves out its own name.
    EXPECT_EQ(a->transform().find("b/c"), c);
    EXPECT_EQ(a->transform().find("b/x"), nullptr);
    log::setQuiet(true);
    // c is below a, so accepting this would close a loop that no walk up the parents could leave.
    // The request is refused and a stays a root.
    a->transform().setParent(c);
    log::setQuiet(false);
    EXPECT_EQ(a->transform().parentObject(), nullptr);
}

// A tree whose world values are read (and so kept), then changed in one way, then read again:
// every read must equal, to the bit, what the chain of local values gives now.
struct Tree {
    // Has to be the first member: the initialisers below it use the engine, and members are
    // initialised in the order they are declared.
    Engine engine{fixed()};
    GameObject* root = engine.createObject("root");
    GameObject* mid = engine.createObject("mid", root);
    GameObject* leaf = engine.createObject("leaf", mid);
    GameObject* other = engine.createObject("other");
    Tree() {
        root->transform().setPosition({1.0f, 2.0f});
        // Uneven angles, offsets and a scale other than 1 on the middle object make a skipped or
        // outdated level show up in the result.
        root->transform().setLocalRotation(30.0f);
        mid->transform().setLocalPosition({0.3f, -1.7f});
        mid->transform().setLocalRotation(-47.0f);
        mid->transform().setLocalScale(1.5f);
        leaf->transform().setLocalPosition({0.9f, 0.1f});
        leaf->transform().setLocalRotation(12.5f);
        other->transform().setPosition({-4.0f, 7.0f});
        other->transform().setLocalRotation(200.0f);
    }
};

struct Placement {
    Vec2 position, up, scale;
    float rotation;
};

// Reading is also a step of the tests: it makes the transform work out and keep its world values,
// which is why some calls throw the result away.
Placement read(const Transform& t) { return {t.position(), t.up(), t.lossyScale(), t.rotation()}; }

// The uncached reading: the chain of local values, applied the way the world values are defined.
Placement fromLocals(const Transform& t) {
    const Transform* p = t.parent();
    // Adds the angles from the object up to the root and normalises only the final sum. For the
    // unchanged leaf that is 12.5 - 47 + 30 = -4.5, read as 355.5. The order of the additions
    // matters for exact equality, as float sums depend on it. The position goes through the
    // parent's transformPoint, and a root's local position is already its world position.
    float raw = t.localRotation();
    Vec2 scale = t.localScale();
    for (const Transform* a = p; a; a = a->parent()) {
        raw += a->localRotation();
        scale = Vec2::scale(scale, a->localScale());
    }
    return {p ? p->transformPoint(t.localPosition()) : t.localPosition(), rotate({0.0f, 1.0f}, raw), scale,
            normalizeAngle(raw)};
}

void expectSame(const Placement& got, const Placement& want, const char* name) {
    EXPECT_EQ(got.position, want.position) << name;
    EXPECT_EQ(got.up, want.up) << name;
    EXPECT_EQ(got.scale, want.scale) << name;
    EXPECT_EQ(got.rotation, want.rotation) << name;
}

TEST(Transform, AKeptWorldValueNeverOutlivesAChangeAboveOrBelowIt) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; whatever they
        // change is reached through the tree passed in.
        void (*change)(Tree&);
    };
    const Case cases[] = {
        {"the parent moved after the child was read", [](Tree& t) { t.mid->transform().translate({0.25f, 0.5f}); }},
        {"the grandparent turned", [](Tree& t) { t.root->transform().rotate(33.3f); }},
        {"the grandparent scaled", [](Tree& t) { t.root->transform().setLocalScale(Vec2{0.5f, 0.5f}); }},
        {"the root moved twice with no read between",
         [](Tree& t) {
             t.root->transform().setPosition({3.0f, 3.0f});
             t.root->transform().setPosition({-3.0f, 1.0f});
         }},
        {"the root moved, the middle was read, the root moved again",
         [](Tree& t) {
             // The read in the middle renews that object's values but not the leaf's. The second
             // change then meets one object up to date and one out of date, and has to show in
             // both.
             t.root->transform().setPosition({3.0f, 3.0f});
             (void)t.mid->transform().position();
             t.root->transform().setLocalRotation(-80.0f);
         }},
        {"the child itself moved and turned",
         [](Tree& t) {
             t.leaf->transform().setPosition({5.0f, 5.0f});
             t.leaf->transform().setRotation(10.0f);
         }},
        {"the child re-parented, keeping its local values",
         [](Tree& t) { t.leaf->transform().setParent(t.other, false); }},
        {"the child re-parented, keeping its world placement",
         [](Tree& t) { t.leaf->transform().setParent(t.other, true); }},
        {"the child made a root", [](Tree& t) { t.leaf->transform().setParent(nullptr, false); }},
        {"the middle re-parented under a turned object",
         [](Tree& t) { t.mid->transform().setParent(t.other, false); }},
        {"the new parent moved after the re-parenting",
         [](Tree& t) {
             // The leaf is read under its new parent before that parent moves, so there is a kept
             // value for the move to invalidate.
             t.leaf->transform().setParent(t.other, false);
             (void)t.leaf->transform().position();
             t.other->transform().translate({1.0f, 0.0f});
         }},
        {"a sibling destroyed, then the parent moved",
         [](Tree& t) {
             GameObject* sibling = t.engine.createObject("sibling", t.mid);
             (void)sibling->transform().position();
             // destroy takes effect during a step, so the step must run before the middle object
             // moves with the sibling gone from its children.
             t.engine.destroy(sibling);
             t.engine.step();
             t.mid->transform().translate({0.0f, 1.0f});
         }},
        {"the old parent moved after the child was made a root",
         [](Tree& t) {
             t.leaf->transform().setParent(nullptr, true);
             (void)t.leaf->transform().position();
             // The leaf no longer hangs below this object, so its placement must stay as it is.
             t.mid->transform().translate({2.0f, 2.0f});
         }},
    };
    for (const Case& c : cases) {
        Tree t;
        // Fills the kept values of the leaf, and the next line those of the middle, so the change
        // has something to make stale.
        const Placement before = read(t.leaf->transform());
        (void)read(t.mid->transform());
        const uint32_t revision = t.leaf->transform().revision();
        c.change(t);
        const Placement now = fromLocals(t.leaf->transform());
        expectSame(read(t.leaf->transform()), now, c.name);
        expectSame(read(t.mid->transform()), fromLocals(t.mid->transform()), c.name);
        // Looks at the values and not at the kind of change, because a re-parenting that keeps the
        // world placement may leave them equal. The check goes one way: a moved object must have a
        // new revision, but a new revision without a move is not reported.
        const bool moved = !(before.position == now.position) || before.rotation != now.rotation ||
                           !(before.scale == now.scale);
        if (moved) {
            EXPECT_NE(t.leaf->transform().revision(), revision) << c.name << ": a reader would miss the move";
        }
    }
}

TEST(Transform, AnUnmovedObjectKeepsItsRevisionAndACopyUnderAMovedParentReadsItsNewPlace) {
    Tree t;
    (void)read(t.leaf->transform());
    const uint32_t revision = t.leaf->transform().revision();
    (void)read(t.leaf->transform());
    t.other->transform().translate({1.0f, 1.0f});
    EXPECT_EQ(t.leaf->transform().revision(), revision) << "reads and an unrelated move change nothing";

    // The source is a live object in the tree and not a template. The copy is read once before the
    // root turns, so values carried over or kept from then would fail the comparison.
    GameObject* copy = t.engine.instantiate(t.leaf->ref(), t.mid);
    (void)read(copy->transform());
    t.root->transform().rotate(90.0f);
    expectSame(read(copy->transform()), fromLocals(copy->transform()), "copy");
}

TEST(Math, MoveTowardsAndSmoothDamp) {
    // The distance is 5, so a step of 10 lands on the target itself, while 2.5 covers half the
    // way, to (1.5, 2).
    EXPECT_EQ(moveTowards(Vec2{0, 0}, Vec2{3, 4}, 10.0f), (Vec2{3, 4}));
    Vec2 m = moveTowards(Vec2{0, 0}, Vec2{3, 4}, 2.5f);
    EXPECT_NEAR(m.x, 1.5f, 1e-6f);
    EXPECT_NEAR(m.y, 2.0f, 1e-6f);
    float v = 0.0f, x = 0.0f;
    for (int i = 0; i < 600; ++i) {
        // v is passed by reference and carries the speed from one call to the next, so it must
        // live outside the loop. The 600 steps of 1/60 s make 10 s, long against the smoothing
        // time of 0.3 s.
        x = smoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f) << "never overshoots";
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // The shorter way round is taken, across 360: from 350 to 10 is +20, not -340.
    EXPECT_FLOAT_EQ(deltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(deltaAngle(10.0f, 350.0f), -20.0f);
}

}  // namespace

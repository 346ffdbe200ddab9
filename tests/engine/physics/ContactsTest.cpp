/*
 * Steps a small engine at 1/64 s per frame and compares the contact calls its objects write down
 * with an exact list, so order, receiver and frame number are all checked. A step reports contacts
 * first and runs updates after them. A move or resize made by at() in frame n therefore shows in
 * frame n + 1, while a side that leaves the world in that update causes its exit in frame n
 * itself. run() clears the shared log before stepping, so an expectation covers just the frames it
 * ran. Tables build a new TwoCircles per row, so no contact or frame count carries over.
 */
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

TEST_F(PhysicsTest, EachSideGetsEnterThenStayEveryStepThenExit) {
    GameObject* a = circle("a", {0, 0});
    GameObject* b = circle("b", {5, 0});
    // Frames count from the engine's first step, so this fires in the second run() below. Its line
    // in the log marks where updates start within the frame.
    at(2, [&] { log.push_back("update @2"); });
    EXPECT_TRUE(run().empty());
    // Both radii are 0.5, so the circles touch up to a distance of 1.0: 0.8 starts the contact and
    // 1.2 further down ends it.
    b->transform().setPosition({0.8f, 0});
    EXPECT_EQ(run(), (Log{"a enter b @2", "b enter a @2", "update @2"})) << "reported before the frame's updates";
    EXPECT_EQ(run(2), (Log{"a stay b @3", "b stay a @3", "a stay b @4", "b stay a @4"}));
    b->transform().setPosition({1.2f, 0});
    // Two frames are run but only frame 5 writes anything: an exit is reported once, and frame 6
    // stays silent.
    EXPECT_EQ(run(2), (Log{"a exit b @5", "b exit a @5"}));
    (void)a;
}

// With radii of 0.3 a pair touches up to 0.6. In frame 1 a meets b and d at 0.5 each, while b and
// d are 1.0 apart. In frame 2 c arrives 0.5 from a but about 0.71 from b, so exactly one pair
// exits, one enters and one stays. The log then shows the order of the three kinds, and frame 1
// shows b before the younger d.
TEST_F(PhysicsTest, WithinAStepExitsComeFirstThenEntersThenStaysOlderCollidersFirst) {
    circle("a", {0, 0}, 0.3f);
    circle("b", {0.5f, 0}, 0.3f);
    GameObject* c = circle("c", {9, 9}, 0.3f);
    GameObject* d = circle("d", {-0.5f, 0}, 0.3f);
    EXPECT_EQ(run(), (Log{"a enter b @1", "b enter a @1", "a enter d @1", "d enter a @1"}));
    c->transform().setPosition({0, 0.5f});
    d->transform().setPosition({-9, 0});
    EXPECT_EQ(run(), (Log{"a exit d @2", "d exit a @2", "a enter c @2", "c enter a @2", "a stay b @2", "b stay a @2"}));
}

// The parent has a recorder too, yet it writes nothing in frame 1, so a child's contact does not
// travel up the hierarchy.
TEST_F(PhysicsTest, ContactsReachOnlyTheCollidersOwnObjectAndParentsTouchTheirChildren) {
    GameObject* parent = circle("parent", {0, 0});
    GameObject* child = circle("child", {3, 0}, 0.5f, parent);
    circle("other", {3, 0.6f});
    EXPECT_EQ(run(), (Log{"child enter other @1", "other enter child @1"}));

    // The local position puts the child at x = 0.6 in the world, within 1.0 of its parent at the
    // origin and far from the other circle. Being parent and child does not exempt the two from
    // touching.
    child->transform().setLocalPosition({0.6f, 0});
    EXPECT_EQ(run(), (Log{"child exit other @2", "other exit child @2", "parent enter child @2", "child enter parent @2"}));
}

// The box reaches x = 0.5 and the circle on the same object has radius 0.5, so both overlap the
// other circle, whose left edge is at 0.4. That makes two pairs and four calls, since contacts are
// kept per collider and not merged per object. The box and circle of the one object also overlap,
// and give no call.
TEST_F(PhysicsTest, CollidersOfOneObjectNeverTouchEachOtherButEachTouchesOthers) {
    GameObject* two = box("two", {0, 0}, {1, 1});
    two->addComponent<CircleCollider>()->radius = 0.5f;
    circle("other", {0.9f, 0}, 0.5f);
    EXPECT_EQ(run(), (Log{"two enter other @1", "other enter two @1", "two enter other @1", "other enter two @1"}));
}

// A side that leaves the world ends its contacts once; only the side that stays is told.
struct Leaving {
    const char* how;
    // Runs after frame 3's contacts are out, so both sides have already logged their stay for that
    // frame.
    std::function<void(GameObject* b)> act;  // in frame 3's update
    Log expected;                            // frames 2 to 5
};

TEST_F(PhysicsTest, ASideThatLeavesEndsItsContactsOnceAndOnlyTheOtherSideIsTold) {
    // The rows share these calls, because nothing has changed yet when the contacts of frames 2
    // and 3 are reported.
    const Log stays{"a stay b @2", "b stay a @2", "a stay b @3", "b stay a @3"};
    auto with = [&](Log tail) {
        Log l = stays;
        l.insert(l.end(), tail.begin(), tail.end());
        return l;
    };
    const std::vector<Leaving> cases = {
        {"object destroyed", [](GameObject* b) { b->engine().destroy(b); }, with({"a exit b @3"})},
        {"object switched off", [](GameObject* b) { b->setActive(false); }, with({"a exit b @3"})},
        {"parent switched off", [](GameObject* b) { b->transform().parentObject()->setActive(false); },
         with({"a exit b @3"})},
        {"collider disabled", [](GameObject* b) { b->getComponent<Collider>()->setEnabled(false); },
         with({"a exit b @3"})},
        {"collider destroyed", [](GameObject* b) { b->engine().destroy(b->getComponent<Collider>()); },
         with({"a exit b @3"})},
        {"disabled, switched off and destroyed",
         [](GameObject* b) {
             // Three ways of leaving in a single update must still add up to one exit for a.
             b->getComponent<Collider>()->setEnabled(false);
             b->setActive(false);
             b->engine().destroy(b);
         },
         with({"a exit b @3"})},
        {"moved away and destroyed",
         [](GameObject* b) {
             // The move ends the overlap in frame 4, while b is still in the world, so both sides
             // are told. The delay of two frames removes b in frame 5, when no contact is left to
             // end and no second exit may follow.
             b->transform().setPosition({9, 9});
             b->engine().destroy(b, 2.0f / 64.0f);
         },
         with({"a exit b @4", "b exit a @4"})},
        {"destroyed later", [](GameObject* b) { b->engine().destroy(b, 2.0f / 64.0f); },
         with({"a stay b @4", "b stay a @4", "a stay b @5", "b stay a @5", "a exit b @5"})},
    };
    for (const Leaving& c : cases) {
        TwoCircles w({0.5f, 0});
        // The lambda keeps references to the row and to w, which is fine because the engine that
        // runs it is part of w and ends with this pass of the loop.
        w.at(3, [&c, &w] { c.act(w.b); });
        // Frame 1 logs the two enters that every row has in common. They are cleared so that the
        // expected lists can start at frame 2.
        w.engine.step();
        w.log.clear();
        w.engine.run(4);
        EXPECT_EQ(w.log, c.expected) << c.how;
    }
}

TEST_F(PhysicsTest, TheExitForADestroyedObjectStillShowsWhichObjectWent) {
    GameObject* a = circle("a", {0, 0});
    GameObject* b = circle("b", {0.5f, 0});
    b->setTag("Enemys");
    std::string seen;
    // Reads the tag from inside the exit call, so the destroyed object must still be readable at
    // that moment.
    a->getComponent<ContactRecorder>()->react = [&](const std::string& kind, GameObject& other) {
        if (kind == "exit") seen = other.tag();
    };
    run();
    // Destroying between steps does not remove b at once: frame 2 still reports the stays, and the
    // exit follows in the same frame.
    engine.destroy(b);
    EXPECT_EQ(run(), (Log{"a stay b @2", "b stay a @2", "a exit b @2"}));
    EXPECT_EQ(seen, "Enemys");
    EXPECT_TRUE(run(2).empty());
}

// The older a is called first in each pair, so its enter can change what b is told. A switched off
// or disabled b loses its own enter, and a, which did hear one, gets the exit in the same frame.
// If a leaves instead, b has heard no enter and so hears no exit either. Destruction waits until
// later in the frame, which is why b still gets its enter in the last row.
TEST_F(PhysicsTest, ASideSwitchedOffByAnEarlierCallGetsNoFurtherCalls) {
    struct Case {
        const char* what;
        std::function<void(GameObject* a, GameObject* b)> onEnter;  // run in a's enter
        Log expected;
    };
    const std::vector<Case> cases = {
        {"a switches b off", [](GameObject*, GameObject* b) { b->setActive(false); }, {"a enter b @1", "a exit b @1"}},
        {"a switches itself off", [](GameObject* a, GameObject*) { a->setActive(false); }, {"a enter b @1"}},
        {"a disables b's collider", [](GameObject*, GameObject* b) { b->getComponent<Collider>()->setEnabled(false); },
         {"a enter b @1", "a exit b @1"}},
        {"a destroys b", [](GameObject*, GameObject* b) { b->engine().destroy(b); },
         {"a enter b @1", "b enter a @1", "a exit b @1"}},
    };
    for (const Case& c : cases) {
        TwoCircles w({0.5f, 0});
        w.a->getComponent<ContactRecorder>()->react = [&c, &w](const std::string& kind, GameObject&) {
            if (kind == "enter") c.onEnter(w.a, w.b);
        };
        // Frames 2 and 3 are run as well, to show that nothing further is reported once the side
        // is gone.
        w.engine.run(3);
        EXPECT_EQ(w.log, c.expected) << c.what;
    }
}

// Changes made between steps count from the next step.
TEST_F(PhysicsTest, AColliderSwitchedOnOrResizedStartsItsContactsAtTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(GameObject* b)> before;  // before the first step
        std::function<void(GameObject* b)> change;  // in frame 2's update
        Log expected;                               // frames 1 to 3
    };
    // The explicit float& return type lets the rows assign through the call; with a deduced type
    // the lambda would return a copy.
    auto radius = [](GameObject* o) -> float& { return o->getComponent<CircleCollider>()->radius; };
    const std::vector<Case> cases = {
        {"grown", [&](GameObject* b) { radius(b) = 0.1f; }, [&](GameObject* b) { radius(b) = 2.0f; },
         {"a enter b @3", "b enter a @3"}},
        {"shrunk", [](GameObject*) {}, [&](GameObject* b) { radius(b) = 0.1f; },
         {"a enter b @1", "b enter a @1", "a stay b @2", "b stay a @2", "a exit b @3", "b exit a @3"}},
        {"offset moved", [&](GameObject* b) { b->getComponent<Collider>()->offset = {5, 0}; },
         [&](GameObject* b) { b->getComponent<Collider>()->offset = {}; }, {"a enter b @3", "b enter a @3"}},
        {"collider enabled", [](GameObject* b) { b->getComponent<Collider>()->setEnabled(false); },
         [](GameObject* b) { b->getComponent<Collider>()->setEnabled(true); }, {"a enter b @3", "b enter a @3"}},
        {"object switched on", [](GameObject* b) { b->setActive(false); }, [](GameObject* b) { b->setActive(true); },
         {"a enter b @3", "b enter a @3"}},
        {"switched off and on again", [](GameObject*) {},
         [](GameObject* b) {
             // Off and on within one update does not cancel out. Switching off ends the contact
             // for a in frame 2, and b then begins a new one in frame 3, with an enter and not a
             // stay.
             b->setActive(false);
             b->setActive(true);
         },
         {"a enter b @1", "b enter a @1", "a stay b @2", "b stay a @2", "a exit b @2", "a enter b @3", "b enter a @3"}},
    };
    for (const Case& c : cases) {
        TwoCircles w({0.8f, 0});
        c.before(w.b);
        w.at(2, [&c, &w] { c.change(w.b); });
        w.engine.run(3);
        EXPECT_EQ(w.log, c.expected) << c.what;
    }
}

// b and c are 1.2 apart and cannot touch, so the calls that c causes are all with a. Enabling it
// during frame 1's report adds nothing to that report, and in frame 2 its enter comes before the
// older pair's stay.
TEST_F(PhysicsTest, AColliderSwitchedOnInsideAContactBeginsInTheNextStepNotTheSameOne) {
    GameObject* a = circle("a", {0, 0});
    circle("b", {0.6f, 0});
    GameObject* c = circle("c", {-0.6f, 0});
    c->getComponent<Collider>()->setEnabled(false);
    a->getComponent<ContactRecorder>()->react = [&](const std::string& kind, GameObject&) {
        if (kind == "enter") c->getComponent<Collider>()->setEnabled(true);
    };
    EXPECT_EQ(run(), (Log{"a enter b @1", "b enter a @1"}));
    EXPECT_EQ(run(), (Log{"a enter c @2", "c enter a @2", "a stay b @2", "b stay a @2"}));
}

TEST_F(PhysicsTest, NothingBeginsStaysOrEndsByOverlapWhilePausedAndContactsResumeAfter) {
    GameObject* a = circle("a", {0, 0}, 0.3f);
    circle("b", {0.5f, 0}, 0.3f);
    GameObject* c = circle("c", {9, 0}, 0.3f);
    GameObject* d = circle("d", {0, -0.5f}, 0.3f);
    run();
    // With a time scale of 0 frames still count and updates still run, but overlaps are not
    // reported. The pause covers frames 2 to 6, so the next contacts carry @7.
    engine.setTimeScale(0.0f);
    EXPECT_TRUE(run(2).empty());
    c->transform().setPosition({-0.5f, 0});
    d->transform().setPosition({0, -9});
    EXPECT_TRUE(run(3).empty());
    engine.setTimeScale(1.0f);
    // The moves made while paused are compared with the contacts from before the pause: d has
    // gone, c is new, and b continues with a stay, not a second enter.
    EXPECT_EQ(run(), (Log{"a exit d @7", "d exit a @7", "a enter c @7", "c enter a @7", "a stay b @7", "b stay a @7"}));
    (void)a;
}

TEST_F(PhysicsTest, ASwitchOffWhilePausedStillReportsItsExit) {
    circle("a", {0, 0});
    GameObject* b = circle("b", {0.5f, 0});
    run();
    engine.setTimeScale(0.0f);
    // The exit comes from leaving the world and not from an overlap test, so it is reported even
    // though no stay is written in this frame.
    at(2, [&] { b->setActive(false); });
    EXPECT_EQ(run(), (Log{"a exit b @2"}));
}

TEST_F(PhysicsTest, TemplatesNeverTouchAndTheirCopiesJoinAtTheNextStep) {
    engine.registerTemplate("Shot", [this](GameObject& root) {
        // The copy made below writes to the same log, so the pointer set here is carried over to
        // it.
        root.addComponent<ContactRecorder>()->out = &log;
        root.addComponent<CircleCollider>();
    });
    ObjRef shot = engine.getTemplate("Shot");
    circle("a", {0, 0});
    EXPECT_EQ(run(), Log{}) << "the template sits at the origin, on top of a";
    EXPECT_FALSE(shot->getComponent<Collider>()->inWorld());
    GameObject* copy = engine.instantiate(shot, Vec2{0.5f, 0}, 0.0f);
    // The copy is in the world as soon as it is made, although its first contact waits for the
    // next step.
    EXPECT_TRUE(copy->getComponent<Collider>()->inWorld());
    EXPECT_EQ(run(), (Log{"a enter Shot @2", "Shot enter a @2"}));
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsPositionTurnAndScale) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject* b)> place;  // b is a 0.1 circle
        bool touches;
    };
    const std::vector<Case> cases = {
        {"child of a moved parent",
         [](Engine& e, GameObject* p) {
             // The world position is 2 - 1.5 = 0.5, inside the touching distance of 0.5 + 0.1.
             // Reading the local position alone would put it 1.5 away.
             GameObject* holder = e.createObject("holder");
             holder->transform().setPosition({2, 0});
             p->transform().setParent(holder, false);
             p->transform().setLocalPosition({-1.5f, 0});
         },
         true},
        {"radius scaled by the larger axis",
         [](Engine&, GameObject* p) {
             // Scaling by 5 gives a reach of 0.5 + 0.5 = 1.0, enough for 0.9. Scaling by the x
             // axis would give 0.5 + 0.2 = 0.7 and miss.
             p->transform().setPosition({0.9f, 0});
             p->transform().setLocalScale({2.0f, 5.0f});  // radius 0.5
         },
         true},
        {"unscaled, too far", [](Engine&, GameObject* p) { p->transform().setPosition({0.9f, 0}); }, false},
        {"offset turned with the object",
         [](Engine&, GameObject* p) {
             // Turned by 90 degrees the offset becomes (0, 2), so the centre lies at (0, -0.5).
             p->transform().setPosition({0, -2.5f});
             p->getComponent<Collider>()->offset = {2, 0};
             p->transform().setRotation(90.0f);  // the offset now points up, onto a
         },
         true},
        {"offset scaled with the object",
         [](Engine&, GameObject* p) {
             // An unscaled offset would leave the centre at -1.5, out of reach even with the
             // larger radius.
             p->transform().setPosition({-2.0f, 0});
             p->getComponent<Collider>()->offset = {0.5f, 0};
             p->transform().setLocalScale(3.0f);  // centre at -0.5, radius 0.3
         },
         true},
    };
    for (const Case& c : cases) {
        TwoCircles w({0, 0});
        w.b->getComponent<CircleCollider>()->radius = 0.1f;
        // Takes b off its holder, so that the rows set its place, turn and scale with no parent in
        // between.
        w.b->transform().setParent(nullptr, false);
        c.place(w.engine, w.b);
        w.engine.step();
        EXPECT_EQ(!w.log.empty(), c.touches) << c.what;
    }
}

// In the first four rows b's own transform is left alone and only something above it changes, so
// its collider must notice moves made further up. The changes bring b to within 0.5 of a: for
// example a holder at -2.5 gives 3 - 2.5 = 0.5, and a scale of 0.1 gives 0.3.
TEST_F(PhysicsTest, AColliderThatStaysPutFollowsAMoveOfAnythingAboveIt) {
    struct Case {
        const char* what;
        std::function<void(TwoCircles&)> change;  // b sits at (3, 0) under its holder
    };
    const std::vector<Case> cases = {
        {"the holder moved", [](TwoCircles& w) { w.b->transform().parentObject()->transform().setPosition({-2.5f, 0}); }},
        {"the holder scaled", [](TwoCircles& w) { w.b->transform().parentObject()->transform().setLocalScale(0.1f); }},
        {"the holder moved under a moved object",
         [](TwoCircles& w) {
             GameObject* top = w.engine.createObject("top");
             top->transform().setPosition({-2.5f, 0});
             w.b->transform().parentObject()->transform().setParent(top, false);
         }},
        {"the holder's parent moved after the holder joined it",
         [](TwoCircles& w) {
             GameObject* top = w.engine.createObject("top");
             w.b->transform().parentObject()->transform().setParent(top, false);
             // Takes a step between joining and moving, so the new parent link has already been
             // through one step when top moves.
             w.engine.step();
             top->transform().translate({-2.5f, 0});
         }},
        {"b re-parented under a moved object, keeping its local place",
         [](TwoCircles& w) {
             GameObject* other = w.engine.createObject("other");
             other->transform().setPosition({-2.6f, 0});
             w.b->transform().setParent(other, false);
         }},
    };
    for (const Case& c : cases) {
        TwoCircles w({3, 0});
        // Gives b two steps at rest before the change, so that it counts as a collider that stays
        // put.
        w.engine.run(2);
        ASSERT_TRUE(w.log.empty()) << c.what;
        c.change(w);
        w.engine.step();
        EXPECT_EQ(w.log.size(), 2u) << c.what << ": both sides begin";
        w.b->transform().setPosition({3, 3});
        w.engine.step();
        EXPECT_EQ(w.log.size(), 4u) << c.what << ": and end when b moves away";
    }
}

// Upright, the bar reaches x = 0.1; turned, it reaches 1.5 and covers the circle, which starts at
// 1.1.
TEST_F(PhysicsTest, BoxesTurnWithTheirObject) {
    GameObject* bar = box("bar", {0, 0}, {0.2f, 3.0f});
    circle("right", {1.2f, 0}, 0.1f);
    EXPECT_TRUE(run().empty());
    bar->transform().setRotation(90.0f);
    EXPECT_EQ(run(), (Log{"bar enter right @2", "right enter bar @2"}));
}

TEST_F(PhysicsTest, ABadSizeIsLoggedAndReadAsZero) {
    log::resetOnce();
    std::vector<std::string> lines;
    log::setSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    circle("a", {0, 0});
    GameObject* b = circle("bad", {0.4f, 0}, -3.0f);
    EXPECT_EQ(run(), (Log{"a enter bad @1", "bad enter a @1"})) << "a point inside a still touches";
    // The sink refers to the local list, so it is removed before the ASSERT below, which can leave
    // the test early.
    log::setSink({});
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("'bad'"), std::string::npos);
    (void)b;
}

// Uses an engine of its own, because the fixture's already has the physics module when the test
// starts.
TEST_F(PhysicsTest, CollidersSwitchedOnBeforeTheModuleWasAddedJoinIt) {
    Engine e{fixedFrames()};
    Log l;
    // Keeps the log quiet while colliders are switched on in an engine that has no physics module
    // yet.
    log::setQuiet(true);
    recordedCircle(e, l, "a", {0, 0});
    recordedCircle(e, l, "b", {0.5f, 0});
    log::setQuiet(false);
    e.addModule<Physics>();
    e.step();
    EXPECT_EQ(l, (Log{"a enter b @1", "b enter a @1"}));
}

}  // namespace

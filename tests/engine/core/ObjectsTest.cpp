/*
 * Checks when the engine runs the hooks of components, when a destroyed object really goes, what
 * handles then read, and which components update in a frame. Recorder components append their hook
 * calls to one shared list, so an order is checked by comparing that list after steps of 1/64 s.
 * Adding a component to an active object runs awake and enable inside the call; start waits for
 * the next step and comes before the first update. destroy() only marks: the object goes at the
 * end of the frame in which it is due.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace eng;
using testing_support::calls;
using testing_support::fixed;
using testing_support::Recorder;

namespace {

// The call list is static and outlives a test, so it is emptied before the next one begins.
struct ObjectsTest : ::testing::Test {
    Engine engine{fixed()};
    void SetUp() override { calls().clear(); }
    Recorder* rec(GameObject* o, std::string label) {
        return o->addComponent<Recorder>(std::move(label));
    }
};

struct Counter : ComponentOf<Counter> {
    int value = 0;
    int updates = 0;
    void update() override { ++updates; }
};

TEST_F(ObjectsTest, AwakeRunsInsideAddComponentAndStartBeforeFirstUpdateInTheNextFrame) {
    GameObject* o = engine.createObject("a");
    rec(o, "a");
    EXPECT_EQ(calls(), (std::vector<std::string>{"a.awake", "a.enable"}));
    engine.step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update"}));
}

TEST_F(ObjectsTest, StartRunsAtTimeScaleZeroButUpdatesStillRun) {
    engine.setTimeScale(0.0f);
    GameObject* o = engine.createObject("a");
    rec(o, "a");
    engine.step();
    // Index 2 comes after awake and enable, so start ran in this first step although game time
    // stands still.
    EXPECT_EQ(calls().at(2), "a.start");
    EXPECT_FLOAT_EQ(engine.deltaTime(), 0.0f);
}

TEST_F(ObjectsTest, HandlesToDestroyedObjectsReadAsGoneAndSlotsAreReusedSafely) {
    GameObject* a = engine.createObject("a");
    ObjRef ra(a);
    Ref<Counter> rc(a->addComponent<Counter>());
    engine.destroy(a);
    EXPECT_TRUE(ra.alive()) << "alive to the end of the frame";
    engine.step();
    EXPECT_FALSE(ra.alive());
    EXPECT_EQ(rc.get(), nullptr);
    GameObject* b = engine.createObject("b");  // likely the same slot
    b->addComponent<Counter>();
    // If b did take over the slot, the old handles must still read as gone and not lead to b or
    // its Counter.
    EXPECT_FALSE(ra.alive());
    EXPECT_EQ(rc.get(), nullptr);
    ObjRef never;
    EXPECT_EQ(never.get(), nullptr);
}

TEST_F(ObjectsTest, DestroyWithDelayIsDueAtThisFramesClockPlusTheDelayAndTheEarliestWins) {
    engine.step();  // clock 1/64
    GameObject* a = engine.createObject("a");
    ObjRef ra(a);
    engine.destroy(a, 4.0f / 64.0f);   // due at 5/64
    engine.destroy(a, 10.0f / 64.0f);  // later: ignored
    // These steps reach clocks 2/64, 3/64 and 4/64, all before the due time of 5/64.
    for (int f = 2; f <= 4; ++f) {
        engine.step();
        EXPECT_TRUE(ra.alive()) << "frame " << f;
    }
    engine.step();  // frame 5: clock 5/64 reached
    EXPECT_FALSE(ra.alive());

    GameObject* b = engine.createObject("b");
    ObjRef rb(b);
    engine.destroy(b, 10.0f);
    engine.destroy(b, 0.0f);  // earlier: wins
    engine.step();
    EXPECT_FALSE(rb.alive());
}

TEST_F(ObjectsTest, ObjectsDueInOneFrameGoInTheOrderOfTheirFirstDestroyCallAndTheLiveCountFollows) {
    // c is asked first with the longest delay, then brought forward; p and its child a fall due
    // in the same frame as c but at earlier times, a goes with p; b falls due a frame before.
    GameObject* p = engine.createObject("p");
    GameObject* a = engine.createObject("a", p);
    GameObject* b = engine.createObject("b");
    GameObject* c = engine.createObject("c");
    for (auto [o, label] : {std::pair{p, "p"}, {a, "a"}, {b, "b"}, {c, "c"}}) rec(o, label);
    engine.step();
    EXPECT_EQ(engine.liveObjectCount(), 4u);
    calls().clear();
    // The clock stands at 1/64, so b is due at 2/64, a at 2.25/64, p at 2.5/64 and c, after its
    // second call, at 3/64. By due time the order at clock 3/64 would be a, p, c; by first call it
    // is c, p, a.
    engine.destroy(c, 100.0f);
    engine.destroy(b, 1.0f / 64.0f);
    engine.destroy(p, 1.5f / 64.0f);
    engine.destroy(a, 1.25f / 64.0f);
    engine.destroy(c, 2.0f / 64.0f);  // brought forward: keeps its place, first
    engine.destroy(c, 50.0f);         // later: ignored
    engine.step();  // clock 2/64
    EXPECT_EQ(engine.liveObjectCount(), 3u) << "b alone is due";
    calls().clear();
    engine.step();  // clock 3/64
    std::vector<std::string> destroys;
    for (const std::string& s : calls())
        if (s.ends_with(".destroy")) destroys.push_back(s);
    EXPECT_EQ(destroys, (std::vector<std::string>{"c.destroy", "p.destroy", "a.destroy"}));
    EXPECT_EQ(engine.liveObjectCount(), 0u);
    for (int f = 0; f < 3; ++f) engine.step();  // the entries left behind find their objects gone
    EXPECT_EQ(engine.liveObjectCount(), 0u);
}

TEST_F(ObjectsTest, DestroyTakesChildrenAlongAndCallsDisableThenDestroy) {
    GameObject* p = engine.createObject("p");
    GameObject* c = engine.createObject("c", p);
    rec(p, "p");
    rec(c, "c");
    engine.step();
    calls().clear();
    ObjRef rc(c);
    engine.destroy(p);
    engine.step();
    EXPECT_FALSE(rc.alive());
    auto& l = calls();
    auto pos = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) - l.begin(); };
    EXPECT_LT(pos("p.disable"), pos("p.destroy"));
    EXPECT_LT(pos("c.disable"), pos("c.destroy"));
    // p is marked before the step and still updates in it, since the object goes only at the
    // frame's end.
    EXPECT_LT(pos("p.update"), pos("p.destroy"));
}

TEST_F(ObjectsTest, SwitchingOffStopsUpdatesAndSwitchingOnResumesThem) {
    GameObject* o = engine.createObject("o");
    auto* c = o->addComponent<Counter>();
    engine.step();
    EXPECT_EQ(c->updates, 1);
    o->setActive(false);
    engine.step();
    EXPECT_EQ(c->updates, 1);
    o->setActive(true);
    engine.step();
    EXPECT_EQ(c->updates, 2);
}

TEST_F(ObjectsTest, FirstActivationRunsTheHooksThatHadNotRun) {
    GameObject* p = engine.createObject("p");
    // p is off before c gets its recorder, so awake has to wait as well.
    p->setActive(false);
    GameObject* c = engine.createObject("c", p);
    rec(c, "c");
    EXPECT_TRUE(calls().empty());
    engine.step();
    EXPECT_TRUE(calls().empty());
    // Awake and enable run inside this call; start still waits for the next step.
    p->setActive(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"c.awake", "c.enable"}));
    engine.step();
    EXPECT_EQ(calls().at(2), "c.start");
}

TEST_F(ObjectsTest, AStartRunNowIsNotRunAgainAndLeavesOthersToTheStartStep) {
    GameObject* p = engine.createObject("p");
    p->setActive(false);
    rec(p, "p");
    GameObject* c = engine.createObject("c", p);
    rec(c, "c");
    engine.step();
    engine.startNow(*p);
    EXPECT_TRUE(calls().empty()) << "a switched-off object starts nothing";
    p->setActive(true);
    // Only p's own pending start runs here; its child c keeps its start for the step.
    engine.startNow(*p);
    EXPECT_EQ(calls(), (std::vector<std::string>{"p.awake", "p.enable", "c.awake", "c.enable", "p.start"}));
    engine.step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"p.awake", "p.enable", "c.awake", "c.enable", "p.start", "c.start",
                                                 "p.update", "c.update"}));
}

TEST_F(ObjectsTest, AnObjectSwitchedOffByAnEarlierUpdateMissesItsOwn) {
    struct Switcher : ComponentOf<Switcher> {
        ObjRef target;
        void update() override {
            if (auto* t = target.get()) t->setActive(false);
        }
    };
    // a is created first, so it updates before b and switches b off in the same frame. A list of
    // updates fixed at the start of the frame would still have given b one.
    GameObject* a = engine.createObject("a");
    GameObject* b = engine.createObject("b");
    a->addComponent<Switcher>()->target = b;
    auto* c = b->addComponent<Counter>();
    engine.step();
    EXPECT_EQ(c->updates, 0);
}

TEST_F(ObjectsTest, UpdatesRunInCreationOrderThenComponentOrder) {
    GameObject* a = engine.createObject("a");
    GameObject* b = engine.createObject("b");
    // b gets its recorder first, yet a's two update first: the age of the objects decides, then
    // the order of components within one.
    rec(b, "b1");
    rec(a, "a1");
    rec(a, "a2");
    engine.step();
    std::vector<std::string> updates;
    for (auto& s : calls())
        if (s.ends_with(".update")) updates.push_back(s);
    EXPECT_EQ(updates, (std::vector<std::string>{"a1.update", "a2.update", "b1.update"}));
}

TEST_F(ObjectsTest, ObjectsCreatedDuringUpdatesStartAndUpdateNextFrame) {
    struct Spawner : ComponentOf<Spawner> {
        ObjRef made;
        void update() override {
            // The handle limits the spawning to one object, so the second frame adds no more hook
            // calls from a new one.
            if (!made) {
                GameObject* o = engine().createObject("spawned");
                o->addComponent<Recorder>("s");
                made = o;
            }
        }
    };
    engine.createObject("sp")->addComponent<Spawner>();
    // The new object comes after the spawner in creation order but is not reached in this frame;
    // only the hooks inside addComponent run.
    engine.step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"s.awake", "s.enable"}));
    engine.step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"s.awake", "s.enable", "s.start", "s.update"}));
}

TEST_F(ObjectsTest, FindByTagReturnsTheFirstActiveObjectInCreationOrder) {
    GameObject* a = engine.createObject("a");
    GameObject* b = engine.createObject("b");
    GameObject* c = engine.createObject("c");
    a->setTag("Enemys");
    b->setTag("Enemys");
    c->setTag("Enemys");
    EXPECT_EQ(engine.findWithTag("Enemys"), a);
    a->setActive(false);
    EXPECT_EQ(engine.findWithTag("Enemys"), b);
    EXPECT_EQ(engine.findAllWithTag("Enemys").size(), 2u);
    EXPECT_EQ(engine.findWithTag("Nothing"), nullptr);
}

TEST_F(ObjectsTest, DisabledComponentNeitherStartsNorUpdatesUntilEnabled) {
    GameObject* o = engine.createObject("o");
    auto* r = rec(o, "r");
    // Awake and enable already ran in addComponent, so switching off adds a disable. Start has not
    // run and stays due until the component is on again.
    r->setEnabled(false);
    engine.step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"r.awake", "r.enable", "r.disable"}));
    r->setEnabled(true);
    engine.step();
    EXPECT_EQ(calls().back(), "r.update");
    // The start held back since the first step comes right before the first update.
    EXPECT_EQ(calls().at(calls().size() - 2), "r.start");
}

TEST_F(ObjectsTest, DestroyingAComponentAloneLeavesTheObject) {
    GameObject* o = engine.createObject("o");
    auto* c = o->addComponent<Counter>();
    Ref<Counter> rc(c);
    engine.destroy(c);
    EXPECT_EQ(o->getComponent<Counter>(), nullptr) << "pending destroy is not found";
    engine.step();
    EXPECT_FALSE(rc.alive());
    EXPECT_TRUE(ObjRef(o).alive());
}

// A component whose own destruction asks for another object's component to go.
struct DestroysAnotherOnDestroy : ComponentOf<DestroysAnotherOnDestroy> {
    Ref<Counter> victim;
    void onDestroy() override {
        if (Counter* c = victim.get()) Engine::current().destroy(c);
    }
};

TEST_F(ObjectsTest, AComponentAskedToGoWhoseObjectGoesInTheSamePassIsSkippedSafely) {
    GameObject* x = engine.createObject("x");
    GameObject* y = engine.createObject("y");
    Counter* c = y->addComponent<Counter>();
    x->addComponent<DestroysAnotherOnDestroy>()->victim = c;
    ObjRef yRef(y);
    // x is asked first, so its hook runs while y's component still exists and the handle still
    // finds it.
    engine.destroy(x);
    engine.destroy(y);
    engine.step();  // x's hook marks y's component while y is due in the same pass
    EXPECT_FALSE(yRef.alive());
    // If the request for the component is left over for the next pass, it must find its object
    // gone here.
    engine.step();
}

// Switches another component on or off from its own update.
struct Switcher : ComponentOf<Switcher> {
    // Has to be set before the first step, as update() uses it directly.
    Component* target = nullptr;
    bool on = false;
    void update() override {
        calls().push_back("switch");
        target->setEnabled(on);
    }
};

TEST_F(ObjectsTest, WhichComponentsUpdateFollowsTheirFlagsAsTheyChangeAlsoAfterOneBeforeThemWent) {
    GameObject* o = engine.createObject("o");
    Recorder* a = rec(o, "a");
    Recorder* b = rec(o, "b");
    rec(o, "c");
    // Runs one frame and returns only its updates and switch marks, in order.
    auto updates = [&] {
        calls().clear();
        engine.step();
        std::vector<std::string> out;
        for (const std::string& c : calls())
            if (c.ends_with(".update") || c == "switch") out.push_back(c);
        return out;
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(updates(), (L{"a.update", "b.update", "c.update"}));
    b->setEnabled(false);
    EXPECT_EQ(updates(), (L{"a.update", "c.update"}));
    // Unlike an object marked as a whole, which still updates in its last frame, a component
    // marked alone stops at once.
    engine.destroy(a);
    EXPECT_EQ(updates(), (L{"c.update"})) << "a is marked, so it no longer updates";
    EXPECT_EQ(updates(), (L{"c.update"})) << "with a gone, b is first and still off";
    b->setEnabled(true);
    EXPECT_EQ(updates(), (L{"b.update", "c.update"}));
    rec(o, "d");
    EXPECT_EQ(updates(), (L{"b.update", "c.update", "d.update"}));

    // Switched on or off by an earlier update of the same frame: the later one sees it at once.
    GameObject* p = engine.createObject("p");
    auto* s = p->addComponent<Switcher>();
    Recorder* e = rec(p, "e");
    s->target = e;
    s->on = true;
    (void)updates();
    // The switcher was added before e, so its update comes first and decides whether e's runs in
    // the same frame.
    s->on = false;
    EXPECT_EQ(updates(), (L{"b.update", "c.update", "d.update", "switch"}));
    s->on = true;
    EXPECT_EQ(updates(), (L{"b.update", "c.update", "d.update", "switch", "e.update"}));
}

// Overrides no hook, so it takes a place among the components without having an update.
struct Idle : ComponentOf<Idle> {};

TEST_F(ObjectsTest, AnObjectWithMoreThanSixtyFourComponentsUpdatesThemAll) {
    // The walk skips from one updating component to the next among the first 64, jumps past the
    // 64th when none is left there, and reads the rest one by one: with the last of the first 64
    // idle or updating, all of them update.
    for (const int idleFrom : {50, 64}) {
        GameObject* o = engine.createObject("o");
        std::vector<Counter*> counters;
        for (int k = 0; k < 70; ++k) {
            if (k >= idleFrom && k < 64) o->addComponent<Idle>();
            // The null keeps a counter's index equal to its component's place on the object.
            counters.push_back(k >= idleFrom && k < 64 ? nullptr : o->addComponent<Counter>());
        }
        // Place 66 lies in the part read one by one, where a switched-off component has to be
        // passed over too.
        counters[66]->setEnabled(false);
        engine.run(2);
        for (size_t k = 0; k < counters.size(); ++k)
            if (counters[k]) {
                EXPECT_EQ(counters[k]->updates, k == 66 ? 0 : 2) << k << ", idle from " << idleFrom;
            }
        engine.destroy(o);
    }
}

TEST_F(ObjectsTest, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    GameObject* p = engine.createObject("p");
    GameObject* c = engine.createObject("c", p);
    c->addComponent<Counter>();
    c->setActive(false);
    // c itself is switched off; true as the argument lets the search include it.
    EXPECT_EQ(p->getComponentInChildren<Counter>(), nullptr);
    EXPECT_NE(p->getComponentInChildren<Counter>(true), nullptr);
}

}  // namespace

/*
 * Checks how objects are built from templates and how scenes replace each other, mostly by the
 * order of hook calls on the shared list. Both fixtures clear that list first, because it is
 * static and would otherwise carry entries over from an earlier test. Each then registers builder
 * functions, and the tests call instantiate or load a scene and look at which hooks ran before the
 * call returned and which waited for a step. Create hooks (awake, enable) run inside the call,
 * start hooks in the next frame.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace eng;
using testing_support::calls;
using testing_support::fixed;
using testing_support::Recorder;

namespace {

// The default rate of 1 differs from the 2 set by the template's builder, so awake can tell
// whether the template's fields had already been copied.
struct Gun : ComponentOf<Gun> {
    float rate = 1.0f;
    ObjRef muzzle;  // points into the same tree
    bool awokeWithRate2 = false;
    void awake() override { awokeWithRate2 = rate == 2.0f; }
    // The copied muzzle still refers to the template's child; remap exchanges it for the matching
    // child of the copy. A component with references into its own tree needs this override, or its
    // copies would share the template's object.
    void remapRefs(const RefRemap& remap) override { muzzle = remap(muzzle); }
};

struct TemplatesTest : ::testing::Test {
    Engine engine{fixed()};
    void SetUp() override {
        calls().clear();
        engine.registerTemplate("Ship", [](GameObject& root) {
            root.setTag("Player");
            // Parented to the root, so it is part of the tree that gets copied and muzzle can be
            // remapped.
            GameObject* m = root.engine().createObject("Muzzle", &root);
            m->transform().setLocalPosition({0, 1});
            auto* g = root.addComponent<Gun>();
            g->rate = 2.0f;
            g->muzzle = m;
            root.addComponent<Recorder>("ship");
        });
    }
};

TEST_F(TemplatesTest, TemplatesStayOutOfTheSceneAndRunNoHooks) {
    ObjRef t = engine.getTemplate("Ship");
    ASSERT_TRUE(t.alive());
    EXPECT_TRUE(t->isPrototype());
    EXPECT_TRUE(calls().empty());
    // The builder has run and set this tag, yet searches and the live count pass over prototypes.
    EXPECT_EQ(engine.findWithTag("Player"), nullptr);
    EXPECT_EQ(engine.liveObjectCount(), 0u);
    engine.step();
    EXPECT_TRUE(calls().empty());
}

TEST_F(TemplatesTest, ACopyRunsItsCreateHooksBeforeInstantiateReturnsWithFieldsCopied) {
    GameObject* s = engine.instantiate(engine.getTemplate("Ship"), Vec2{3, 4}, 90.0f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(calls(), (std::vector<std::string>{"ship.awake", "ship.enable"}));
    auto* g = s->getComponent<Gun>();
    EXPECT_TRUE(g->awokeWithRate2) << "the copy's fields are in place before awake";
    EXPECT_EQ(s->transform().position(), (Vec2{3, 4}));
    // The reference into the tree points at the copy's own child.
    ASSERT_TRUE(g->muzzle.alive());
    EXPECT_EQ(g->muzzle.get()->transform().parentObject(), s);
    EXPECT_FALSE(g->muzzle->isPrototype());
    // Caller sets a field before start.
    g->rate = 5.0f;
    engine.step();
    // Entries 0 and 1 are the awake and enable calls made by instantiate, so index 2 is the first
    // call of the step.
    EXPECT_EQ(calls().at(2), "ship.start");
}

TEST_F(TemplatesTest, ChangingACopyLeavesTheTemplateAlone) {
    GameObject* s = engine.instantiate(engine.getTemplate("Ship"));
    s->getComponent<Gun>()->rate = 9.0f;
    s->transform().setLocalScale(3.0f);
    // Made after the first copy was changed: rate 2 and scale 1 show that the changes reached
    // neither the template nor later copies.
    GameObject* s2 = engine.instantiate(engine.getTemplate("Ship"));
    EXPECT_EQ(s2->getComponent<Gun>()->rate, 2.0f);
    EXPECT_EQ(s2->transform().localScale(), (Vec2{1, 1}));
}

TEST_F(TemplatesTest, UnknownTemplateGivesANullHandleAndInstantiateReturnsNull) {
    ObjRef t = engine.getTemplate("Nope");
    EXPECT_FALSE(t.alive());
    EXPECT_EQ(engine.instantiate(t), nullptr);
}

TEST_F(TemplatesTest, ACopyOfAnInactiveTemplateWakesOnlyWhenSwitchedOn) {
    engine.registerTemplate("Off", [](GameObject& root) {
        root.setActive(false);
        root.addComponent<Recorder>("off");
    });
    GameObject* o = engine.instantiate(engine.getTemplate("Off"));
    EXPECT_TRUE(calls().empty());
    // The copy takes over the inactive state, so instantiate ran no hooks. Switching it on runs
    // awake and then enable within this call, with no step needed.
    o->setActive(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"off.awake", "off.enable"}));
}

struct ScenesTest : ::testing::Test {
    Engine engine{fixed()};
    void SetUp() override {
        calls().clear();
        engine.registerScene("A", [](Engine& e) {
            e.createObject("a1")->addComponent<Recorder>("a1");
            e.createObject("a2")->addComponent<Recorder>("a2");
        });
        engine.registerScene("B", [](Engine& e) { e.createObject("b1")->addComponent<Recorder>("b1"); });
    }
};

TEST_F(ScenesTest, EveryCreateHookOfASceneRunsBeforeAnyStartHook) {
    engine.loadSceneNow("A");
    // The hooks run in passes over the whole scene, not object by object: every awake, then every
    // enable. An awake can therefore count on all of the scene's objects existing, but not on
    // their being enabled.
    EXPECT_EQ(calls(), (std::vector<std::string>{"a1.awake", "a2.awake", "a1.enable", "a2.enable"}));
    engine.step();
    EXPECT_EQ(calls().at(4), "a1.start");
    EXPECT_EQ(calls().at(5), "a2.start");
}

TEST_F(ScenesTest, APlainLoadSwitchesAtTheEndOfTheFrameAndDestroysTheOldScene) {
    engine.loadSceneNow("A");
    engine.step();
    // Empties the list so that the positions looked up below come from the switching frame alone.
    calls().clear();
    EXPECT_TRUE(engine.loadScene("B"));
    EXPECT_EQ(engine.activeScene(), "A");
    engine.step();
    EXPECT_EQ(engine.activeScene(), "B");
    auto& l = calls();
    // Gives the index of the first match, or the list's length if there is none; a missing
    // "a1.destroy" would thus fail the comparison with "b1.awake".
    auto pos = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) - l.begin(); };
    EXPECT_LT(pos("a1.update"), pos("a1.destroy"));
    EXPECT_LT(pos("a1.destroy"), pos("b1.awake"));
    EXPECT_EQ(engine.findByName("a1"), nullptr);
}

TEST_F(ScenesTest, AnAsyncLoadSwitchesAtTheEndOfTheNextFrameAndARepeatedRequestIsMerged) {
    struct Asker : ComponentOf<Asker> {
        // Asks again in each frame it lives, which gives the repeated request that has to be
        // merged.
        void update() override { engine().loadSceneAsync("B"); }
    };
    engine.loadSceneNow("A");
    engine.createObject("asker")->addComponent<Asker>();
    uint64_t loads = engine.sceneLoads();
    engine.step();  // frame 1 asks
    EXPECT_EQ(engine.activeScene(), "A");
    engine.step();  // frame 2 asks again (merged); the switch comes at its end
    EXPECT_EQ(engine.activeScene(), "B");
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
    engine.run(3);
    // Three more frames leave the count alone, so the second request did not stay queued as a load
    // of its own.
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
}

TEST_F(ScenesTest, AnUnknownSceneIsLoggedAndIgnored) {
    std::vector<std::string> lines;
    log::setSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    log::setQuiet(true);
    engine.loadSceneNow("A");
    EXPECT_FALSE(engine.loadScene("Nowhere"));
    engine.step();
    EXPECT_EQ(engine.activeScene(), "A");
    // The sink refers to the local list, so it is taken out before the test can return. This also
    // comes ahead of the ASSERT below, which leaves the function when it fails.
    log::setSink({});
    log::setQuiet(false);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Nowhere"), std::string::npos);
}

TEST_F(ScenesTest, PersistentObjectsSurviveALoadAndTheClockIsNotReset) {
    engine.loadSceneNow("A");
    GameObject* keep = engine.createObject("keep");
    engine.dontDestroyOnLoad(keep);
    engine.run(10);
    double before = engine.time();
    engine.loadScene("B");
    engine.step();
    // The handle is asked instead of the raw pointer, which could not be read if the load had
    // destroyed the object.
    EXPECT_TRUE(ObjRef(keep).alive());
    EXPECT_GT(engine.time(), before);
}

}  // namespace

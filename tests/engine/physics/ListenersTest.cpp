// Contacts reach only the components that listen, and pairs nobody hears are dropped unseen.
#include "tests/engine/physics/PhysicsFixture.h"

#include <utility>

using namespace eng;
using namespace physics_test;

namespace {

// Hears only enters, and only from objects with one of its tags.
class TaggedEnter : public ComponentOf<TaggedEnter> {
public:
    Log* out = nullptr;
    std::string tagA, tagB;
    void onTriggerEnter(GameObject& o) override {
        out->push_back(gameObject().name() + " hears " + o.name() + " @" + std::to_string(engine().frameCount()));
    }
    // The tags are filled in after the component has been added, so they must be set before the
    // next step for the filter to count there.
    ContactTags contactTags() const override { return ContactTags::only({tagA, tagB}); }
};

// Overrides no hook at all, so it stands for a component that contact reports should pass over.
class Quiet : public ComponentOf<Quiet> {};
// The body of the hook is empty because the tests look only at whether the class overrides it.
class StaysOnly : public ComponentOf<StaysOnly> {
public:
    void onTriggerStay(GameObject&) override {}
};
// Gets the stay hook from its base and adds the exit hook, so its mask must hold both bits.
class ExitsBelow : public ComponentOf<ExitsBelow, StaysOnly> {
public:
    void onTriggerExit(GameObject&) override {}
};

// The masks belong to the type, not to one object, and are what lets physics skip components
// without calling them. An inherited override has to count, or ExitsBelow would lose its stays.
TEST(ContactHooks, AClassListsTheHooksThatItOrAClassBelowItOverrides) {
    EXPECT_EQ(Quiet().type().contactHooks, 0);
    EXPECT_EQ(StaysOnly().type().contactHooks, kStayHook);
    EXPECT_EQ(ExitsBelow().type().contactHooks, kStayHook | kExitHook);
    EXPECT_EQ(ContactRecorder().type().contactHooks, kEnterHook | kStayHook | kExitHook);
    EXPECT_EQ(CircleCollider().type().contactHooks, 0);
    // The update walk passes over classes that never override update().
    EXPECT_FALSE(CircleCollider().type().updates);
    EXPECT_FALSE(ExitsBelow().type().updates);
    EXPECT_TRUE(AtFrame().type().updates);
}

// Writes each contact under its own label, so that several on one object tell apart.
class Labelled : public ComponentOf<Labelled> {
public:
    Log* out = nullptr;
    std::string label;
    std::function<void()> onFirstEnter;
    void onTriggerEnter(GameObject& o) override {
        write("enter", o);
        // The member is emptied before the call, so the function runs once even if it leads to
        // another enter, and the local copy keeps it alive while it runs.
        if (auto fn = std::exchange(onFirstEnter, nullptr)) fn();
    }
    void onTriggerStay(GameObject& o) override { write("stay", o); }

private:
    void write(const char* kind, const GameObject& o) {
        out->push_back(label + " " + kind + " " + o.name() + " @" + std::to_string(engine().frameCount()));
    }
};

struct Listeners : PhysicsTest {
    // Has a collider but no listener, so a pair of two such objects has nobody to hear it.
    GameObject* silent(const std::string& name, Vec2 pos, const std::string& tag) {
        GameObject* o = engine.createObject(name);
        o->transform().setPosition(pos);
        o->setTag(tag);
        o->addComponent<Quiet>();
        o->addComponent<CircleCollider>()->radius = 0.5f;
        return o;
    }
    Labelled* labelled(GameObject* o, std::string label) {
        auto* l = o->addComponent<Labelled>();
        l->out = &log;
        l->label = std::move(label);
        return l;
    }
    TaggedEnter* hearing(GameObject* o, std::string tagA, std::string tagB = {}) {
        auto* t = o->addComponent<TaggedEnter>();
        t->out = &log;
        t->tagA = std::move(tagA);
        t->tagB = std::move(tagB);
        return t;
    }
};

// The bullet overlaps both others at a distance of 0.9, while those two are 1.8 apart. The enemy's
// tag is not on the bullet's list and the enemy has no listener, so that pair gives no call. In
// frame 2 only the ship writes, as the bullet overrides no stay hook.
TEST_F(Listeners, ATaggedListenerHearsItsTagsAloneAndTheOtherSideHearsThoseContactsToo) {
    GameObject* bullet = silent("bullet", {0, 0}, "Shots");
    hearing(bullet, "Ship", "Wall");
    silent("enemy", {0.9f, 0}, "Enemy");
    GameObject* ship = silent("ship", {-0.9f, 0}, "Ship");
    ship->addComponent<ContactRecorder>()->out = &log;
    EXPECT_EQ(run(2), (Log{"bullet hears ship @1", "ship enter bullet @1", "ship stay bullet @2"}));
}

TEST_F(Listeners, APairNobodyHearsBeginsWhenAListenerJoinsEvenIfItHadOverlappedLongBefore) {
    silent("a", {0, 0}, "A");
    GameObject* b = silent("b", {0.3f, 0}, "B");
    // Added in frame 3's update, after that frame's contacts. The overlap dates from frame 1, yet
    // b hears an enter in frame 4, because the unheard pair was not kept as a contact.
    at(3, [&] { b->addComponent<ContactRecorder>()->out = &log; });
    EXPECT_EQ(run(4), (Log{"b enter a @4"}));
    EXPECT_EQ(run(1), (Log{"b stay a @5"}));
}

TEST_F(Listeners, ATagChangeCountsFromTheNextStepAsANewPair) {
    GameObject* hunter = silent("hunter", {0, 0}, "Hunter");
    hearing(hunter, "Prey");
    GameObject* other = silent("other", {0.3f, 0}, "Stone");
    EXPECT_TRUE(run(2).empty());
    // The objects have not moved, so the tag alone makes the pair count. Frame 4 writes nothing,
    // since the hunter hears enters only.
    other->setTag("Prey");
    EXPECT_EQ(run(2), (Log{"hunter hears other @3"}));
}

TEST_F(Listeners, AListenerAddedInAContactHearsFromTheNextReportOnAndOneTakenAwayLeavesTheRestHearing) {
    // a's components: a1, a non-listener, a2, the collider, and later a3.
    GameObject* a = engine.createObject("a");
    Labelled* a1 = labelled(a, "a1");
    a->addComponent<Quiet>();
    labelled(a, "a2");
    a->addComponent<CircleCollider>()->radius = 0.5f;
    // a3 joins while the contact with b is being reported. It misses that one but hears c's enter
    // later in the same step.
    a1->onFirstEnter = [&] { labelled(a, "a3"); };
    circle("b", {0.6f, 0});
    circle("c", {-0.6f, 0});
    EXPECT_EQ(run(), (Log{"a1 enter b @1", "a2 enter b @1", "b enter a @1", "a1 enter c @1", "a2 enter c @1",
                          "a3 enter c @1", "c enter a @1"}));
    // Removes a1 after frame 2's contacts, so frame 3 is the first without it; a2 and a3 keep
    // their order.
    at(2, [&] { engine.destroy(a1); });
    run();
    EXPECT_EQ(run(), (Log{"a2 stay b @3", "a3 stay b @3", "b stay a @3", "a2 stay c @3", "a3 stay c @3", "c stay a @3"}));
}

}  // namespace

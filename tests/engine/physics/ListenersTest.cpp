// Contacts reach only the components that listen, and pairs nobody hears are dropped unseen.
#include "tests/engine/physics/PhysicsFixture.h"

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
    ContactTags contactTags() const override { return ContactTags::only({tagA, tagB}); }
};

class Quiet : public ComponentOf<Quiet> {};
class StaysOnly : public ComponentOf<StaysOnly> {
public:
    void onTriggerStay(GameObject&) override {}
};
class ExitsBelow : public ComponentOf<ExitsBelow, StaysOnly> {
public:
    void onTriggerExit(GameObject&) override {}
};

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

struct Listeners : PhysicsTest {
    GameObject* silent(const std::string& name, Vec2 pos, const std::string& tag) {
        GameObject* o = engine.createObject(name);
        o->transform().setPosition(pos);
        o->setTag(tag);
        o->addComponent<Quiet>();
        o->addComponent<CircleCollider>()->radius = 0.5f;
        return o;
    }
    TaggedEnter* hearing(GameObject* o, std::string tagA, std::string tagB = {}) {
        auto* t = o->addComponent<TaggedEnter>();
        t->out = &log;
        t->tagA = std::move(tagA);
        t->tagB = std::move(tagB);
        return t;
    }
};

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
    at(3, [&] { b->addComponent<ContactRecorder>()->out = &log; });
    EXPECT_EQ(run(4), (Log{"b enter a @4"}));
    EXPECT_EQ(run(1), (Log{"b stay a @5"}));
}

TEST_F(Listeners, ATagChangeCountsFromTheNextStepAsANewPair) {
    GameObject* hunter = silent("hunter", {0, 0}, "Hunter");
    hearing(hunter, "Prey");
    GameObject* other = silent("other", {0.3f, 0}, "Stone");
    EXPECT_TRUE(run(2).empty());
    other->setTag("Prey");
    EXPECT_EQ(run(2), (Log{"hunter hears other @3"}));
}

}  // namespace

// The developer probe reads its three settings entries each with its own type.
#include <gtest/gtest.h>

#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "game/behaviours/test.h"
#include "game/state/SettingsKeys.h"
#include "tests/game/behaviours/FrameScene.h"

namespace {

using behaviours_test::BehaviourTest;
using behaviours_test::Scene;

// Gives each test an empty settings store of its own, so values written by one test cannot reach
// the other.
class DeveloperProbe : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        previous_ = eng::Prefs::install(&store_);
    }
    void TearDown() override {
        // The earlier store goes back before store_ is destroyed with the fixture, or Prefs would
        // keep pointing at a dead object. Teardown runs in the reverse order of SetUp.
        eng::Prefs::install(previous_);
        BehaviourTest::TearDown();
    }

private:
    eng::SettingsStore store_;
    eng::SettingsStore* previous_ = nullptr;
};

TEST_F(DeveloperProbe, LogsAAsAFloatBAsAnIntAndCAsAText) {
    ASSERT_TRUE(game::keys::a.write(1.5f));
    ASSERT_TRUE(game::keys::b.write(7));
    ASSERT_TRUE(game::keys::c.write("hello"));
    Scene s;
    game::test* probe = s.with<game::test>();
    probe->list2 = {1, 2};
    s.frames(1);
    EXPECT_TRUE(log.has("5_2"));
    EXPECT_TRUE(log.has("0 2 0"));
    EXPECT_TRUE(log.has("1.5 7 hello"));
}

TEST_F(DeveloperProbe, LogsTheEmptyDefaultsWhenNothingIsStored) {
    Scene s;
    s.with<game::test>();
    s.frames(1);
    // A float 0, an int 0 and an empty text joined by spaces, hence the space at the end.
    EXPECT_TRUE(log.has("0 0 "));
}

}  // namespace

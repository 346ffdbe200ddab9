// The battle's ad revive end to end: the death panel's ad button, a video played on real time
// while the game stands frozen, and the reward that revives the ship once.
#include "engine/ads/Attribution.h"
#include "engine/ads/RewardedVideoService.h"
#include "game/ads/RewardedAdBridge.h"
#include "tests/game/battle/PanelFixture.h"

namespace ads_test {
namespace {

using battle_test::PanelTest;
using eng::ads::AdScript;
using eng::ads::RewardOrder;
using eng::ads::Viewing;
using game::G_V_C;

class AdRevive : public PanelTest {
protected:
    void start(AdScript s) {
        video = engine.addModule<eng::ads::RewardedVideoService>();
        video->setScript(std::move(s));
        makePanels();
        frames(1);
    }
    game::RewardedAdBridge& bridge() { return *director->getComponent<game::RewardedAdBridge>(); }
    bool adButtonUsable() const { return director->deathPanel.reviveButtomAds->interactable; }

    eng::ads::RewardedVideoService* video = nullptr;
};

struct Case {
    const char* name;
    AdScript script;
};

class AdReviveCases : public AdRevive, public testing::WithParamInterface<Case> {};

// However the reward is reported (its amount, before or after the hidden event, from another
// thread), it revives the ship once and retires the ad button.
TEST_P(AdReviveCases, AWatchedVideoRevivesTheShipWithTimeFrozenUntilTheReward) {
    AdScript s = GetParam().script;
    s.videoLength = 1.0;
    start(s);
    dieAndWaitForPanel();
    ASSERT_EQ(timeScale(), 0.0f);
    ASSERT_TRUE(bridge().isRewardedAdReady());
    int revivesLeft = G_V_C::reviveNum;
    director->FuhuoButton();
    frames(60);
    EXPECT_EQ(ship(), nullptr);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(adButtonUsable());
    frames(8);
    EXPECT_NE(ship(), nullptr);
    EXPECT_EQ(live("Player"), 1);
    EXPECT_EQ(live("ReviveBomb"), 1);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(shown(director->deathPanel.endGUI));
    EXPECT_FALSE(adButtonUsable());
    EXPECT_EQ(G_V_C::reviveNum, revivesLeft);
}

INSTANTIATE_TEST_SUITE_P(Rewards, AdReviveCases,
                         testing::Values(Case{"amount0", {.rewardAmount = 0}}, Case{"amount1000", {.rewardAmount = 1000}},
                                         Case{"afterHidden", {.rewardOrder = RewardOrder::AfterHidden}},
                                         Case{"twoRewards", {.rewardsPerShowing = 2}},
                                         Case{"fromThread", {.fromThread = true}},
                                         Case{"noPauseNotice", {.pauseAround = false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdRevive, WithNoVideoTheAdButtonDoesNothingAndTimeStaysFrozen) {
    start({.loads = {eng::ads::LoadOutcome::Fail}});
    dieAndWaitForPanel();
    director->FuhuoButton();
    seconds(5.0);
    EXPECT_EQ(ship(), nullptr);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(shown(director->deathPanel.endGUI));
    EXPECT_TRUE(adButtonUsable());
}

TEST_F(AdRevive, AVideoClosedEarlyPaysNothingAndTheNextOneCanBeWatched) {
    start({.videoLength = 1.0, .viewings = {Viewing::Close, Viewing::Watch}});
    dieAndWaitForPanel();
    director->FuhuoButton();
    seconds(2.0);
    EXPECT_EQ(ship(), nullptr);
    EXPECT_TRUE(adButtonUsable());
    ASSERT_TRUE(bridge().isRewardedAdReady()) << "the hidden event loaded the next video";
    director->FuhuoButton();
    seconds(1.5);
    EXPECT_NE(ship(), nullptr);
    EXPECT_FALSE(adButtonUsable());
}

// Every live bridge hears every reward: only the one that showed the video pays.
TEST_F(AdRevive, ARewardForAVideoAnotherBridgeShowedRevivesNothing) {
    start({.videoLength = 1.0});
    auto* other = engine.createObject("Other screen")->addComponent<game::RewardedAdBridge>();
    dieAndWaitForPanel();
    ASSERT_TRUE(other->isRewardedAdReady());
    other->ShowtRewardedAd();
    seconds(2.0);
    EXPECT_EQ(video->counts().rewards, 1);
    EXPECT_EQ(ship(), nullptr);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(adButtonUsable());
}

}  // namespace
}  // namespace ads_test

/*
 * Feeds comma-separated scripts to the ad script parser and checks both results: a script in which
 * fields left out keep their defaults, or no script and an error that mentions the ads item.
 */
#include <gtest/gtest.h>

#include "engine/ads/AdScript.h"

using namespace eng::ads;

namespace {

TEST(AdScriptParse, ItemsApplyOverTheDefaults) {
    ParsedAdScript p = parseAdScript("load=0,loads=failx2;ok;fail,video=3,show=close;watch,reward=after,rewards=2,"
                                     "amount=0,nopause,thread");
    ASSERT_TRUE(p.script) << p.error;
    const AdScript& s = *p.script;
    EXPECT_EQ(s.loadTime, 0.0);
    // The suffix x2 repeats an outcome, so failx2;ok;fail unrolls to four loads: two failures, a
    // success, a failure.
    EXPECT_EQ(s.loads, (std::vector{LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Ok, LoadOutcome::Fail}));
    EXPECT_EQ(s.videoLength, 3.0);
    EXPECT_TRUE(p.videoLengthGiven);
    EXPECT_EQ(s.viewing(0), Viewing::Close);
    // Two viewings are listed, yet index 7 still gets an answer.
    EXPECT_EQ(s.viewing(7), Viewing::Watch);
    EXPECT_EQ(s.rewardOrder, RewardOrder::AfterHidden);
    EXPECT_EQ(s.rewardsPerShowing, 2);
    EXPECT_EQ(s.rewardAmount, 0);
    EXPECT_FALSE(s.pauseAround);
    EXPECT_TRUE(s.fromThread);

    ParsedAdScript none = parseAdScript("none");
    ASSERT_TRUE(none.script);
    EXPECT_EQ(none.script->loadOutcome(0), LoadOutcome::Fail);
    EXPECT_EQ(none.script->loadOutcome(99), LoadOutcome::Fail);
    ParsedAdScript defaults = parseAdScript("");
    ASSERT_TRUE(defaults.script);
    EXPECT_EQ(defaults.script->loadTime, 0.5);
    EXPECT_EQ(defaults.script->videoLength, 1.0);
    EXPECT_FALSE(defaults.videoLengthGiven);
    EXPECT_EQ(defaults.script->loadOutcome(5), LoadOutcome::Ok);
}

TEST(AdScriptParse, AMalformedItemIsNamed) {
    // Well-formed numbers are refused too when out of range (load=1e9, rewards=1000), as are a
    // zero repeat count, an empty item between commas and a value given to the bare flag thread.
    for (const char* bad : {"load=", "load=-1", "load=nan", "load=1e9", "video=x", "loads=ok;maybe", "loads=failx0",
                            "loads=failx", "loads=", "show=skip", "reward=never", "rewards=-1", "rewards=1000",
                            "amount=1.5", "pause", "load=0,,video=1", "thread=1"}) {
        ParsedAdScript p = parseAdScript(bad);
        EXPECT_FALSE(p.script) << bad;
        EXPECT_NE(p.error.find("ads item"), std::string::npos) << bad << ": " << p.error;
    }
}

}  // namespace

// Bombs: the double tap measured in real time, the cool-down in scaled time, the per-ship
// bombs, ship 21's form switch and the no-bomb feedback.
#include "tests/game/player/ShipFixture.h"

namespace player_test {
namespace {

using game::G_V_C;

class BombTest : public ShipTest {
protected:
    // A ship whose bombs are enabled (1.5 s after its start) and in control.
    void readyShip(int id, int bombs) {
        // The globals are set before the ship is made, so its start already sees them. 100 frames
        // are 1.56 s, just past the 1.5 s delay. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        G_V_C::characterId = id;
        G_V_C::boomV = bombs;
        makeShip();
        frames(100);
        ASSERT_TRUE(G_V_C::isBoom);
    }
    // Two presses `gap` frames apart (1/64 s each).
    void doubleTap(int gap) {
        tap();
        // A tap takes two frames, so gap - 2 idle frames put the second press exactly gap frames
        // after the first.
        frames(gap - 2);
        tap();
    }
};

TEST_F(BombTest, BombsAreEnabledOneAndAHalfSecondsAfterTheShipStarts) {
    makeShip();
    // 96 frames are exactly 1.5 s and bombs are still off; they come on within the next two.
    frames(96);
    EXPECT_FALSE(G_V_C::isBoom);
    frames(2);
    EXPECT_TRUE(G_V_C::isBoom);
}

TEST_F(BombTest, TwoPressesLessThanAFifthOfASecondApartDropOneBomb) {
    readyShip(3, 5);
    doubleTap(13);  // 0.203 s
    EXPECT_EQ(G_V_C::boomV, 5);
    EXPECT_EQ(copies("Boom0"), 0);
    // The second press of the failed pair could open a new pair, so almost half a second passes
    // before the next try.
    frames(30);
    doubleTap(12);  // 0.1875 s
    EXPECT_EQ(G_V_C::boomV, 4);
    EXPECT_EQ(copies("Boom0"), 1);
    EXPECT_EQ(engine.findWithTag("Boom0")->transform().position(), eng::Vec2(0.0f, -5.0f));
    EXPECT_FALSE(state->isGetHurt) << "a bomb makes the ship untouchable";
    EXPECT_EQ(log.count("双击放炸弹"), 1u);
    tap();
    EXPECT_EQ(G_V_C::boomV, 4) << "a third press during the 2 s cool-down drops nothing";
    // 130 frames are 2.03 s, just past the cool-down.
    frames(130);
    doubleTap(6);
    EXPECT_EQ(G_V_C::boomV, 3) << "after the cool-down a new pair drops the next";
}

TEST_F(BombTest, APressWhileBombsAreDisabledIsNotTheFirstTapOfAPair) {
    G_V_C::boomV = 3;
    makeShip();
    frames(88);
    tap();  // frames 89-90, before bombs are enabled at 1.5 s
    frames(8);
    // This press falls after bombs were enabled. It must count as a first tap, although the
    // ignored one came only 10 frames earlier.
    tap();  // 0.156 s after the first
    EXPECT_EQ(G_V_C::boomV, 3);
    frames(3);
    tap();
    EXPECT_EQ(G_V_C::boomV, 2) << "the pair is the two presses after bombs were enabled";
}

TEST_F(BombTest, TheDoubleTapCountsInRealTimeWhileTheGameIsFrozenAndTheCoolDownWaits) {
    readyShip(0, 5);
    engine.setTimeScale(0.0f);
    frames(1);
    doubleTap(12);
    EXPECT_EQ(G_V_C::boomV, 4);
    frames(300);  // almost 5 s of real time, none of game time
    // timerBombCD is 1.0 after a drop and 0.0 once it has run out; with the time scale at zero it
    // must not move at all.
    EXPECT_EQ(control->timerBombCD, 1.0f);
    doubleTap(4);
    EXPECT_EQ(G_V_C::boomV, 4) << "the cool-down has not run out";
    engine.setTimeScale(1.0f);
    frames(130);
    EXPECT_EQ(control->timerBombCD, 0.0f);
}

TEST_F(BombTest, NoBombLeftGivesTheFeedbackAndSpendsNothing) {
    readyShip(0, 0);
    G_V_C::isSound = false;
    size_t voices = audio->voiceCount();
    // Calling Boom directly skips the double tap, so this checks the drop logic alone.
    control->Boom();
    EXPECT_EQ(G_V_C::boomV, 0);
    EXPECT_TRUE(state->isGetHurt);
    EXPECT_EQ(log.count("no BOOM!"), 1u);
    EXPECT_EQ(director->calls, std::vector<std::string>{"BoomUIText"});
    EXPECT_EQ(audio->voiceCount(), voices + 1) << "the no-bomb sound plays with the sound off";
}

// The bomb expected for one ship id: the tag of the created copy, and whether it appears at the
// ship or at the fixed point (0, -5).
struct ShipBomb {
    int id;
    const char* tag;
    bool atShip;
};

class PerShipBomb : public BombTest, public ::testing::WithParamInterface<ShipBomb> {};

TEST_P(PerShipBomb, EachShipDropsItsOwnBombLowOnTheScreenOrAtTheShip) {
    const ShipBomb& c = GetParam();
    readyShip(c.id, 2);
    control->Boom();
    EXPECT_EQ(G_V_C::boomV, 1);
    ASSERT_EQ(copies(c.tag), 1) << "ship " << c.id;
    eng::Vec2 at = engine.findWithTag(c.tag)->transform().position();
    EXPECT_EQ(at, c.atShip ? shipPos() : eng::Vec2(0.0f, -5.0f));
    // Ship 16 gets an extra Baohu copy with its bomb; the other ships tested must not.
    EXPECT_EQ(copies("Baohu"), c.id == 16 ? 1 : 0);
}

// The bomb number does not follow the ship id: 18 uses Boom5 and 20 uses Boom4. Ships 0 and 14
// share Boom0.
INSTANTIATE_TEST_SUITE_P(Ships, PerShipBomb,
                         ::testing::Values(ShipBomb{0, "Boom0", false}, ShipBomb{14, "Boom0", false},
                                           ShipBomb{15, "Boom1", false}, ShipBomb{16, "Boom2", true},
                                           ShipBomb{17, "Boom3", true}, ShipBomb{18, "Boom5", true},
                                           ShipBomb{20, "Boom4", true}));

TEST_F(BombTest, ABombAtTheShipNeedsALiveShipButStillMakesItUntouchable) {
    readyShip(17, 2);
    G_V_C::gameObjCharacter.reset();
    control->Boom();
    EXPECT_EQ(G_V_C::boomV, 2);
    EXPECT_EQ(copies("Boom3"), 0);
    // Protection does not depend on the drop: nothing is created or paid, yet the ship no longer
    // takes hits.
    EXPECT_FALSE(state->isGetHurt);
}

TEST_F(BombTest, AMissingBombEntryCreatesNothingSpendsNothingAndProtectsNothing) {
    readyShip(17, 2);
    control->boom[3].reset();
    control->Boom();
    EXPECT_EQ(G_V_C::boomV, 2);
    EXPECT_TRUE(state->isGetHurt);
    EXPECT_EQ(log.count("bomb template 3 is missing"), 1u);
    // An empty list is a different case from an empty entry: index 3 is now out of range and must
    // be checked before it is read.
    control->boom.clear();
    control->Boom();
    EXPECT_EQ(G_V_C::boomV, 2);
}

class Ship21Test : public BombTest {
protected:
    void SetUp() override {
        // The form is set before the ship is made, and it starts without bombs, so each test
        // grants the MP and bombs it needs.
        G_V_C::nwsStatus = 1;
        G_V_C::nwsI = true;
        readyShip(21, 0);
    }
};

TEST_F(Ship21Test, ExactlyOneHundredMpPaysTheSwitchAndKeepsTheBombs) {
    // The price is 100 and the comparison includes it. MP is tried before bombs, so the one bomb
    // is kept.
    G_V_C::skillTime = 100.0f;
    G_V_C::boomV = 1;
    control->Boom();
    EXPECT_FLOAT_EQ(G_V_C::skillTime, 0.0f);
    EXPECT_EQ(G_V_C::boomV, 1);
    EXPECT_EQ(G_V_C::nwsStatus, 2);
    EXPECT_FALSE(G_V_C::nwsI);
    EXPECT_EQ(copies("Boom7"), 1);
    EXPECT_TRUE(state->isGetHurt) << "the switch never makes ship 21 untouchable";
    G_V_C::skillTime = 150.0f;
    control->Boom();
    // 150 - 100 leaves 50, and the second switch returns from form 2 to form 1 with its own
    // effect, Boom8.
    EXPECT_FLOAT_EQ(G_V_C::skillTime, 50.0f);
    EXPECT_EQ(G_V_C::nwsStatus, 1);
    EXPECT_EQ(copies("Boom8"), 1);
}

TEST_F(Ship21Test, WithoutEnoughMpABombPaysAndGoesOffBeforeTheSwitch) {
    G_V_C::skillTime = 99.0f;
    G_V_C::boomV = 1;
    control->Boom();
    EXPECT_FLOAT_EQ(G_V_C::skillTime, 99.0f);
    EXPECT_EQ(G_V_C::boomV, 0);
    // One copy is the bomb that pays and the other belongs to the switch. The 99 MP are not
    // touched.
    EXPECT_EQ(copies("Boom7"), 2);
    EXPECT_EQ(G_V_C::nwsStatus, 2);
}

TEST_F(Ship21Test, WithNeitherMpNorABombTheFormStaysAndTheFeedbackComesOnce) {
    G_V_C::skillTime = 99.0f;
    control->Boom();
    EXPECT_EQ(G_V_C::nwsStatus, 1);
    EXPECT_EQ(log.count("no BOOM!"), 1u);
    // The feedback must not come twice, once for the missing MP and again for the missing bomb.
    EXPECT_EQ(director->calls, std::vector<std::string>{"BoomUIText"});
    EXPECT_EQ(copies("Boom7"), 0);
}

TEST_F(Ship21Test, DoesNothingAtAllWhileBombsAreDisabledOrTheShipIsGone) {
    // The MP would pay for a switch, so only the two guards, tried one after the other, can stop
    // it. Neither of them gives the no-bomb feedback.
    G_V_C::skillTime = 100.0f;
    G_V_C::isBoom = false;
    control->Boom();
    G_V_C::isBoom = true;
    G_V_C::gameObjCharacter.reset();
    control->Boom();
    EXPECT_FLOAT_EQ(G_V_C::skillTime, 100.0f);
    EXPECT_EQ(G_V_C::nwsStatus, 1);
    EXPECT_EQ(log.count("no BOOM!"), 0u);
}

}  // namespace
}  // namespace player_test

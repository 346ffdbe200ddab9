// The ways out of a battle: the results screen, the restart and the return to the hangar, each
// with time running again first.
#include "engine/settings/Prefs.h"
#include "game/battle/BattleSaves.h"
#include "tests/game/battle/PanelFixture.h"

namespace battle_test {
namespace {

using game::G_V_C;

class LeaveTest : public PanelTest {
protected:
    LeaveTest() {
        makePanels();
        frames(1);
    }
    // Values a run leaves behind, which a new run must not start from.
    static void dirtyRun() {
        G_V_C::CharacterHp = 2.0f;
        G_V_C::isShoot = true;
        G_V_C::skillTime = 33.0f;
        G_V_C::waveCount = 17;
        G_V_C::surScore = 4200;
        G_V_C::equiment1Lv = 4;
    }
    static void expectNewRun() {
        EXPECT_EQ(G_V_C::CharacterHp, 1.0f);
        EXPECT_FALSE(G_V_C::isShoot);
        EXPECT_EQ(G_V_C::skillTime, 0.0f);
        EXPECT_EQ(G_V_C::waveCount, 1);
        EXPECT_EQ(G_V_C::surScore, 0);
        EXPECT_EQ(G_V_C::equiment1Lv, 1);
    }
};

TEST_F(LeaveTest, TheResultsButtonRecordsTheBattleLengthAndLoadsTheResultsWithTimeRunning) {
    seconds(3.0);
    dieAndWaitForPanel();  // the 1.5 s before the freeze count
    director->EndMenu();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(G_V_C::gameTime, 4);
    frames(1);
    EXPECT_EQ(engine.activeScene(), "End");
}

TEST_F(LeaveTest, ARestartWhileFrozenStartsANewRunAndLoadsTheBattleHalfASecondLater) {
    G_V_C::characterId = 5;
    pause();
    frames(3);
    ASSERT_EQ(timeScale(), 0.0f);
    dirtyRun();
    director->Restart();
    EXPECT_EQ(timeScale(), 1.0f);
    expectNewRun();
    // The battle goes on behind the panel meanwhile; none of it reaches the new run.
    dirtyRun();
    frames(31);
    EXPECT_EQ(engine.activeScene(), "");
    frames(1);
    EXPECT_EQ(engine.activeScene(), "Brakmoor");
    expectNewRun();
    EXPECT_EQ(G_V_C::characterId, 5);
}

TEST_F(LeaveTest, ASecondRestartWhileOneIsPendingIsIgnored) {
    director->Restart();
    frames(16);
    director->Restart();
    uint64_t loads = engine.sceneLoads();
    frames(16);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
    frames(40);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
}

TEST_F(LeaveTest, NeitherPauseNorItsFreezeHoldsAPendingRestart) {
    director->Restart();
    pause();
    frames(32);
    EXPECT_EQ(engine.activeScene(), "Brakmoor");
}

TEST_F(LeaveTest, TheReturnSavesTheBankAndGoesThroughThePassThroughScene) {
    pause();
    frames(3);
    G_V_C::gasV = 77;
    director->ReturnMain();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(G_V_C::adsShowSetting, 0);
    EXPECT_EQ(eng::Prefs::getInt("gas", -1), 77);
    EXPECT_EQ(played("click"), 1);
    frames(1);
    EXPECT_EQ(engine.activeScene(), "EndAds");
}

TEST_F(LeaveTest, TheReturnGoesStraightToTheHangarWhenShowadsIsSet) {
    ASSERT_TRUE(eng::Prefs::setInt("showads", 3));
    director->ReturnMain();
    EXPECT_EQ(G_V_C::adsShowSetting, 3);
    frames(1);
    EXPECT_EQ(engine.activeScene(), "Main");
}

// The hangar loads topScore, and a restart skips the hangar: the best stays the best.
TEST_F(LeaveTest, ALowerScoreAfterARestartNeverOverwritesTheStoredBest) {
    G_V_C::surScore = 900;
    killShip();
    ASSERT_EQ(eng::Prefs::getInt("bestScore"), 900);
    director->Restart();
    seconds(0.5);
    ASSERT_EQ(engine.activeScene(), "Brakmoor");
    G_V_C::surScore = 400;
    EXPECT_FALSE(game::saveBestScore());
    EXPECT_EQ(eng::Prefs::getInt("bestScore"), 900);
    G_V_C::surScore = 901;
    EXPECT_TRUE(game::saveBestScore());
    EXPECT_EQ(eng::Prefs::getInt("bestScore"), 901);
}

}  // namespace
}  // namespace battle_test

// The rewarded video in a whole headless battle: the load retries on the battle's clock, and the
// death panel's ad revive played through the local service.
#include <gtest/gtest.h>

#include "app/AdServices.h"
#include "app/PrintedState.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "tests/e2e/BattleDriver.h"

namespace {

using game::G_V_C;

class AdsRun : public ::testing::Test {
protected:
    void start(const std::string& ads) {
        app::Options o;
        // 1/64 has an exact binary form, so frame counts turn into seconds without rounding: 640
        // frames are 10 s.
        o.dt = 1.0 / 64.0;
        o.scene = "Brakmoor";
        o.ads = ads;
        std::string error;
        game = e2e::startHeadless(o, error);
        ASSERT_TRUE(game) << error;
    }
    eng::Engine& engine() { return game->engine(); }
    void runTo(uint64_t frame) {
        while (engine().frameCount() < frame) engine().step();
    }
    const eng::ads::VideoCounts& counts() { return engine().module<eng::ads::RewardedVideoService>()->counts(); }
    game::GameController& director() { return *engine().findObjectOfType<game::GameController>(); }
    // The ship dies in frame 150; the panel shows and time stops 1.5 s later.
    void dieAndWaitForPanel() {
        runTo(149);
        G_V_C::CharacterHp = 0.0f;
        // Bounded at 320 steps, 5 s, so a panel that does not open fails the assertions below and
        // does not hang the run.
        for (int i = 0; i < 64 * 5 && engine().timeScale() != 0.0f; ++i) engine().step();
        ASSERT_EQ(engine().timeScale(), 0.0f);
        ASSERT_TRUE(director().deathPanel.endGUI->activeSelf());
    }
    void pressAdButton() { director().deathPanel.reviveButtomAds->onClick.invoke(); }

    // Declared before the game so that it is destroyed after it: the log sink holds a pointer to
    // this object, and the game may log while it shuts down.
    e2e::LogCapture log;
    std::unique_ptr<app::Game> game;
};

TEST_F(AdsRun, EveryLoadFailingTheBattlesBridgeAsksAgainAfter2Then4Then8Then16Seconds) {
    start("load=0,loads=fail");
    // The battle's start resets the run's values, so the hit points are set after the first frame.
    engine().step();
    G_V_C::CharacterHp = 1000000.0f;  // the ship survives the waves
    // With waits of 2, 4, 8 and 16 s the requests fall at about 0, 2, 6, 14 and 30 s. So 3 have
    // been made by 10 s (frame 640), 4 by 20 s and 5 by 40 s.
    runTo(640);
    EXPECT_EQ(counts().loadRequests, 3);
    runTo(1280);
    EXPECT_EQ(counts().loadRequests, 4);
    runTo(2560);
    EXPECT_EQ(counts().loadRequests, 5);
    const eng::json::Value report = app::adsSection(engine());
    EXPECT_EQ(report["loadRequests"], 5) << report;
    EXPECT_EQ(report["state"], "not loaded") << report;
    EXPECT_EQ(report["initialisations"], 1) << report;
    EXPECT_EQ(report["storeType"], "android") << report;
}

TEST_F(AdsRun, TheDeathPanelsAdButtonRevivesTheShipOnceTheVideoHasPlayedWithTimeFrozen) {
    start("video=1");
    dieAndWaitForPanel();
    pressAdButton();
    // 60 frames are 0.94 s, just short of the 1 s video, and the 8 more below bring it to 1.06 s.
    // The video must therefore advance while the time scale is 0.
    for (int i = 0; i < 60; ++i) engine().step();
    EXPECT_EQ(engine().timeScale(), 0.0f);
    EXPECT_EQ(G_V_C::gameObjCharacter.get(), nullptr);
    for (int i = 0; i < 8; ++i) engine().step();
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_NE(G_V_C::gameObjCharacter.get(), nullptr);
    EXPECT_FALSE(director().deathPanel.endGUI->activeSelf());
    EXPECT_FALSE(director().deathPanel.reviveButtomAds->interactable);
    EXPECT_EQ(counts().rewards, 1);
}

TEST_F(AdsRun, WithNoVideoTheAdButtonDoesNothingAndTimeStaysFrozen) {
    start("none");
    dieAndWaitForPanel();
    pressAdButton();
    for (int i = 0; i < 64 * 3; ++i) engine().step();
    EXPECT_EQ(engine().timeScale(), 0.0f);
    EXPECT_EQ(G_V_C::gameObjCharacter.get(), nullptr);
    // No revive was spent, so the button stays open to another press.
    EXPECT_TRUE(director().deathPanel.reviveButtomAds->interactable);
    EXPECT_EQ(counts().shows, 0);
}

}  // namespace

namespace {

// The window's video layer, as the window installs it, speaks the language that the title picked.
TEST(AdsWindowLayer, TheVideoLayerSpeaksThePlayersLanguage) {
    eng::Screen::reset();
    eng::Engine engine(eng::EngineConfig{.frameTime = 1.0 / 64.0});
    engine.addModule<eng::Input>();
    engine.addModule<eng::Renderer>();
    std::string error;
    ASSERT_TRUE(app::installAdServices(engine, "load=0", false, error)) << error;
    auto* video = engine.module<eng::ads::RewardedVideoService>();
    // Set after the layer is installed, so a layer that fixed its language at installation would
    // fail here.
    G_V_C::languageNum = 4;
    video->load("unit");
    // Gives the load two frames to complete; a 0 from show below means that no video started.
    engine.run(2);
    ASSERT_NE(video->show("unit"), 0u);
    engine.step();
    std::vector<std::string> texts;
    for (const eng::UiDrawItem& it : engine.module<eng::Renderer>()->buildFrame(engine).ui)
        if (it.kind == eng::UiDrawItem::Kind::Text) texts.push_back(it.text);
    // The texts are already collected, so the static state can be restored before the comparison.
    G_V_C::resetToDefaults();
    EXPECT_EQ(texts, (std::vector<std::string>{"보상형 동영상", "5", "건너뛰기"}));
}

}  // namespace

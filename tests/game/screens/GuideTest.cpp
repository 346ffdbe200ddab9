// The beginner's guide: once per store, shown at once, its text after 0.2 s, three sways to
// local x 250, -250 and 250 at 1.2, 3.2 and 5.2 s, hidden at the end; it stands still while time
// does.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Core.h"
#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/screens/XinshouZhiyin.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"
#include "tests/engine/support/LogCapture.h"

namespace {

using game::G_V_C;

// The guide runs on a small hand-built panel in an engine that has only the Tweens module added,
// stepped one frame of 1/64 s at a time. A test first sets the store and the language, then calls
// build(), and the first step starts the guide. What the guide does is read back from the panel's
// active flag, its local x and its text. 1/64 has an exact binary form, so adding up frames brings
// no rounding error into the measured times.
constexpr double kFrame = 1.0 / 64.0;

eng::EngineConfig at64() {
    eng::EngineConfig c;
    c.frameTime = kFrame;
    return c;
}

// Installs its own settings store for the length of a test and puts the earlier one back, since
// Prefs would otherwise keep pointing at a destroyed store. The store is declared before the
// engine and so outlives it.
class GuideTest : public ::testing::Test {
protected:
    GuideTest() : engine(at64()) {
        G_V_C::resetToDefaults();
        previous_ = eng::Prefs::install(&store);
        engine.addModule<eng::Tweens>();
    }
    ~GuideTest() override {
        eng::Prefs::install(previous_);
        G_V_C::resetToDefaults();
    }

    // The guide component sits on the holder, not on the panel it shows and hides. The panel
    // starts hidden, with y at -40 and a marker text, so that each change the tests see is the
    // guide's own doing.
    void build() {
        eng::GameObject* canvas = engine.createObject("HUD");
        canvas->addComponent<eng::ui::Canvas>();
        eng::GameObject* holder = engine.createObject("Guide", canvas);
        guide = holder->addComponent<game::XinshouZhiyin>();
        panel = engine.createObject("guideGround", holder);
        panel->transform().setLocalPosition({0.0f, -40.0f});
        text = engine.createObject("guideText", panel)->addComponent<eng::ui::Text>();
        text->text = "layout";
        guide->guideGround = panel;
        guide->guideText = text;
        panel->setActive(false);
    }
    float x() const { return panel->transform().localPosition().x; }

    testing_support::LogCapture log;
    eng::SettingsStore store;
    eng::Engine engine;
    game::XinshouZhiyin* guide = nullptr;
    eng::GameObject* panel = nullptr;
    eng::ui::Text* text = nullptr;

private:
    eng::SettingsStore* previous_ = nullptr;
};

TEST_F(GuideTest, AFirstBattleShowsItAtOnceSwaysThreeTimesAndHidesItAfterFiveSecondsAndAFifth) {
    build();
    engine.step();
    const double t0 = engine.time();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(game::keys::guide.read(), 1) << "stored when the guide starts, not when it ends";
    EXPECT_EQ(text->text, "layout");

    std::optional<double> textAt, at250, atMinus250, hiddenAt;
    // The sway reaches 250 twice, at 1.2 s and at 5.2 s. Counting the legs keeps the first time
    // from being overwritten and accepts -250 only after it.
    int legs = 0;
    while (engine.time() - t0 < 6.0) {
        engine.step();
        const double t = engine.time() - t0;
        if (!textAt && text->text == "Move and fight") textAt = t;
        if (legs == 0 && x() == 250.0f) at250 = t, legs = 1;
        if (legs == 1 && x() == -250.0f) atMinus250 = t, legs = 2;
        if (!hiddenAt && !panel->activeSelf()) hiddenAt = t;
        EXPECT_FLOAT_EQ(panel->transform().localPosition().y, -40.0f) << "the sway keeps y";
    }
    ASSERT_TRUE(textAt && at250 && atMinus250 && hiddenAt);
    // Each moment must fall on the first frame at or after its due time. For 0.2 s that is frame
    // 13, at 13/64 = 0.203 s.
    EXPECT_GE(*textAt, 0.2);
    EXPECT_LT(*textAt, 0.2 + kFrame);
    EXPECT_GE(*at250, 1.2);
    EXPECT_LT(*at250, 1.2 + kFrame);
    EXPECT_GE(*atMinus250, 3.2);
    EXPECT_LT(*atMinus250, 3.2 + kFrame);
    EXPECT_GE(*hiddenAt, 5.2);
    EXPECT_LT(*hiddenAt, 5.2 + kFrame);
    EXPECT_FLOAT_EQ(x(), 250.0f) << "the last sway ends where the panel is hidden";
}

TEST_F(GuideTest, AStoreThatHasSeenItLeavesThePanelAsLaidOut) {
    ASSERT_TRUE(game::keys::guide.write(1));
    build();
    // Six seconds, longer than the whole guide of 5.2 s, so a late start would show as well.
    for (int i = 0; i < 64 * 6; ++i) engine.step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(text->text, "layout");
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_EQ(game::keys::guide.read(), 1);
}

TEST_F(GuideTest, TheHintFollowsTheLanguageWithEnglishForJapaneseAndKorean) {
    const char* expected[] = {"Move and fight", "移动、攻击", "移動、攻擊", "Move and fight", "Move and fight"};
    for (int lang = 0; lang < 5; ++lang) EXPECT_STREQ(game::XinshouZhiyin::hintText(lang), expected[lang]);
    EXPECT_STREQ(game::XinshouZhiyin::hintText(9), "Move and fight") << "an unknown index reads English";
    G_V_C::languageNum = 2;
    build();
    // Twenty frames are about 0.3 s, past the 0.2 s at which the text is set.
    for (int i = 0; i < 20; ++i) engine.step();
    EXPECT_EQ(text->text, "移動、攻擊");
}

TEST_F(GuideTest, ItStandsStillWhileTimeIsFrozen) {
    build();
    for (int i = 0; i < 40; ++i) engine.step();  // 0.61 s: on its first sway
    engine.setTimeScale(0.0f);
    engine.step();
    const float frozenX = x();
    // Ten seconds' worth of frames would outlast the guide if it counted frames or real time
    // instead of scaled time.
    for (int i = 0; i < 64 * 10; ++i) engine.step();
    EXPECT_EQ(x(), frozenX);
    EXPECT_TRUE(panel->activeSelf());
    engine.setTimeScale(1.0f);
    for (int i = 0; i < 64 * 6; ++i) engine.step();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace

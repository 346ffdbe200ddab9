// The pause panel: its slide in and out, the freeze, what opening saves, and the guards that keep
// it from undoing the death panel's freeze.
#include <array>

#include "engine/settings/Prefs.h"
#include "tests/game/battle/PanelFixture.h"

namespace battle_test {
namespace {

using game::G_V_C;

// Where the parts are, as laid out.
std::array<eng::Vec2, 8> positions(const std::array<eng::GameObject*, 8>& parts) {
    std::array<eng::Vec2, 8> out{};
    for (size_t i = 0; i < parts.size(); ++i) {
        // A part's transform may not hold its layout until it is refreshed, so refresh comes
        // before the position is read.
        eng::ui::RectTransform::of(*parts[i]).refresh();
        out[i] = parts[i]->transform().position();
    }
    return out;
}

// The fixture opens the panel once by hand to record where its parts rest, then hides it again, so
// each test starts with a closed panel and a reference to compare against.
class PauseTest : public PanelTest {
protected:
    PauseTest() {
        makePanels();
        frames(1);
        director->pausePanel.pauseGUI->setActive(true);  // to read the parts' places as laid out
        rest = positions(parts());
        director->pausePanel.pauseGUI->setActive(false);
    }
    // The order is fixed because tests address parts by index: 0 title, 1 continue, 2 home, 3
    // sound, 4 to 6 the store parts, 7 the collected gems.
    std::array<eng::GameObject*, 8> parts() {
        game::GameController& d = *director;
        return {&d.pausePanel.PAUSE_Image->gameObject(), &d.pausePanel.pauseGoon->gameObject(),
                &d.pausePanel.pauseHome->gameObject(),   &d.pausePanel.pauseSound->gameObject(),
                &d.pausePanel.itemsObj->gameObject(),    &d.pausePanel.itemTextGround->gameObject(),
                &d.pausePanel.itemBuy->gameObject(),     d.pausePanel.collectUIObj.get()};
    }
    std::array<eng::Vec2, 8> rest{};
};

TEST_F(PauseTest, ThePanelSlidesInAtOnceAndTimeStopsTwoFramesLaterWhenTheSlideHasEnded) {
    pause();
    EXPECT_TRUE(shown(director->pausePanel.pauseGUI));
    // Read before any frame runs, so these are the starting points of the slide, 2000 units away
    // from the places measured against.
    std::array<eng::Vec2, 8> away = positions(parts());
    EXPECT_EQ(away[0].y, rest[0].y + 2000.0f);  // the title from above
    EXPECT_EQ(away[1].y, rest[1].y - 2000.0f);  // continue from below
    EXPECT_EQ(away[2].x, rest[2].x - 2000.0f);  // home from the left
    EXPECT_EQ(away[3].x, rest[3].x + 2000.0f);  // sound from the right
    // Parts 4 and 5 are measured from rest[3].x, the sound button's place, and not from their own
    // resting x.
    EXPECT_EQ(away[4].x, rest[3].x - 2000.0f);  // the store parts by the sound button's place
    EXPECT_EQ(away[5].x, rest[3].x + 2000.0f);

    frames(1);  // 1/64 s: not yet 0.02 s
    EXPECT_EQ(timeScale(), 1.0f);
    // Two frames make 0.03125 s, which passes the 0.02 s wait; the parts must be exactly at rest
    // by then, since nothing moves them once time stands still.
    frames(1);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(positions(parts()), rest);

    // The director's clock must not advance over 30 frames at time scale 0.
    float clock = director->timerSpend;
    frames(30);
    EXPECT_EQ(director->timerSpend, clock);
}

TEST_F(PauseTest, ContinuingRunsTimeAtOnceAndHidesThePanelWithItsPartsBackInPlace) {
    pause();
    frames(3);
    director->PauseGoon();
    // Checked before any frame runs: time and bombs come back within the call, while hiding the
    // panel waits for the slide out, two frames later.
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(G_V_C::isBoom);
    frames(1);
    EXPECT_TRUE(shown(director->pausePanel.pauseGUI));
    frames(1);
    EXPECT_FALSE(shown(director->pausePanel.pauseGUI));
    director->pausePanel.pauseGUI->setActive(true);
    EXPECT_EQ(positions(parts()), rest);
}

TEST_F(PauseTest, ASecondContinueWhileThePartsSlideOutIsIgnored) {
    pause();
    frames(3);
    director->PauseGoon();
    frames(1);
    // This call lands in the middle of the slide out, when the parts are away from rest. If it
    // began another slide from there, they could end up displaced at the next opening.
    director->PauseGoon();
    frames(3);
    director->pausePanel.pauseGUI->setActive(true);
    EXPECT_EQ(positions(parts()), rest);
}

TEST_F(PauseTest, ContinuingBeforeTheFreezeFallsLeavesTimeRunning) {
    pause();
    // Continue comes in the same frame as the pause, while the freeze is still pending. Four
    // frames go past the moment it would have fallen, so a late freeze would show as time scale 0.
    director->PauseGoon();
    frames(4);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(shown(director->pausePanel.pauseGUI));
}

TEST_F(PauseTest, OpeningStopsBombsAndSavesTheBestScoreAndTheBank) {
    G_V_C::isBoom = true;
    // The score of 900 beats the old best of 400, so opening the panel must raise topScore in
    // memory as well as the saved value.
    G_V_C::surScore = 900;
    G_V_C::topScore = 400;
    G_V_C::gasV = 321;
    pause();
    EXPECT_FALSE(G_V_C::isBoom);
    EXPECT_EQ(eng::Prefs::getInt("bestScore"), 900);
    EXPECT_EQ(G_V_C::topScore, 900);
    EXPECT_EQ(eng::Prefs::getInt("gas"), 321);
}

TEST_F(PauseTest, OpeningWithTheMagnetChosenShowsItAndWithAnotherLeavesTheDescriptionBlank) {
    G_V_C::gemOneceV = 42;
    pause();
    EXPECT_EQ(director->pausePanel.ItemsText->text, "Device capable of adsorbing crystal\n\n");
    EXPECT_EQ(director->pausePanel.buyGemText->text, "80");
    EXPECT_EQ(director->pausePanel.collectGemText->text, " Collect:  42");
    toggle(3).setIsOn(true);
    director->PauseGoon();
    // The closing slide has to finish before the panel is opened again, otherwise the second
    // opening would meet a panel still on its way out.
    frames(3);
    pause();
    EXPECT_EQ(director->pausePanel.ItemsText->text, "\n\n\n");
}

TEST_F(PauseTest, ThePauseButtonDoesNothingWhileTheDeathPanelShows) {
    dieAndWaitForPanel();
    ASSERT_TRUE(shown(director->deathPanel.endGUI));
    pause();
    EXPECT_FALSE(shown(director->pausePanel.pauseGUI));
    // Continue is refused too: it would set the time scale to 1 and let the battle run behind the
    // death panel.
    director->PauseGoon();
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(PauseTest, TheOptionsOverlayOpensWithItsTitleAndClosesAgain) {
    G_V_C::languageNum = 2;
    pause();
    director->ButtonOptions();
    EXPECT_TRUE(shown(director->pausePanel.meunGroundObj));
    EXPECT_EQ(director->pausePanel.optionsandmenu->text, "設 置");
    director->ButtonBack();
    EXPECT_FALSE(shown(director->pausePanel.meunGroundObj));
    // The count covers the whole test: one click for opening the options and one for going back,
    // none for the pause itself.
    EXPECT_EQ(played("click"), 2);
}

TEST_F(PauseTest, TheButtonClickIsSilentWithTheSoundOff) {
    G_V_C::isSound = false;
    director->SoundButton();
    EXPECT_EQ(played("click"), 0);
}

}  // namespace
}  // namespace battle_test

// Buying ships in the hangar and the start button: the bonus ships' gates, the run's reset and the
// road into the battle through "Loading".
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/ui/UI.h"
#include "content/sound/Sound.h"
#include "game/screens/CarouselSlots.h"
#include "tests/game/screens/HangarFixture.h"

namespace hangar_test {
namespace {

using eng::Prefs;
using game::G_V_C;
namespace carousel = game::carousel;

// Adds the steps these tests share: storing ships as bought, starting on a chosen ship and
// counting sounds. Whatever the start should read must be stored before startOn, which runs the
// first frame.
class UnlockAndStartTest : public HangarTest {
protected:
    // Starts the hangar with the carousel on the ship's slot, selected.
    void startOn(int ship) {
        // Keeps the follow panel hidden during these tests, as it shows only when this key was not
        // stored before the start.
        Prefs::setInt("upgrade119", 1);
        Prefs::setFloat("weizhi", carousel::slotPosition(carousel::slotOfShip(ship), 30.0f));
        frames(1);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on and may report further failures.
        ASSERT_EQ(menu().selectedShip(), ship);
    }
    // Marks ships 1 up to count as bought in the store alone. It stops at 14, because the ships
    // from 15 on include the bonus ships, which are not part of this count.
    void buyShips(int count) {
        for (int id = 1; id <= count && id < 15; ++id) Prefs::setInt("locker" + std::to_string(id), 1);
    }
    // How often a sound of the screen's has played.
    size_t played(std::string_view clip) { return sounds().count(eng::AudioCommand::Kind::Start, clip); }
};

TEST_F(UnlockAndStartTest, ABankOfExactlyThePriceBuysTheShipAndOneGemLessDoesNot) {
    const struct {
        int gems;
        bool sold;
    } cases[] = {{2000, true}, {1999, false}};
    // Each case needs a rebuilt hangar with its own sound record; otherwise the unlock sound of
    // the first case would still be counted in the second, which expects none.
    for (const auto& c : cases) {
        rebuild();
        Prefs::setInt("gas", c.gems);
        startOn(2);
        tap("Hangar/unlockObj/unlockButton");
        EXPECT_EQ(played(content::sound::kUnlock), c.sold ? 1u : 0u) << c.gems;
        EXPECT_EQ(played(content::sound::kRefuse), c.sold ? 0u : 1u) << c.gems;
        EXPECT_EQ(G_V_C::gasV, c.sold ? 0 : c.gems);
        EXPECT_EQ(Prefs::getInt("gas", -1), c.gems == 2000 ? 0 : c.gems);
        // A refused purchase writes no key at all, so the fallback comes back.
        EXPECT_EQ(Prefs::getInt("locker2", -1), c.sold ? 1 : -1);
        EXPECT_EQ(G_V_C::lockCharacter[2], c.sold ? 1 : 0);
        EXPECT_EQ(menu().carousel.startButton->interactable, c.sold);
        EXPECT_EQ(menu().carousel.unlockButton->interactable, !c.sold);
        EXPECT_EQ(shown("Hangar/unlockObj"), !c.sold);
        // Ship 0 is always in the count, so one purchase makes two.
        EXPECT_EQ(menu().shipsBought(), c.sold ? 2 : 1);
        EXPECT_EQ(text("Hangar/TopBar/Gems/gasText"), std::to_string(G_V_C::gasV));
        EXPECT_EQ(menu().carousel.characterImage[2]->color, (c.sold ? eng::Color::white() : eng::Color{0.2f, 0.2f, 0.2f, 1.0f}));
    }
}

TEST_F(UnlockAndStartTest, StartDimsWithItsButtonWhileTheShipIsLocked) {
    Prefs::setInt("gas", 2000);
    startOn(2);
    // Items are collected anew at each call, because the colour is only up to date after the tints
    // have been applied.
    auto startAlpha = [&] {
        std::vector<eng::UiDrawItem> items;
        eng::ui::UI::of(engine())->collectDrawItems(items);  // the buttons' tints are put on here
        return ui<eng::ui::Text>("Hangar/textObj_en/Start").drawColor().a;
    };
    EXPECT_LT(startAlpha(), 1.0f) << "out of use with the button";
    tap("Hangar/unlockObj/unlockButton");
    EXPECT_FLOAT_EQ(startAlpha(), 1.0f) << "bought: bright again";
}

TEST_F(UnlockAndStartTest, AnOwnedShipStartsTheRunThroughLoading) {
    Prefs::setInt("locker7", 1);
    startOn(7);
    // Leftovers of an earlier run, each different from its starting value, so the reset of every
    // one can be seen. The wave, the equipment level and the health restart at 1, the others at
    // zero or false.
    G_V_C::surScore = 500;
    G_V_C::waveCount = 9;
    G_V_C::equiment1Lv = 4;
    G_V_C::CharacterHp = 2.0f;
    G_V_C::isShoot = true;
    G_V_C::skillTime = 3.0f;
    tap("Hangar/startBtnObj/startButton");
    EXPECT_EQ(engine().activeScene(), "Loading");
    EXPECT_EQ(G_V_C::characterId, 7);
    EXPECT_EQ(G_V_C::surScore, 0);
    EXPECT_EQ(G_V_C::waveCount, 1);
    EXPECT_EQ(G_V_C::equiment1Lv, 1);
    EXPECT_EQ(G_V_C::CharacterHp, 1.0f);
    EXPECT_FALSE(G_V_C::isShoot);
    EXPECT_EQ(G_V_C::skillTime, 0.0f);
    // Starting also stores the carousel position; ship 7 is in slot 15.
    EXPECT_FLOAT_EQ(Prefs::getFloat("weizhi", -1.0f), carousel::slotPosition(15, 30.0f));
}

TEST_F(UnlockAndStartTest, TheBonusShipsGates) {
    // Ships 15, 16 and 17 each spend one use from their own counter, and ship 17 also needs 14
    // bought ships: 13 are refused even with 3 uses left, and nothing is spent. Ship 20 needs nine
    // bought ships and spends no use.
    const struct {
        int ship;
        int bought;  // ships bought besides ship 0
        int uses;
        bool starts;
        int usesAfter;
    } cases[] = {
        {15, 0, 0, false, 0}, {15, 0, 1, true, 0},  {16, 0, 0, false, 0}, {16, 0, 2, true, 1},
        {17, 13, 3, false, 3}, {17, 14, 0, false, 0}, {17, 14, 1, true, 0}, {20, 8, 0, false, 0},
        {20, 9, 0, true, 0},
    };
    const char* keyOf[] = {"numfh", "numzf", "numfc"};
    for (const auto& c : cases) {
        rebuild();
        // Ship 20 has no counter, and 20 - 15 would index past the three keys. It borrows numfh,
        // which must stay at 0.
        const char* key = c.ship == 20 ? "numfh" : keyOf[c.ship - 15];
        Prefs::setInt(key, c.uses);
        buyShips(c.bought);
        startOn(c.ship);
        // A value that is none of the ships tested, so a refusal can be seen to leave the chosen
        // ship alone.
        G_V_C::characterId = 3;
        menu().GAMESTART();
        const std::string which = "ship " + std::to_string(c.ship) + ", bought " + std::to_string(c.bought);
        // The method is called directly and no frame follows, so the scene change is still pending
        // here, while after a tap the tests look at the active scene.
        EXPECT_EQ(engine().pendingScene(), c.starts ? "Loading" : "") << which;
        EXPECT_EQ(G_V_C::characterId, c.starts ? c.ship : 3) << which;
        EXPECT_EQ(Prefs::getInt(key, -1), c.usesAfter) << which;
        // startOn stored a position above zero, and a start and a refusal alike must leave one
        // there.
        EXPECT_TRUE(Prefs::getFloat("weizhi", 0.0f) > 0.0f) << which;
    }
}

TEST_F(UnlockAndStartTest, ARefusalPlaysEvenWithTheSoundOff) {
    // No use is stored for ship 15, so the start button refuses it.
    startOn(15);
    G_V_C::isSound = false;
    tap("Hangar/startBtnObj/startButton");
    EXPECT_EQ(played(content::sound::kRefuse), 1u);
    EXPECT_EQ(engine().activeScene(), "Main");
}

TEST_F(UnlockAndStartTest, AShipNotOwnedStartsNothingAndSpendsNothing) {
    // With a use in hand the ship's gate would open, so only the missing ownership can stop the
    // start.
    Prefs::setInt("numfh", 1);
    startOn(15);
    // Cleared after the start, because the start itself grants this ship.
    G_V_C::lockCharacter[15] = 0;  // a store that lost the always-owned key while the hangar shows
    menu().GAMESTART();
    EXPECT_EQ(engine().pendingScene(), "");
    EXPECT_EQ(G_V_C::numFh, 1);
    EXPECT_EQ(Prefs::getInt("numfh", -1), 1);
    // This case stays silent, unlike a refusal for want of a use.
    EXPECT_EQ(played(content::sound::kRefuse), 0u);
}

}  // namespace
}  // namespace hangar_test

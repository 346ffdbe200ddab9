// The hangar's carousel: the slot table, the ship texts, the ownership display, the glide and
// which pointer events run the selection.
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Scrollbar.h"
#include "game/screens/CarouselSlots.h"
#include "game/screens/HangarTexts.h"
#include "game/state/Tags.h"
#include "tests/game/screens/HangarFixture.h"

namespace hangar_test {
namespace {

using game::G_V_C;
namespace carousel = game::carousel;
namespace texts = game::hangar_texts;

// The count that both carousel formulas start from: a slot rests at k / (kN - 2), hence the 28
// below, while the borders between slots lie at k / (kN - 1), hence the 29.
constexpr float kN = 30.0f;

// Positions and borders use different divisors, so the round trip needs proof. Slot 8 rests at
// 8/28 = 0.2857, between its borders 8/29 = 0.2759 and 9/29 = 0.3103, and so selects itself.
TEST(CarouselSlots, EverySlotsRestingPlaceSelectsItAgain) {
    for (int k = carousel::kFirstSlot; k <= carousel::kLastSlot; ++k) {
        const float v = carousel::slotPosition(k, kN);
        EXPECT_EQ(v, static_cast<float>(k) / 28.0f);
        EXPECT_EQ(carousel::slotFor(v, kN), k) << k;
    }
}

TEST(CarouselSlots, TheEndsAndTheBoundariesInSinglePrecision) {
    // A border value belongs to the slot below it: exactly 9/29 gives 8, and the next float up
    // gives 9. Values under the first slot, negative ones included, clamp to 4; 1.0 and NaN end on
    // 24, so no input yields a slot outside the table.
    const float boundary = 9.0f / 29.0f;
    const struct {
        float value;
        int slot;
    } cases[] = {
        {0.0f, 4},
        {-1.0f, 4},
        {5.0f / 29.0f, 4},
        {std::nextafter(5.0f / 29.0f, 1.0f), 5},
        {boundary, 8},
        {std::nextafter(boundary, 1.0f), 9},
        {24.0f / 29.0f, 23},
        {std::nextafter(24.0f / 29.0f, 1.0f), 24},
        {1.0f, 24},
        {NAN, 24},
    };
    for (const auto& c : cases) EXPECT_EQ(carousel::slotFor(c.value, kN), c.slot) << c.value;
    EXPECT_EQ(carousel::shipInSlot(4), 17);
    EXPECT_EQ(carousel::shipInSlot(8), 0);
    EXPECT_EQ(carousel::shipInSlot(24), 21);
    // Ship 19 has no slot, and -1 reports that; a caller must check for it before turning the
    // result into a position.
    EXPECT_EQ(carousel::slotOfShip(19), -1);
}

TEST(HangarTexts, ConditionTextsJoinTheirPiecesWithTheCounts) {
    // The four counts all differ, so a text that picked up the wrong counter would fail. Ship 17
    // shows two of them, payNum and numFc; ship 15 shows numFh and ship 16 numZf.
    const texts::ConditionCounts counts{.payNum = 12, .numFh = 2, .numZf = 3, .numFc = 1};
    EXPECT_EQ(texts::conditionText(17, 0, counts),
              "2 conditions are fulfilled: \nTotal purchase of 15 airships unlock.( <color=#00FF00FF>12"
              "</color>/15)\n Over <color=#00FF00FF>1"
              "</color> times,Each breakthrough<color=#FFFF00FF> 5000 </color>score add 1 times");
    EXPECT_EQ(texts::conditionText(20, 1, {.payNum = 7}),
              "累计购入10个飞船解锁（ <color=#00FF00FF>7</color>/10）");
    EXPECT_EQ(texts::conditionText(15, 3, counts),
              "今すぐ使用できます <color=#00FF00FF>2</color> 回\n各画期的な<color=#FFFF00FF> 2000 "
              "</color>のスコアは1回加算されます");
    // Language -1 is no valid index and falls back to the English text.
    EXPECT_EQ(texts::conditionText(16, -1, counts),
              "You can now use <color=#00FF00FF>3</color> times.\nEach breakthrough<color=#FFFF00FF> 4000 "
              "</color>score add 1 times ");
    // Ships without a condition give an empty string, not a placeholder.
    for (int ship : {0, 14, 18, 21}) EXPECT_EQ(texts::conditionText(ship, 0, counts), "") << ship;
}

TEST(HangarTexts, NamesByLanguageWithEnglishForAnyOtherIndex) {
    EXPECT_EQ(texts::shipName(5, 0), "Ting·Ghost");
    EXPECT_EQ(texts::shipName(16, 4), "Mobula");
    EXPECT_EQ(texts::shipName(0, 2), "衝鋒號");
    EXPECT_EQ(texts::shipName(21, 5), "Valkyrja");
    EXPECT_EQ(texts::shipName(18, -1), "Sweet Candy");
    EXPECT_EQ(texts::shipName(19, 0), "");
}

// Puts the carousel on a slot and runs the selection, as a release on the carousel does.
void selectSlot(game::MenuController& m, int slot) {
    // The value has to be set first, because OnPointer derives the selection from where the
    // scrollbar stands. Calling it directly skips the pointer events, which the tests further down
    // cover.
    m.carousel.cScrollbar->setValue(carousel::slotPosition(slot, kN));
    m.OnPointer();
}

TEST_F(HangarTest, ALockedShipShowsItsPriceAndTheUnlockButton) {
    frames(1);
    selectSlot(menu(), 24);
    EXPECT_EQ(menu().selectedShip(), 21);
    EXPECT_EQ(text("Hangar/nameText"), "Valkyrja");
    EXPECT_EQ(menu().carousel.buyText->text, "UNLOCK");
    EXPECT_EQ(menu().carousel.gemNumText->text, "880000");
    EXPECT_EQ(menu().carousel.buyText->color, (eng::Color{0.85f, 0.85f, 0.1f, 1.0f}));
    EXPECT_TRUE(menu().carousel.unlockButton->interactable);
    EXPECT_FALSE(menu().carousel.startButton->interactable);
    EXPECT_EQ(menu().carousel.characterImage[21]->color, (eng::Color{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_TRUE(shown("Hangar/unlockObj"));
    EXPECT_EQ(text("Hangar/Attributes/Row0/attrText"), "15");
    EXPECT_EQ(text("Hangar/Attributes/Row2/engText"), "30");
    // The selection also stores its resting position in global state, which outlives the scene.
    EXPECT_FLOAT_EQ(G_V_C::choicCharacterPos, 24.0f / 28.0f);
}

// The story is a scene of its own: the hangar is built anew when the player comes back, from the
// stored position; the story button stores the one shown, as the start button does.
TEST_F(HangarTest, BackFromTheStoryTheCarouselIsOnTheShipShownWhenThePlayerLeft) {
    frames(1);
    selectSlot(menu(), 24);
    menu().ButtonStory();
    // A scene load is only requested by the call and happens on a later frame, so the test steps
    // before it looks at the active scene.
    frames(2);
    ASSERT_EQ(engine().activeScene(), "Story");
    eng::GameObject* music = engine().findWithTag(game::tag::Music);
    ASSERT_TRUE(music) << "the story has the hangar's music";
    EXPECT_TRUE(music->getComponent<eng::AudioSource>()->isPlaying());
    engine().loadScene("Main");
    frames(2);
    // This is a newly built controller. It finds ship 21 through the stored 24/28, which maps to
    // slot 24 again.
    EXPECT_EQ(menu().selectedShip(), 21);
}

TEST_F(HangarTest, AnOwnershipFlagOfTwoCountsAsNotOwned) {
    // Written before the first frame, so that the hangar starts with it. A check for any non-zero
    // value would take 2 as owned and fail here.
    eng::Prefs::setInt("locker3", 2);
    frames(1);
    selectSlot(menu(), 11);
    EXPECT_EQ(menu().selectedShip(), 3);
    EXPECT_EQ(menu().carousel.buyText->text, "UNLOCK");
    EXPECT_FALSE(menu().carousel.startButton->interactable);
    EXPECT_TRUE(shown("Hangar/unlockObj"));
}

TEST_F(HangarTest, TheSelectedShipGrowsAndTheOthersShrink) {
    frames(1);
    selectSlot(menu(), 9);
    frames(20);
    // The comparison is exact: within 20 frames the scales must land on their end values, not
    // merely come close. Ship 0 is the one selected at the start, so it has to shrink back.
    EXPECT_EQ(menu().carousel.characterImage[1]->transform().localScale(), (eng::Vec2{2.5f, 2.5f}));
    EXPECT_EQ(menu().carousel.characterImage[0]->transform().localScale(), (eng::Vec2{1.0f, 1.0f}));
}

TEST_F(HangarTest, TheTextsFollowTheShipInEachLanguage) {
    const struct {
        int lang;
        const char* name;
        const char* owned;
    } cases[] = {{0, "Phoenix", "UNLOCKED"}, {1, "凤凰", "已解锁"}, {2, "鳳凰", "已解鎖"}, {3, "フェニックス", "解凍"},
                 {4, "피닉스", "해동"}};
    for (const auto& c : cases) {
        rebuild();
        G_V_C::languageNum = c.lang;
        eng::Prefs::setInt("numfh", 2);
        frames(1);
        selectSlot(menu(), 7);
        EXPECT_EQ(menu().carousel.nameText->text, c.name);
        EXPECT_EQ(menu().carousel.buyText->text, c.owned);
        // Only the coloured count is searched for, since the words around it change with the
        // language.
        EXPECT_NE(menu().carousel.fhText->text.find(">2</color>"), std::string::npos) << c.lang;
    }
}

TEST_F(HangarTest, AfterTheReleaseTheCarouselGlidesToTheSelectedShip) {
    eng::Prefs::setInt("upgrade119", 1);  // no follow panel over the screen
    frames(1);
    const eng::Vec2 c = centreOf("Hangar/Carousel");
    // Dragged left by a little more than one slot and a half: the nearest slot is two along.
    drag(c, c - eng::Vec2{0.5f * 330.0f * 3.4f, 0}, 10);
    // The expected slot is worked out from the scroll value the drag really left, so the test
    // doesn't depend on the exact distance travelled.
    const int slot = carousel::slotFor(scrollValue(), kN);
    EXPECT_GT(slot, 8);
    EXPECT_EQ(menu().selectedShip(), carousel::shipInSlot(slot));
    EXPECT_FALSE(menu().pointerHeld());
    frames(60);
    // Neighbouring slots are 1/28 = 0.036 apart, so this tolerance can't mistake one for another.
    EXPECT_NEAR(scrollValue(), carousel::slotPosition(slot, kN), 1e-4f);
    EXPECT_EQ(text("Hangar/nameText"), std::string(texts::shipName(menu().selectedShip(), 0)));
}

TEST_F(HangarTest, WhileThePointerIsHeldTheCarouselStaysWhereItWasDragged) {
    eng::Prefs::setInt("upgrade119", 1);  // no follow panel over the screen
    frames(1);
    // 0.6 lies between resting places: it falls in slot 17, which rests at 17/28 = 0.607. Any
    // glide during the 30 frames would therefore show.
    menu().carousel.cScrollbar->setValue(0.6f);
    // The press lands on a button, not on the carousel, and no release follows; a pointer held
    // anywhere stops the glide.
    pointer(eng::PointerEvent::Type::Down, centreOf("Hangar/BottomBar/GameQuit"));
    frames(30);
    EXPECT_TRUE(menu().pointerHeld());
    EXPECT_FLOAT_EQ(scrollValue(), 0.6f);
}

TEST_F(HangarTest, AReleaseAfterAPressElsewhereDoesNotSelect) {
    eng::Prefs::setInt("upgrade119", 1);  // no follow panel over the screen
    frames(1);
    menu().carousel.cScrollbar->setValue(carousel::slotPosition(12, kN));
    frames(1);
    const eng::Vec2 button = centreOf("Hangar/BottomBar/GameQuit");
    pointer(eng::PointerEvent::Type::Down, button);
    frames(1);
    // The pointer reaches the carousel only after the press, so the release happens over it
    // without the press having begun there.
    pointer(eng::PointerEvent::Type::Move, centreOf("Hangar/Carousel"));
    frames(1);
    pointer(eng::PointerEvent::Type::Up, centreOf("Hangar/Carousel"));
    frames(1);
    EXPECT_EQ(menu().selectedShip(), 0);
    // Released, the carousel glides back to the selected ship rather than stay on ship 4.
    frames(60);
    EXPECT_NEAR(scrollValue(), carousel::slotPosition(8, kN), 1e-4f);
}

TEST_F(HangarTest, ATapOnTheCarouselSelectsTheShipInView) {
    eng::Prefs::setInt("upgrade119", 1);  // no follow panel over the screen
    frames(1);
    // Slot 12 is selected for any value above 12/29 = 0.414 and up to 13/29 = 0.448, so the tap
    // still finds ship 4 if the carousel has drifted slightly from 12/28 = 0.429.
    menu().carousel.cScrollbar->setValue(carousel::slotPosition(12, kN));
    frames(1);
    tap("Hangar/Carousel");
    EXPECT_EQ(menu().selectedShip(), 4);
}

}  // namespace
}  // namespace hangar_test

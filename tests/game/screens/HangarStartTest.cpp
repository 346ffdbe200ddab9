// The hangar's start: the stored state into the global state, the always-owned ships, the ships
// bought, the locked tints, the follow panel, the statistics page, the language group, the
// difficulty picture and the gift time.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/settings/Prefs.h"
#include "game/screens/MenuController.h"
#include "tests/game/screens/HangarFixture.h"

namespace hangar_test {
namespace {

using game::G_V_C;
using eng::Prefs;

// The tint a ship's carousel picture must have while the ship is not owned. It is compared with
// ==, so every component has to equal the controller's value exactly.
constexpr eng::Color kLocked{0.2f, 0.2f, 0.2f, 1.0f};

// Turns a component reference into the object that carries the component. The check comes first
// because an unset reference has no component to ask; it becomes nullptr, which the caller can
// report by name.
template <class T>
eng::GameObject* objectOf(const eng::Ref<T>& ref) {
    return ref.get() ? &ref->gameObject() : nullptr;
}
// The overload for references that point at an object directly, so both kinds can stand in the
// same table.
eng::GameObject* objectOf(const eng::ObjRef& ref) { return ref.get(); }

// The controller writes through its references without a word when one is unset, so a part the
// layout forgot would only show as a screen that silently stays blank.
TEST_F(HangarTest, TheLayoutWiresEveryPanelsPartsUnderTheFieldsOwnNames) {
    const game::MenuController& m = menu();
    const auto& c = m.carousel;
    const auto& t = m.topBars;
    const auto& o = m.menuOverlay;
    const auto& g = m.gift;
    const auto& f = m.followPanel;
    const auto& s = m.statisticsPage;
    const auto& l = m.captions;
    // Each row pairs a field's name with the object it refers to, so a failure can say which part
    // is missing. A new panel field needs its own row here, since nothing else in this test would
    // notice it.
    const std::vector<std::pair<const char*, eng::GameObject*>> parts = {
        {"cScrollbar", objectOf(c.cScrollbar)}, {"nameText", objectOf(c.nameText)},
        {"fhText", objectOf(c.fhText)}, {"attrText", objectOf(c.attrText)},
        {"skillText", objectOf(c.skillText)}, {"engText", objectOf(c.engText)},
        {"unlockButton", objectOf(c.unlockButton)}, {"unlockObj", objectOf(c.unlockObj)},
        {"buyText", objectOf(c.buyText)}, {"gemNumText", objectOf(c.gemNumText)},
        {"startButton", objectOf(c.startButton)}, {"startBtnObj", objectOf(c.startBtnObj)},
        {"gasText", objectOf(t.gasText)}, {"nanDu", objectOf(t.nanDu)},
        {"nanDuImage", objectOf(t.nanDuImage)}, {"storyObj", objectOf(t.storyObj)},
        {"meunGroundObj", objectOf(o.meunGroundObj)}, {"leftObj", objectOf(o.leftObj)},
        {"rightObj", objectOf(o.rightObj)}, {"optionsandmeunText", objectOf(o.optionsandmeunText)},
        {"giftButton", objectOf(g.giftButton)}, {"giftButtonUn", objectOf(g.giftButtonUn)},
        {"giftUnText", objectOf(g.giftUnText)}, {"hongbaoObj1", objectOf(g.hongbaoObj1)},
        {"hongbaoObj2", objectOf(g.hongbaoObj2)}, {"hongbaoObj3", objectOf(g.hongbaoObj3)},
        {"giftEare", objectOf(g.giftEare)}, {"giftImage", objectOf(g.giftImage)},
        {"giftAddText", objectOf(g.giftAddText)}, {"eare10", objectOf(f.eare10)},
        {"goTapButton10", objectOf(f.goTapButton10)}, {"xButton10", objectOf(f.xButton10)},
        {"dataEare", objectOf(s.dataEare)}, {"datagemText", objectOf(s.datagemText)},
        {"datawaveText", objectOf(s.datawaveText)}, {"datakillsText", objectOf(s.datakillsText)},
        {"datadeathText", objectOf(s.datadeathText)}, {"datatimeText", objectOf(s.datatimeText)},
        {"dataziText", objectOf(s.dataziText)}, {"dataziZonggon", objectOf(s.dataziZonggon)},
        {"textObj_en", objectOf(l.textObj_en)}, {"textObj_cn", objectOf(l.textObj_cn)},
        {"textObj_tw", objectOf(l.textObj_tw)}, {"textObj_jap", objectOf(l.textObj_jap)},
        {"textObj_hw", objectOf(l.textObj_hw)},
    };
    for (const auto& [name, object] : parts) {
        // An ASSERT, because the next line dereferences the object. It ends the test at the first
        // unwired part, so rows after that one are not checked in the same run.
        ASSERT_TRUE(object) << name << " is not wired";
        EXPECT_EQ(object->name(), name);
    }
    // Sprites have no object whose name could be compared, so these four are only checked for
    // being set.
    for (const eng::SpritePtr* picture : {&t.spriteNormal, &t.spriteHard, &t.spriteJinan, &t.spriteEmeng})
        EXPECT_TRUE(*picture);
    EXPECT_FALSE(f.tiaozhuanUrl.empty());
}

TEST_F(HangarTest, AFirstStartOnAnEmptyStoreGrantsTheFiveShipsAndShowsShipZero) {
    G_V_C::gasV = 77;  // what a process held before arriving here is replaced by the store
    G_V_C::topScore = 900;
    frames(10);
    EXPECT_EQ(G_V_C::gasV, 0);
    EXPECT_EQ(G_V_C::topScore, 0);
    EXPECT_EQ(G_V_C::Level, 0);
    // The fallback of -1 tells a key that was never written from one stored as 0. The start must
    // really write these keys, not merely treat the ships as owned.
    for (const char* key : {"locker0", "locker15", "locker16", "locker17", "locker20", "upgrade119"})
        EXPECT_EQ(Prefs::getInt(key, -1), 1) << key;
    // Getting the fallback back shows that the start writes no key for a ship that is not owned.
    for (const char* key : {"locker1", "locker18", "locker21"}) EXPECT_EQ(Prefs::getInt(key, -1), -1) << key;
    EXPECT_EQ(Prefs::getString("giftTime"), "2019-01-01 10:10:10");
    EXPECT_EQ(G_V_C::timeGift, "");  // the gift check reads the key again
    // With no saved position the carousel opens on ship 0, which sits at 8/28 of the scroll range
    // and not at its beginning.
    EXPECT_FLOAT_EQ(scrollValue(), 8.0f / 28.0f);
    // Five ships are owned now, but only ship 0 enters this count; 15, 16, 17 and 20 are left out.
    EXPECT_EQ(menu().shipsBought(), 1);
    EXPECT_EQ(menu().selectedShip(), 0);
    EXPECT_EQ(text("Hangar/nameText"), "Charge");
    EXPECT_TRUE(menu().carousel.startButton->interactable);
    EXPECT_FALSE(shown("Hangar/unlockObj"));
    // The panel shows although upgrade119 already reads 1 by now. When the key is stored before
    // the start, as in the stored values test below, the panel stays hidden, so what counts is the
    // key's state before the start writes it.
    EXPECT_TRUE(shown("Hangar/eare10"));
    EXPECT_TRUE(shown("Hangar/textObj_en"));
    EXPECT_FALSE(shown("Hangar/textObj_cn"));
    for (const char* hidden : {"meunGroundObj", "giftEare"}) EXPECT_FALSE(shown(std::string("Hangar/") + hidden));
    for (int id : {1, 2, 14, 18, 21}) EXPECT_EQ(menu().carousel.characterImage[id]->color, kLocked) << id;
    for (int id : {15, 16, 17, 20}) EXPECT_EQ(menu().carousel.characterImage[id]->color, eng::Color::white()) << id;
    EXPECT_EQ(text("Hangar/TopBar/Gems/gasText"), "0");
}

TEST_F(HangarTest, TheStatisticsPageOfAFreshInstallIsAllZeros) {
    frames(1);
    const std::string page = "Hangar/meunGroundObj/Panel/dataEare/";
    for (const char* best : {"datagemText", "datawaveText", "datakillsText", "datadeathText"})
        EXPECT_EQ(text(page + best), "0") << best;
    EXPECT_EQ(text(page + "datatimeText"), "00:00");
    EXPECT_EQ(text(page + "dataziZonggon"), "BEST SCORE\n\n\nMAX WAVE\n\n\nMAX KILLS\n\n\nTOTAL DEATH\n\n\nLONGEST TIME");
    // Gems, waves and kills each have an average and a total. The long run of line breaks then
    // skips the death count, which has neither, so that the time figures line up with their own
    // label. With no battle count stored the averages are 0.
    EXPECT_EQ(text(page + "dataziText"),
              "\n\nAverage: 0\nTotal: 0\n\n\nAverage: 0\nTotal: 0\n\n\nAverage: 0\nTotal: 0"
              "\n\n\n\n\n\n\n\nAverage: 00:00\nTotal: 00:00:00");
}

TEST_F(HangarTest, TheStatisticsPageSplitsTimesAndAverages) {
    // 3725 seconds are 62 minutes and 5 seconds. The longest time has no hours part, so it reads
    // 62:05, while the total is split further into 01:02:05.
    Prefs::setInt("data_timemax", 3725);
    Prefs::setInt("data_timetotal", 3725);
    // Averages are integer quotients cut toward zero: 125 / 2 gives 62, 7 / 2 gives 3 and -9 / 2
    // gives -4, not -5. The average time is 3725 / 2 = 1862 seconds, which is 31:02.
    Prefs::setInt("data_games", 2);
    Prefs::setInt("data_totalgem", 125);
    Prefs::setInt("data_wavetotal", 7);
    Prefs::setInt("data_killstotal", -9);
    frames(1);
    const std::string page = "Hangar/meunGroundObj/Panel/dataEare/";
    EXPECT_EQ(text(page + "datatimeText"), "62:05");
    EXPECT_EQ(text(page + "dataziText"),
              "\n\nAverage: 62\nTotal: 125\n\n\nAverage: 3\nTotal: 7\n\n\nAverage: -4\nTotal: -9"
              "\n\n\n\n\n\n\n\nAverage: 31:02\nTotal: 01:02:05");
}

// Stored times at the ends of the int range, and negative ones a damaged store may hold: the
// longest battle passes through a float (the largest int comes back as 2^31 and must saturate),
// and each figure keeps two digits after its minus sign.
TEST_F(HangarTest, TheStatisticsPageShowsStoredTimesAtTheirLimits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // One stored set of times with the texts expected for it. The longest time and the average are
    // minutes and seconds; the total has hours in front.
    struct Row {
        int32_t timeMax, timeTotal, games;
        const char* longest;
        const char* times;  // the end of the block: average time, then total time
    };
    // The largest int is 35791394 * 60 + 7. For -3725 the sign stays on each part, as with C++
    // division and remainder: -1 hour, -2 minutes, -5 seconds. 16777217 has no exact float and
    // becomes 16777216, so its seconds read 16 and not 17, whereas the total and average are
    // worked out in integers. In the last row the smallest int divided by -1 would be 2^31, one
    // more than an int holds.
    const Row rows[] = {
        {.timeMax = kMax, .timeTotal = kMax, .games = 1, .longest = "35791394:07",
         .times = "Average: 35791394:07\nTotal: 596523:14:07"},
        {.timeMax = -5, .timeTotal = -3725, .games = 1, .longest = "00:-05",
         .times = "Average: -62:-05\nTotal: -01:-02:-05"},
        {.timeMax = 16777217, .timeTotal = 59, .games = 2, .longest = "279620:16",
         .times = "Average: 00:29\nTotal: 00:00:59"},
        // The one quotient that does not fit in an int stops at the largest one.
        {.timeMax = kMin, .timeTotal = kMin, .games = -1, .longest = "-35791394:-08",
         .times = "Average: 35791394:07\nTotal: -596523:-14:-08"},
    };
    for (const Row& r : rows) {
        // Every row needs a new hangar with its values already stored, because the page is filled
        // when the hangar starts.
        rebuild({"data_timemax=" + std::to_string(r.timeMax), "data_timetotal=" + std::to_string(r.timeTotal),
                 "data_games=" + std::to_string(r.games)});
        frames(1);
        const std::string page = "Hangar/meunGroundObj/Panel/dataEare/";
        EXPECT_EQ(text(page + "datatimeText"), r.longest) << r.timeMax;
        const std::string block = text(page + "dataziText");
        // Only the end of the block is compared, since the gem, wave and kill figures before it do
        // not depend on the times.
        EXPECT_TRUE(block.ends_with(r.times)) << r.timeTotal << ": " << block;
    }
}

TEST_F(HangarTest, ABattleCountOfZeroGivesAveragesOfZero) {
    // A stored count of zero must not reach a division. The averages become 0 while the totals are
    // still shown: 50 gems, and 100 seconds as 00:01:40.
    Prefs::setInt("data_games", 0);
    Prefs::setInt("data_timetotal", 100);
    Prefs::setInt("data_totalgem", 50);
    frames(1);
    EXPECT_EQ(text("Hangar/meunGroundObj/Panel/dataEare/dataziText"),
              "\n\nAverage: 0\nTotal: 50\n\n\nAverage: 0\nTotal: 0\n\n\nAverage: 0\nTotal: 0"
              "\n\n\n\n\n\n\n\nAverage: 00:00\nTotal: 00:01:40");
}

TEST_F(HangarTest, TheKoreanPageKeepsTheChineseLabelBeforeTheAverageTime) {
    // The language has to be set before the first frame, because the start picks the text group
    // and the page's labels from it.
    G_V_C::languageNum = 4;
    Prefs::setInt("data_timetotal", 100);
    Prefs::setInt("data_games", 3);
    frames(1);
    EXPECT_TRUE(shown("Hangar/textObj_hw"));
    EXPECT_FALSE(shown("Hangar/textObj_en"));
    // The last average carries a different label from the three above it, and the test holds that
    // text as it is. 100 seconds over 3 battles give 33, shown as 00:33.
    EXPECT_EQ(text("Hangar/meunGroundObj/Panel/dataEare/dataziText"),
              "\n\n평균: 0\n합계: 0\n\n\n평균: 0\n합계: 0\n\n\n평균: 0\n합계: 0"
              "\n\n\n\n\n\n\n\n平均: 00:33\n합계: 00:01:40");
}

TEST_F(HangarTest, StoredValuesReachTheGlobalStateAndTheShipsBoughtAreCounted) {
    // The values differ from key to key, so a key read into the wrong field makes at least one
    // expectation fail.
    Prefs::setInt("gas", 500);
    Prefs::setInt("bestScore", 900);
    Prefs::setInt("boom", 4);
    Prefs::setInt("numfh", 1);
    Prefs::setInt("numzf", 2);
    Prefs::setInt("numfc", 3);
    Prefs::setInt("locker3", 1);
    Prefs::setInt("locker21", 1);
    Prefs::setInt("locker18", 1);  // bought, but not counted at start
    Prefs::setInt("upgrade119", 1);
    // Text that is no date must pass through unchanged, both in the store and in the global state.
    // Only the empty store of the first start gets the default date.
    Prefs::setString("giftTime", "not a date");
    // Set beforehand so that the start's clearing of the flag can be seen.
    G_V_C::isBoom = true;
    frames(1);
    EXPECT_EQ(G_V_C::gasV, 500);
    EXPECT_EQ(G_V_C::topScore, 900);
    EXPECT_EQ(G_V_C::boomV, 4);
    EXPECT_EQ(G_V_C::numFh, 1);
    EXPECT_EQ(G_V_C::numZf, 2);
    EXPECT_EQ(G_V_C::numFc, 3);
    EXPECT_FALSE(G_V_C::isBoom);
    EXPECT_EQ(menu().shipsBought(), 3);  // ships 0, 3 and 21
    EXPECT_EQ(G_V_C::lockCharacter[18], 1);
    // A ship without a key counts as not owned.
    EXPECT_EQ(G_V_C::lockCharacter[19], 0);
    EXPECT_FALSE(shown("Hangar/eare10"));
    EXPECT_EQ(Prefs::getString("giftTime"), "not a date");
    EXPECT_EQ(G_V_C::timeGift, "not a date");
    EXPECT_EQ(text("Hangar/TopBar/Gems/gasText"), "500");
}

TEST_F(HangarTest, TheDifficultyPictureFollowsTheStoredLevelAndKeepsItsOwnOutsideTheList) {
    // Stored difficulty and the index of the picture expected for it; -1 means that the picture
    // from the layout stays.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, -1}, {-1, -1}};
    for (const auto& [stored, picture] : cases) {
        rebuild();
        Prefs::setInt("nandu", stored);
        game::MenuController& m = menu();
        // Read before the first frame, because the start replaces the sprite and the layout's own
        // could not be recovered afterwards.
        const eng::SpritePtr laidOut = m.topBars.nanDuImage->sprite;
        frames(1);
        // The level is taken over as stored, even 7 and -1; only the picture depends on the value
        // being in the list.
        EXPECT_EQ(G_V_C::Level, stored);
        const eng::SpritePtr pictures[] = {m.topBars.spriteNormal, m.topBars.spriteHard, m.topBars.spriteJinan, m.topBars.spriteEmeng};
        EXPECT_EQ(m.topBars.nanDuImage->sprite, picture < 0 ? laidOut : pictures[picture]) << "nandu " << stored;
    }
}

TEST_F(HangarTest, ASavedPositionIsRestoredAndSelectsItsShip) {
    // Neighbouring slots are 1/28 apart and ship 0 is at 8/28, so 12/28 is ship 4 and 0.5, which
    // is 14/28, is ship 6. The far end, 1.0, selects ship 21.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.5f, 6}, {12.0f / 28.0f, 4}, {1.0f, 21}};
    for (const auto& [saved, ship] : cases) {
        rebuild();
        Prefs::setFloat("weizhi", saved);
        frames(2);
        // A stored 0 is treated like no saved position and gives way to ship 0's slot; the other
        // values come back unchanged.
        EXPECT_FLOAT_EQ(scrollValue(), saved == 0.0f ? 8.0f / 28.0f : saved) << saved;
        EXPECT_EQ(menu().selectedShip(), ship) << saved;
    }
}

}  // namespace
}  // namespace hangar_test

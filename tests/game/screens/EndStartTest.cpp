// The results screen's start: the statistics and the bank it stores, its texts in each language,
// the count-ups, the tip and the backdrop it draws, and what it makes of a bare layout.
#include <array>
#include <limits>
#include <map>
#include <set>

#include "content/art/Art.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "game/screens/EndShowCharactor.h"
#include "game/screens/EndTexts.h"
#include "tests/game/screens/EndFixture.h"

namespace end_test {
namespace {

// Fills the global state and the settings store with the figures of a run, opens the results
// screen with visit(), and compares what the start wrote back and what the texts show. Store keys
// and G_V_C fields are checked side by side because they can differ on purpose: a beaten best is
// new in the store and old in the field. Checks made straight after visit() cover the start
// itself, while those after frames() or until() cover the one-second count-ups. The last test
// loads its own scene with a bare controller in place of the usual layout.
TEST_F(EndTest, AFirstRunOnAnEmptyStoreRecordsItsTotalsAndNoBest) {
    visit();
    frames(120);
    EXPECT_EQ(stored("data_singlegem"), -1) << "0 gems do not beat a best of 0";
    EXPECT_EQ(stored("data_totalgem"), 0);
    EXPECT_EQ(stored("data_wavetotal"), 1);
    // The deaths are 3 minus reviveNum: 2 makes one here, and 0 in the next test makes three, so 4
    // becomes 7.
    EXPECT_EQ(stored("data_deathtotal"), 1) << "reviveNum 2: one death";
    EXPECT_EQ(stored("data_timetotal"), 0);
    EXPECT_EQ(stored("gas"), 0);
    EXPECT_EQ(G_V_C::data_singlegem, 0);
    EXPECT_EQ(G_V_C::data_deathtotal, 1);
    EXPECT_EQ(text(screen().watchAdsText), "+500\nWatch");
    EXPECT_EQ(text(screen().gemText), "0");
    EXPECT_EQ(text(screen().waveText), "WAVE 1");
    EXPECT_EQ(text(screen().scoreText), "SCORE");
    EXPECT_EQ(text(screen().totalGemText), "Total:   0");
    EXPECT_EQ(screen().jiangpai->sprite, screen().putong) << "no medal";
    EXPECT_EQ(played(content::sound::kReward) + played(content::sound::kUnlock), 0u);
    EXPECT_EQ(eng::Screen::sleepTimeout(), eng::Screen::kSystemSetting);
    EXPECT_TRUE(log.count("not set") == 0) << "the scene wires every part";
}

// Bests are written only when the run beats them and their fields keep the earlier best; totals
// add every run, and their fields follow the store.
TEST_F(EndTest, BestsAreWrittenOnlyWhenBeatenAndTotalsAlways) {
    // after is what the store must hold, fieldAfter what the global field must hold. They differ
    // just where a best is beaten: 120 in the store against 100 in the field.
    struct Row {
        const char* key;
        int32_t before;
        int32_t* field;
        int32_t after;
        int32_t fieldAfter;
    };
    G_V_C::gemOneceV = 120;
    // Equals the stored best of 7, so data_wavetop must stay, while the total still grows from 30
    // to 37.
    G_V_C::waveCount = 7;
    G_V_C::surScore = 900;
    G_V_C::gameTime = 65;
    G_V_C::reviveNum = 0;
    const std::array<Row, 9> rows = {{
        {"data_singlegem", 100, &G_V_C::data_singlegem, 120, 100},  // beaten
        {"data_totalgem", 1000, &G_V_C::data_totalgem, 1120, 1120},
        {"data_wavetop", 7, &G_V_C::data_wavetop, 7, 7},  // equalled: stays
        {"data_wavetotal", 30, &G_V_C::data_wavetotal, 37, 37},
        {"data_kills", 5000, &G_V_C::data_kills, 5000, 5000},  // not reached
        {"data_killstotal", 5000, &G_V_C::data_killstotal, 5900, 5900},
        {"data_deathtotal", 4, &G_V_C::data_deathtotal, 7, 7},  // reviveNum 0: three deaths
        {"data_timemax", 64, &G_V_C::data_timemax, 65, 64},
        {"data_timetotal", 100, &G_V_C::data_timetotal, 165, 165},
    }};
    for (const Row& r : rows) eng::Prefs::setInt(r.key, r.before);
    visit();
    for (const Row& r : rows) {
        EXPECT_EQ(stored(r.key), r.after) << r.key;
        EXPECT_EQ(*r.field, r.fieldAfter) << r.key;
    }
}

TEST_F(EndTest, TotalsStopAtTheLargestIntInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Room for 10 more against 500 gems; the kills start at the limit, where even one more would
    // not fit.
    eng::Prefs::setInt("data_totalgem", kMax - 10);
    eng::Prefs::setInt("data_killstotal", kMax);
    G_V_C::gemOneceV = 500;
    G_V_C::surScore = 1;
    visit();
    EXPECT_EQ(stored("data_totalgem"), kMax);
    EXPECT_EQ(stored("data_killstotal"), kMax);
    EXPECT_EQ(G_V_C::data_totalgem, kMax);
}

TEST_F(EndTest, TheBankIsStoredAsTheScreenStarts) {
    G_V_C::gasV = 4321;
    visit();
    EXPECT_EQ(stored("gas"), 4321);
    EXPECT_EQ(text(screen().totalGemText), "Total:   4321");
}

struct LanguageRow {
    int languageNum;
    const char* score;
    const char* offer;  // with 40 gems
    const char* wave;   // wave 12
    const char* total;  // bank 5
};

TEST_F(EndTest, TextsFollowTheLanguageWithEnglishForEveryOtherIndex) {
    const LanguageRow rows[] = {
        {0, "SCORE", "+540\nWatch", "WAVE 12", "Total:   5"},
        {1, "分数", "+540\n观看视频", "第 12 波", "总 存:   5"},
        {2, "分數", "+540\n觀看視頻", "第 12 波", "總 存:   5"},
        {3, "スコア", "+540\nビデオを見る", "WAVE 12", "合 計:   5"},
        {4, "점수", "+540\n비디오보기", "WAVE 12", "합 계:   5"},
        {7, "SCORE", "+540\nWatch", "WAVE 12", "Total:   5"},
        {-1, "SCORE", "+540\nWatch", "WAVE 12", "Total:   5"},
    };
    for (const LanguageRow& r : rows) {
        G_V_C::languageNum = r.languageNum;
        G_V_C::gemOneceV = 40;
        G_V_C::waveCount = 12;
        G_V_C::gasV = 5;
        visit();
        until(1.2);
        SCOPED_TRACE(r.languageNum);
        EXPECT_EQ(text(screen().scoreText), r.score);
        EXPECT_EQ(text(screen().watchAdsText), r.offer);
        EXPECT_EQ(text(screen().waveText), r.wave);
        EXPECT_EQ(text(screen().totalGemText), r.total);
        // Maps an index outside 1 to 4 to English, as the screen does. Used unmapped, -1 would
        // become a huge size_t and read past the tip's texts.
        const int lang = r.languageNum >= 1 && r.languageNum <= 4 ? r.languageNum : 0;
        bool known = false;
        // The tip is drawn at random, so a match with one of the tips in the right language is
        // enough.
        for (const auto& tip : game::end_texts::kTips) known = known || text(screen().helpText) == tip[static_cast<size_t>(lang)];
        EXPECT_TRUE(known) << text(screen().helpText);
    }
}

// The eased count at 0.5 s of 1 s is three quarters of the way.
TEST_F(EndTest, TheCountUpsRunForASecondAndTheTextsFreezeAfterOneAndAHalf) {
    // The figures fit an ease of 1 - (1 - t)^2: at half a second 1 - 0.25 is 0.75, which gives 750
    // of 1000 gems and 30 of 40 waves.
    G_V_C::gemOneceV = 1000;
    G_V_C::waveCount = 40;
    visit();
    EXPECT_EQ(text(screen().gemText), "0");
    until(0.5 + 1.0 / 64.0);  // the texts show the value of the frame before
    EXPECT_EQ(text(screen().gemText), "750");
    EXPECT_EQ(text(screen().waveText), "WAVE 30");
    until(1.1);
    EXPECT_EQ(text(screen().gemText), "1000");
    EXPECT_EQ(text(screen().waveText), "WAVE 40");
    until(1.5);
    // A text put in by hand works as a probe: a frame step that still wrote would replace it
    // within the two frames.
    screen().gemText->text = "held";
    screen().waveText->text = "held";
    frames(2);
    EXPECT_EQ(text(screen().gemText), "held") << "past 1.5 s the frame step writes nothing";
    EXPECT_EQ(text(screen().waveText), "held");
}

// 24 gems at a quarter of the second: 24 x 0.4375 = 10.5, which shows as 10, the even one. So
// 10 stays on for two frames (9.93 and 10.5) before 11.06 comes.
TEST_F(EndTest, TheCountUpRoundsHalvesToEven) {
    G_V_C::gemOneceV = 24;
    visit();
    std::map<std::string, int> framesShowing;
    // 70 frames are about 1.09 s, enough to run past the end of the count and see 24. Rounding
    // halves up would show 10.5 as 11 and leave 10 on for a single frame.
    for (int i = 0; i < 70; ++i) {
        frames(1);
        ++framesShowing[text(screen().gemText)];
    }
    EXPECT_EQ(framesShowing["10"], 2);
    EXPECT_EQ(framesShowing["24"] > 0, true);
}

// Single precision cannot hold every int above 2^24: the count still ends on the run's own figure.
TEST_F(EndTest, TheCountUpsEndExactlyOnTheirTargetsForEveryInt) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // 16777217 is 2^24 + 1, which a float rounds to 16777216, and the largest int becomes
    // 2147483648, one more than an int32_t can hold. The end of the count therefore has to come
    // from the int target and not from the eased float.
    for (int32_t target : {16777217, 123456789, kMax - 1, kMax, -16777217, kMin}) {
        G_V_C::gemOneceV = target;
        G_V_C::waveCount = target;
        visit();
        until(1.2);
        EXPECT_EQ(text(screen().gemText), std::to_string(target));
        EXPECT_EQ(text(screen().waveText), "WAVE " + std::to_string(target));
    }
}

TEST_F(EndTest, ThePlayAgainButtonHidesOnlyAfterTheBonusShips) {
    // 14 and 18 sit just outside the bonus range 15 to 17 on either side.
    for (int ship : {0, 14, 15, 16, 17, 18, 20, 21}) {
        G_V_C::characterId = ship;
        visit();
        const bool bonus = ship >= 15 && ship <= 17;
        EXPECT_EQ(shown(screen().againButton), !bonus) << "ship " << ship;
    }
}

TEST_F(EndTest, TheShipTheWeaponAndTheDifficultyOfTheRunAreShown) {
    G_V_C::characterId = 7;
    G_V_C::equiment2Lv = 13;
    G_V_C::Level = 3;
    visit();
    auto* show = engine().findObjectOfType<game::EndShowCharactor>();
    ASSERT_NE(show, nullptr);
    eng::SpriteLibrary& lib = eng::SpriteLibrary::global();
    EXPECT_EQ(show->showC->sprite, lib.find(content::art::shipSprite(7)));
    EXPECT_EQ(show->showW->sprite, lib.find(content::art::weaponIconSprite(13)));
    EXPECT_EQ(screen().nanDu->sprite, lib.find(content::art::difficultySprite(3)));
    EXPECT_FALSE(shown(screen().giftEare));
}

TEST_F(EndTest, IdsWithoutAPictureAreLoggedAndLeaveTheLayoutsPicture) {
    G_V_C::characterId = 19;  // there is no ship 19
    visit();
    EXPECT_EQ(log.count("no picture of ship 19"), 1u);
    EXPECT_NE(engine().findObjectOfType<game::EndShowCharactor>()->showC->sprite, nullptr);
    // Three bad ids in one visit: each logs its own line, so the first does not stop the others
    // from being looked up.
    G_V_C::characterId = 40;
    G_V_C::equiment2Lv = -2;
    G_V_C::Level = 9;
    visit();
    EXPECT_EQ(log.count("no picture of ship 40"), 1u);
    EXPECT_EQ(log.count("no picture of special weapon -2"), 1u);
    EXPECT_EQ(log.count("no difficulty picture for Level 9"), 1u);
    EXPECT_EQ(stored("data_totalgem"), 0) << "the rest of the start goes on";
}

// Over many visits every tip and every backdrop comes up, each about as often as the others.
TEST_F(EndTest, TipsAndBackdropsAreDrawnEvenlyOverManyVisits) {
    constexpr int kVisits = 1200;
    std::map<std::string, int> tips;
    std::map<int, int> backdrops;
    for (int i = 0; i < kVisits; ++i) {
        visit();
        ++tips[text(screen().helpText)];
        // Goes through the whole list without stopping at the first one shown, so a second
        // backdrop in a visit would push the total over 1200.
        for (size_t b = 0; b < screen().groundUI.size(); ++b)
            if (shown(screen().groundUI[b])) ++backdrops[static_cast<int>(b)];
    }
    ASSERT_EQ(tips.size(), 6u);
    for (const auto& [tip, n] : tips) {
        // 1200 visits over 6 tips average 200, and the bounds are 150 and 250, a quarter either
        // way.
        EXPECT_GT(n, kVisits / 6 * 3 / 4) << tip;
        EXPECT_LT(n, kVisits / 6 * 5 / 4) << tip;
    }
    ASSERT_EQ(backdrops.size(), screen().groundUI.size());
    int total = 0;
    for (const auto& [b, n] : backdrops) {
        total += n;
        EXPECT_GT(n, kVisits / static_cast<int>(backdrops.size()) * 3 / 4) << b;
    }
    EXPECT_EQ(total, kVisits) << "exactly one backdrop a visit";
}

// A controller with none of its layout still starts, records the run and logs what it missed.
TEST_F(EndTest, ABareControllerLogsItsMissingPartsAndStillRecordsTheRun) {
    // 6000 gems earn all three bonus uses, so the badge steps also run without their images.
    G_V_C::gemOneceV = 6000;
    engine().registerScene("Bare End", [](eng::Engine& e) { e.createObject("Bare")->addComponent<game::EndController>(); });
    engine().loadSceneNow("Bare End");
    frames(130);
    auto* c = engine().findObjectOfType<game::EndController>();
    ASSERT_NE(c, nullptr);
    c->GiftAddGem(500);
    // 200 frames are 3.125 s, so the gift's close after 3 s runs on the bare controller too. The
    // gift pays the run's 6000 gems and the 500 into an empty bank, which makes 6500.
    frames(200);
    EXPECT_EQ(stored("data_singlegem"), 6000);
    EXPECT_EQ(stored("numfc"), 1);
    EXPECT_EQ(G_V_C::gasV, 6500);
    EXPECT_GE(log.count("gemText is not set"), 1u);
    EXPECT_EQ(log.count("gemText is not set"), 1u) << "once, not every frame";
    EXPECT_EQ(log.count("no backdrops"), 1u);
}

}  // namespace
}  // namespace end_test

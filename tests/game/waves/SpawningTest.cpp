// What the tokens create: groups at their spacing with one movement pattern, mid-bosses, bosses
// from the boss bag with their warning, and the way out of the battle after the hundredth wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "content/waves/WaveTable.h"
#include "engine/settings/Prefs.h"
#include "game/state/G_V_C.h"
#include "game/waves/Shuaguai.h"
#include "game/waves/SpawnTable.h"
#include "tests/game/waves/DirectorFixture.h"

namespace {

using game::G_V_C;
using game::Shuaguai;
using game::WaveToken;
using waves_test::Battle;
using waves_test::script;
using waves_test::Spawned;
using waves_test::spawned;

// The members of each group, split where more than a second passes between two spawns.
std::vector<std::vector<Spawned>> groups(const std::vector<Spawned>& all) {
    std::vector<std::vector<Spawned>> out;
    for (const Spawned& s : all) {
        // Each spawn is compared with the last member of the open group, not its first. The limit
        // has to lie between the longest spacing, 26 frames, and the shortest pause: eight members
        // 8 frames apart take 56 of the 154 frames between tokens, which leaves 98 frames, or 1.53
        // s, just above 1.5.
        if (out.empty() || s.time - out.back().back().time > 1.5) out.emplace_back();
        out.back().push_back(s);
    }
    return out;
}

// A script of 27 copies of one token (elements 1..27).
game::WaveScript filledWith(WaveToken t) {
    game::WaveScript s = script({});
    // Element 0 and element 28 stay "wait" and 29 is "set", so one pass of the script runs 27
    // tokens of the kind under test.
    for (int k = 1; k <= 27; ++k) s[static_cast<size_t>(k)] = t;
    return s;
}

TEST(Spawning, GroupMembersComeAtTheirSpacingAtTheDirectorWithOnePatternFromTheirList) {
    struct Row {
        WaveToken token;
        const char* name;
        int minMembers, maxMembers;
        int framesApart;  // the spacing rounded up to 1/64 s frames
    };
    constexpr Row rows[] = {
        {WaveToken::small_0, "small_0", 5, 5, 8},     // 0.12 s
        {WaveToken::small_21, "small_21", 3, 7, 8},   // 0.12 s, all on pattern 0
        {WaveToken::small_8, "small_8", 2, 4, 10},    // 0.15 s
        {WaveToken::small_14, "small_14", 1, 1, 0},   // a one-value range: always one
        {WaveToken::small_26, "small_26", 1, 1, 0},
        {WaveToken::specail_5, "specail_5", 8, 8, 8},
        {WaveToken::specail_7, "specail_7", 2, 3, 26},  // 0.4 s
    };
    for (const Row& row : rows) {
        Battle b;
        b.everyWave(filledWith(row.token));
        b.buildScene();
        // The token of element 27 runs about 65 s past the gate, and the run ends 67.2 s past it.
        // That leaves some 2 s for the last group to finish, while the next pass of the script has
        // not begun.
        b.runPast(6.0 + 2.4 * 28);
        const game::SpawnRow* table = game::spawnRowOf(row.name);
        ASSERT_NE(table, nullptr);
        const auto gs = groups(spawned());
        ASSERT_EQ(gs.size(), 27u) << row.name;
        std::set<size_t> sizes;
        for (const auto& g : gs) {
            sizes.insert(g.size());
            EXPECT_GE(static_cast<int>(g.size()), row.minMembers) << row.name;
            EXPECT_LE(static_cast<int>(g.size()), row.maxMembers) << row.name;
            for (size_t k = 0; k < g.size(); ++k) {
                EXPECT_EQ(g[k].name, row.name);
                // The wait starts anew at each member, so the rounding adds up. 0.12 s is 7.68
                // frames and becomes 8, which puts the fifth member at frame 32, where a running
                // total of 30.72 would have put it at 31.
                EXPECT_EQ(g[k].frame - g[0].frame, k * static_cast<uint64_t>(row.framesApart)) << row.name;
                EXPECT_EQ(g[k].at, Battle::kDirectorAt);
                EXPECT_EQ(g[k].movingAI, g[0].movingAI) << row.name << ": one pattern a group";
            }
            EXPECT_NE(std::find(table->ids.begin(), table->ids.end(), g[0].movingAI), table->ids.end())
                << row.name << " got pattern " << g[0].movingAI;
        }
        // Only small_21 and small_8 have ranges this wide. Their 27 groups must show at least
        // three sizes, which for small_8 means that 2, 3 and 4 each occur; the fixture's default
        // seed keeps the draw repeatable.
        if (row.maxMembers - row.minMembers >= 2) {
            EXPECT_GE(sizes.size(), 3u) << row.name << ": the count is drawn";
        }
    }
}

TEST(Spawning, AGroupStartedWhileAnotherSpawnsGivesItsPatternToTheRestOfTheEarlierGroup) {
    Battle b;
    // An interval of 0.3 s: "small_7" (pattern 3 only) comes while "specail_5" has 5 members to go.
    b.everyWave(script({{1, WaveToken::specail_5}, {2, WaveToken::small_7}}));
    b.buildScene(0.5f);
    // Two seconds past the gate cover only the first few of the 30 tokens, so elements 1 and 2 run
    // once and the script does not start over.
    b.runPast(8.0);
    const auto special = b.spawnedNamed("specail_5");
    const auto small = b.spawnedNamed("small_7");
    ASSERT_EQ(special.size(), 8u);
    ASSERT_FALSE(small.empty());
    for (const Spawned& s : special) {
        if (s.frame < small[0].frame) {
            EXPECT_GE(s.movingAI, 12);
            EXPECT_LE(s.movingAI, 23);
        } else {
            EXPECT_EQ(s.movingAI, 3) << "member at frame " << s.frame;
        }
    }
    // The second token comes 20 frames after the first, when the members at frames 0, 8 and 16 are
    // out; the other five of the eight take pattern 3.
    EXPECT_EQ(std::count_if(special.begin(), special.end(), [](const Spawned& s) { return s.movingAI == 3; }), 5);
}

TEST(Spawning, TheMidBossPatternFollowsItsTemplate) {
    for (int templatesCount : {1, 3}) {
        Battle b;
        // The flag is set after the Battle is built because its constructor clears it.
        waves_test::bigOnesDieAtOnce() = true;
        b.everyWave(filledWith(WaveToken::mid));
        eng::Ref<Shuaguai> director = b.buildScene();
        director->enemyMid.resize(static_cast<size_t>(templatesCount));
        // About three passes of the script give some 80 mid-bosses, enough for mid_2 to show each
        // of its three patterns, which the exact set comparison below needs. With the list cut to
        // one template, mid_0 is the only possible result.
        b.runPast(6.0 + 2.4 * 29 * 3);
        std::set<int> patternsOf2;
        ASSERT_GE(spawned().size(), 60u);
        for (const Spawned& s : spawned()) {
            if (s.name == "mid_0") {
                EXPECT_EQ(s.movingAI, 0);
            } else if (s.name == "mid_1") {
                EXPECT_EQ(s.movingAI, 34);
            } else if (s.name == "mid_2") {
                patternsOf2.insert(s.movingAI);
            }
        }
        if (templatesCount == 1) {
            EXPECT_EQ(b.spawnedNamed("mid_0").size(), spawned().size());
        } else {
            EXPECT_EQ(patternsOf2, (std::set<int>{0, 28, 29}));
            EXPECT_FALSE(b.spawnedNamed("mid_1").empty());
        }
    }
}

TEST(Spawning, TheBossBagGivesEachBossOnceInTenAndRefillsForTheEleventh) {
    Battle b;
    waves_test::bigOnesDieAtOnce() = true;
    game::WaveScript s = filledWith(WaveToken::boss);
    // Element 26 makes the 26th spawn, which is index 25 in the loop below; the other 26 tokens
    // are "boss".
    s[26] = WaveToken::bigboss;
    s[27] = WaveToken::boss;
    b.everyWave(s);
    eng::Ref<Shuaguai> director = b.buildScene();
    b.runPast(6.0 + 2.4 * 30);
    ASSERT_EQ(spawned().size(), 27u);
    // Indexed by the number in the template's name, so boss_4 must move by pattern 35 wherever it
    // falls in the draw.
    constexpr int kPattern[] = {37, 34, 37, 34, 35, 34, 35, 34, 34, 36};
    std::vector<int> drawn;
    for (size_t k = 0; k < spawned().size(); ++k) {
        const Spawned& boss = spawned()[k];
        if (k == 25) {
            EXPECT_EQ(boss.name, "boss_10");
            EXPECT_EQ(boss.movingAI, 36);
            continue;
        }
        const int index = std::stoi(boss.name.substr(5));
        ASSERT_LT(index, 10);
        EXPECT_EQ(boss.movingAI, kPattern[index]) << boss.name;
        drawn.push_back(index);
    }
    // The order inside a cycle is left open, so each ten are sorted before they are compared.
    // Entries 20 to 25 belong to a third cycle that is not complete and are left out.
    for (size_t cycle = 0; cycle < 2; ++cycle) {
        std::vector<int> ten(drawn.begin() + static_cast<long>(cycle * 10), drawn.begin() + static_cast<long>(cycle * 10 + 10));
        std::sort(ten.begin(), ten.end());
        EXPECT_EQ(ten, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "cycle " << cycle;
    }
    // 26 "boss" tokens: two full cycles and six of the third; the big boss took nothing.
    EXPECT_EQ(director->nums.size(), 4u);
}

TEST(Spawning, TheEmptiedBagRefillsWhenTheBossThatEmptiedItIsEightTenthsOfASecondOld) {
    Battle b;
    waves_test::bigOnesDieAtOnce() = true;
    b.everyWave(filledWith(WaveToken::boss));
    eng::Ref<Shuaguai> director = b.buildScene();
    b.runPast(6.0);
    ASSERT_GT(b.framesUntil([&] { return director->nums.empty(); }), 0);
    ASSERT_EQ(spawned().size(), 10u);
    EXPECT_EQ(spawned().back().frame, b.engine.frameCount());
    // 0.8 s: the 52nd frame of 1/64 s.
    EXPECT_EQ(b.framesUntil([&] { return director->nums.size() == 10; }, 200), 52);
}

TEST(Spawning, TheBossWarningAppearsAboveTheCentreAndRidesOnTheCamera) {
    Battle b;
    b.everyWave(script({{1, WaveToken::boss}}));
    eng::Ref<Shuaguai> director = b.buildScene();
    b.runToBoss(*director.get());
    eng::GameObject* warning = b.engine.findByName("warning");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->transform().position(), (eng::Vec2{0.0f, 1.8f}));
    EXPECT_EQ(warning->transform().parentObject(), b.camera.get());
    // The warning is a child of the camera, so its world position moves along by the same 3: 1.8 +
    // 3.0 = 4.8.
    b.camera->transform().setPosition({0.0f, 3.0f});
    EXPECT_EQ(warning->transform().position(), (eng::Vec2{0.0f, 4.8f}));
}

// All 100 waves of the game's table at the hardest difficulty and a fast base interval, every
// boss destroyed as it appears: the hundredth "set" keeps the battle's length and best score and
// asks for "End", which replaces the battle at the end of that frame.
TEST(Spawning, AllHundredWavesEndWithTheResultsScreenInTheFrameOfTheLastSet) {
    Battle b(Battle::kFrame, 2026);
    content::registerScenes(b.engine);
    waves_test::bigOnesDieAtOnce() = true;
    G_V_C::Level = 3;
    G_V_C::surScore = 4321;
    G_V_C::topScore = 1000;
    eng::Ref<Shuaguai> director = b.buildScene(0.1f);
    director->waveTable = content::waveTable();
    eng::Ref<game::GameController> battle = b.battle;
    std::vector<int> waveSeen;
    float clock = 0.0f;
    int lastWave = G_V_C::waveCount;
    // The 40000 frames only bound the loop. A base of 0.1 at difficulty 3 gives 0.06 / 1.45, about
    // 0.041 s or 3 frames a token, so a hundred scripts of 30 tokens need about 9000 frames.
    while (b.engine.activeScene() != "End" && b.engine.frameCount() < 40000) {
        const uint64_t loads = b.engine.sceneLoads();
        b.engine.step();
        if (G_V_C::waveCount != lastWave) {
            lastWave = G_V_C::waveCount;
            waveSeen.push_back(lastWave);
            EXPECT_EQ(b.engine.sceneLoads() != loads, lastWave == 101) << "wave " << lastWave;
        }
        // The battle goes away with its scene, so the reference is tested on each pass, and clock
        // keeps the timer of the last frame in which it could be read.
        if (battle) clock = battle->timerSpend;
    }
    ASSERT_EQ(b.engine.activeScene(), "End");
    // Waves 2 to 100, then the 101 that the last "set" still writes.
    ASSERT_EQ(waveSeen.size(), 100u);
    for (size_t k = 0; k < waveSeen.size(); ++k) EXPECT_EQ(waveSeen[k], static_cast<int>(k) + 2);
    // clock is one frame behind: in the final step the timer still advanced before the time was
    // kept, but the battle was gone before this loop could read it. Hence the added kFrame.
    EXPECT_EQ(G_V_C::gameTime, static_cast<int>(clock + static_cast<float>(Battle::kFrame)));
    EXPECT_GT(G_V_C::gameTime, 100);
    EXPECT_EQ(eng::Prefs::getInt("bestScore"), 4321);
    EXPECT_EQ(G_V_C::topScore, 4321);
    // Waves 49 and 99 hold a second boss each; the two big bosses draw nothing from the bag.
    size_t bosses = 0, bigBosses = 0;
    for (const Spawned& s : spawned()) {
        // boss_10 is tested first because it begins with "boss_" too.
        if (s.name == "boss_10") ++bigBosses;
        else if (s.name.rfind("boss_", 0) == 0) ++bosses;
    }
    EXPECT_EQ(bosses, 20u);
    EXPECT_EQ(bigBosses, 2u);
}

TEST(Spawning, ABestScoreThatIsNotBeatenIsNotStored) {
    Battle b;
    content::registerScenes(b.engine);
    G_V_C::surScore = 10;
    G_V_C::topScore = 50;
    eng::Ref<Shuaguai> director = b.buildScene();
    b.frames(1);
    director->startRoutine(director->GameEnd());
    // The fixture installs a store of its own, so getting the default -1 back shows that nothing
    // was written. startRoutine has already run the routine far enough to set the banner, while
    // the change of scene waits for the next step.
    EXPECT_EQ(eng::Prefs::getInt("bestScore", -1), -1);
    EXPECT_EQ(G_V_C::topScore, 50);
    EXPECT_EQ(b.banner->text, "THE END");
    b.engine.step();
    EXPECT_EQ(b.engine.activeScene(), "End");
}

}  // namespace

/*
 * Checks that WAVE picks one of a wave's variants at random, writes its token names into a WaveStr
 * and moves the global enemyLevel, and that enemyLevelOf yields the right number for a wave and
 * difficulty. The fixture's tests copy the engine's random source, make the same draw on the copy
 * to predict the variant, then compare the sources to see how much WAVE consumed. Because Level
 * and enemyLevel are globals, each test sets what it depends on before loading, and the fixture
 * restores both.
 */
#include "game/waves/WaveScripts.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/waves/WaveTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace {

using game::WaveLoad;
using game::WaveStr;

// The expected script as names. Variants of a wave lie side by side, so wave 17 variant 2 is
// element 17 * 5 + 2 = 87.
game::WaveStr namesOf(int w, int v) {
    WaveStr out{};
    const game::WaveScript& s = content::waveTable()[size_t(w * game::kVariantCount + v)];
    for (size_t i = 0; i < out.size(); ++i) out[i] = game::tokenName(s[i]);
    return out;
}

// A seeded engine for the random source, and the two global fields that WAVE reads and writes,
// put back afterwards.
class WaveLoading : public ::testing::Test {
protected:
    eng::Engine engine{eng::EngineConfig{.seed = 20}};
    // Read while the fixture is built, before a test body can change the globals.
    int savedLevel = game::G_V_C::Level;
    int savedEnemyLevel = game::G_V_C::enemyLevel;
    WaveStr waveStr{};

    // The destructor also runs after a failed ASSERT has left the test body early, so a changed
    // level can't leak into later tests.
    ~WaveLoading() override {
        game::G_V_C::Level = savedLevel;
        game::G_V_C::enemyLevel = savedEnemyLevel;
    }

    WaveLoad load(int w) { return game::WAVE(w, content::waveTable(), waveStr); }

    // True when the engine's source is where `copy` is: nothing has been drawn since the copy.
    bool sameSource(eng::Random copy) { return engine.random().nextU32() == copy.nextU32(); }
};

TEST_F(WaveLoading, OneDrawOfTheEngineSourcePicksTheVariant) {
    for (int w : {0, 4, 5, 49, 99}) {
        for (int call = 0; call < 12; ++call) {
            // Taken anew for each call, because sameSource itself draws a value from the engine.
            eng::Random copy = engine.random();
            int v = copy.range(0, game::kVariantCount);
            ASSERT_EQ(load(w), WaveLoad::loaded);
            EXPECT_EQ(waveStr, namesOf(w, v)) << "wave " << w;
            EXPECT_TRUE(sameSource(copy)) << "wave " << w << ": more than one draw";
        }
    }
}

TEST_F(WaveLoading, TheFirstWaveSetsTheEnemyLevelOfEachDifficulty) {
    const std::map<int, int> levelByDifficulty = {{0, 1}, {1, 5}, {2, 10}, {3, 15}};
    for (auto [difficulty, level] : levelByDifficulty) {
        game::G_V_C::Level = difficulty;
        // No difficulty yields -7, so a load that left the level alone would fail the check below.
        game::G_V_C::enemyLevel = -7;
        ASSERT_EQ(load(0), WaveLoad::loaded);
        EXPECT_EQ(game::G_V_C::enemyLevel, level) << "difficulty " << difficulty;
        EXPECT_EQ(waveStr[0], "wait");
        EXPECT_EQ(waveStr[28], "wait");
        EXPECT_EQ(waveStr[29], "set");
    }
}

// At difficulty 2 the offset is 9: wave 4 gives 4 / 5 + 1 + 9 = 10 and wave 5 gives 1 + 1 + 9 =
// 11.
TEST_F(WaveLoading, TheLevelRisesOnTheWaveAfterABossWave) {
    game::G_V_C::Level = 2;
    ASSERT_EQ(load(4), WaveLoad::loaded);
    EXPECT_EQ(game::G_V_C::enemyLevel, 10);
    EXPECT_EQ(waveStr[27], "boss");
    EXPECT_EQ(waveStr[28], "wait");
    ASSERT_EQ(load(5), WaveLoad::loaded);
    EXPECT_EQ(game::G_V_C::enemyLevel, 11);
}

TEST_F(WaveLoading, TheLastWaveHoldsTwoBossesInEveryVariantAtOneLevel) {
    game::G_V_C::Level = 3;
    for (int call = 0; call < 40; ++call) {
        // Cleared each time so that every load has to write 99 / 5 + 1 + 14 = 34 again, whichever
        // variant it draws.
        game::G_V_C::enemyLevel = 0;
        ASSERT_EQ(load(99), WaveLoad::loaded);
        EXPECT_EQ(game::G_V_C::enemyLevel, 34);
        EXPECT_EQ(waveStr[15], "boss");
        EXPECT_EQ(waveStr[27], "bigboss");
    }
}

TEST_F(WaveLoading, EachVariantComesAboutOneTimeInFive) {
    // Wave 99's variants 0 and 2 are one script, so that script comes two times in five.
    for (int w : {17, 99}) {
        // Keyed by content, so variants with equal scripts share one count.
        std::map<WaveStr, int> seen;
        const int calls = 5000;
        for (int call = 0; call < calls; ++call) {
            load(w);
            seen[waveStr]++;
        }
        ASSERT_EQ(seen.size(), w == 99 ? 4u : 5u) << "wave " << w;
        for (int v = 0; v < game::kVariantCount; ++v) {
            int expected = w == 99 && (v == 0 || v == 2) ? 2 * calls / 5 : calls / 5;
            // With 5000 calls a variant is expected 1000 times, give or take 200. That is about
            // seven standard deviations, so only a skewed choice fails.
            EXPECT_NEAR(seen[namesOf(w, v)], expected, calls / 25) << "wave " << w << " variant " << v;
        }
    }
}

TEST_F(WaveLoading, WaveOneHundredAsksForTheEndAndLeavesEverythingElse) {
    game::G_V_C::Level = 1;
    // Fills waveStr first, so that a call which cleared it would show up as a change.
    load(99);
    WaveStr before = waveStr;
    int level = game::G_V_C::enemyLevel;
    eng::Random copy = engine.random();
    EXPECT_EQ(load(100), WaveLoad::gameEnd);
    EXPECT_EQ(waveStr, before);
    EXPECT_EQ(waveStr[29], "set");
    EXPECT_EQ(game::G_V_C::enemyLevel, level);
    EXPECT_TRUE(sameSource(copy));
}

TEST_F(WaveLoading, IndicesPastOneHundredOrBelowZeroChangeNothing) {
    load(3);
    WaveStr before = waveStr;
    game::G_V_C::enemyLevel = 12;
    // The two extremes would overflow if the index were multiplied before its range is checked.
    for (int w : {101, -1, 1000, INT_MAX, INT_MIN}) {
        eng::Random copy = engine.random();
        EXPECT_EQ(load(w), WaveLoad::ignored) << w;
        EXPECT_EQ(waveStr, before) << w;
        EXPECT_EQ(game::G_V_C::enemyLevel, 12) << w;
        EXPECT_TRUE(sameSource(copy)) << w;
    }
}

TEST_F(WaveLoading, AnUnknownDifficultyLoadsTheScriptButKeepsTheLevel) {
    for (int difficulty : {4, -1, 100}) {
        game::G_V_C::Level = difficulty;
        // Wave 20 yields 5, 9, 14 or 19 at the known difficulties, so 10 can only remain if
        // nothing was written.
        game::G_V_C::enemyLevel = 10;
        eng::Random copy = engine.random();
        int v = copy.range(0, game::kVariantCount);
        ASSERT_EQ(load(20), WaveLoad::loaded);
        EXPECT_EQ(waveStr, namesOf(20, v));
        EXPECT_EQ(game::G_V_C::enemyLevel, 10) << "difficulty " << difficulty;
        EXPECT_TRUE(sameSource(copy));
    }
}

TEST_F(WaveLoading, AMalformedTableLoadsNothingAndSaysSo) {
    std::vector<std::string> logged;
    eng::log::resetOnce();
    eng::log::setSink([&](eng::LogLevel, std::string_view m) { logged.emplace_back(m); });
    game::G_V_C::enemyLevel = 12;
    eng::Random copy = engine.random();
    // Twenty scripts would cover wave 0, yet the load must be refused because the table as a whole
    // is too short.
    auto part = content::waveTable().first(20);
    EXPECT_EQ(game::WAVE(0, part, waveStr), WaveLoad::ignored);
    EXPECT_EQ(game::WAVE(0, {}, waveStr), WaveLoad::ignored);
    // The sink captures the local vector by reference, so it has to be removed before the test
    // returns.
    eng::log::setSink({});
    EXPECT_EQ(waveStr, WaveStr{});
    EXPECT_EQ(game::G_V_C::enemyLevel, 12);
    EXPECT_TRUE(sameSource(copy));
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged[0].find("wave table"), std::string::npos);
}

TEST(EnemyLevel, RisesEveryFiveWavesFromTheDifficultysOffset) {
    struct Case {
        int difficulty;
        std::optional<int> offset;
    };
    const Case cases[] = {{0, 0}, {1, 4}, {2, 9}, {3, 14}, {-1, std::nullopt}, {4, std::nullopt},
                          {INT_MIN, std::nullopt}, {INT_MAX, std::nullopt}};
    for (const Case& c : cases)
        for (int w = 0; w < game::kWaveCount; ++w) {
            std::optional<int> expected;
            // Integer division makes the steps: wave 7 at difficulty 2 gives 1 + 1 + 9 = 11.
            // Without an offset the expected result stays empty.
            if (c.offset) expected = w / 5 + 1 + *c.offset;
            EXPECT_EQ(game::enemyLevelOf(w, c.difficulty), expected) << "difficulty " << c.difficulty << " wave " << w;
        }
}

TEST(EnemyLevel, SpansItsRangeAtEachDifficulty) {
    const std::map<int, std::pair<int, int>> range = {{0, {1, 20}}, {1, {5, 24}}, {2, {10, 29}}, {3, {15, 34}}};
    for (auto [difficulty, span] : range) {
        EXPECT_EQ(game::enemyLevelOf(0, difficulty), span.first);
        EXPECT_EQ(game::enemyLevelOf(99, difficulty), span.second);
        // A boss wave keeps the level of the four waves before it.
        EXPECT_EQ(game::enemyLevelOf(49, difficulty), game::enemyLevelOf(45, difficulty));
        EXPECT_EQ(game::enemyLevelOf(50, difficulty), *game::enemyLevelOf(49, difficulty) + 1);
    }
}

}  // namespace

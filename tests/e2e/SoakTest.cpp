// Soak runs: every ship through its first waves, and one battle through every wave the game has.
// All their names begin with "Soak", so `ctest -R Soak` runs them alone.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/e2e/Soak.h"

namespace {

// What the hardest waves hold at their start (the last waves' bullet fans and the stragglers of the
// wave before) stays well under this; a leak grows past it wave by wave.
constexpr size_t kLiveAtWaveStart = 3500;
constexpr size_t kLiveCeiling = 5000;

std::string describe(const e2e::SoakReport& r) {
    std::string s = eng::str(r.frames, " frames, most live objects ", r.maxLive, ", most alive for ", e2e::kLingerSeconds,
                             " s ", r.mostLingering, r.lingeringNames, "; live at wave starts:");
    for (const e2e::WaveStart& w : r.waves) s += eng::str(" w", w.wave, "@", w.frame, "=", w.live);
    return s;
}

void expectClean(const e2e::SoakReport& r) {
    ASSERT_EQ(r.failure, "");
    EXPECT_TRUE(r.errorLines.empty()) << r.errorLines.size() << " error lines, the first: " << r.errorLines.front();
    EXPECT_LT(r.maxLive, kLiveCeiling) << describe(r);
    EXPECT_EQ(r.mostLingering, 0u) << describe(r);
    for (const e2e::WaveStart& w : r.waves) EXPECT_LE(w.live, kLiveAtWaveStart) << "wave " << w.wave << ": " << describe(r);
}

class SoakEveryShip : public ::testing::TestWithParam<int> {};

TEST_P(SoakEveryShip, PlaysItsFirstWavesWithNoErrorsAndNoPileUp) {
    e2e::SoakConfig c;
    c.ship = GetParam();
    c.seed = static_cast<uint64_t>(100 + c.ship);
    c.frames = 3600;  // a minute of the battle
    c.spawnInterval = 0.5f;
    // A lost ship freezes the battle behind the death panel; the run is about the waves.
    c.setsAfterStart = {"CharacterHp=1000000"};
    e2e::SoakReport r = e2e::soak(c);
    expectClean(r);
    std::printf("ship %d: %s\n", c.ship, describe(r).c_str());
    if (!r.hasWaveDirector) GTEST_SKIP() << "the battle scene has no wave director";
    // Thirty tokens at half a second after the 6 s gate: the third wave begins near 36 s.
    ASSERT_FALSE(r.waves.empty());
    EXPECT_GE(r.waves.back().wave, 3) << "the waves stopped coming: " << describe(r);
}

std::vector<int> shipIds() {
    std::vector<int> ids;
    for (int id = 0; id <= 21; ++id)
        if (id != 19) ids.push_back(id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Soak, SoakEveryShip, ::testing::ValuesIn(shipIds()),
                         [](const auto& info) { return "ship" + std::to_string(info.param); });

TEST(SoakFullBattle, PlaysEveryWaveToTheResultsScreen) {
    e2e::SoakConfig c;
    c.ship = 0;
    c.seed = 5;
    c.frames = 60 * 60 * 12;  // the bound: twelve minutes of the battle
    c.spawnInterval = 0.1f;
    c.bossLifetime = 6.0f;
    c.sets = {"equiment1Lv=5"};
    // Enough hit points that no stray bullet ends the run; the battle's start sets them to 1.
    c.setsAfterStart = {"CharacterHp=1000000", "equiment1Lv=5"};
    e2e::SoakReport r = e2e::soak(c);
    if (!r.hasWaveDirector) GTEST_SKIP() << "the battle scene has no wave director";
    expectClean(r);
    std::printf("full battle: %s\n", describe(r).c_str());
    ASSERT_FALSE(r.waves.empty());
    EXPECT_EQ(r.waves.back().wave, 101) << "the hundredth wave ends the battle; " << describe(r);
    EXPECT_EQ(r.endScene, "End");
}

}  // namespace

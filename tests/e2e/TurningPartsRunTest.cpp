// The turning parts of the enemies in a running battle: turrets that keep their guns on the ship,
// a sweep that steps at its interval and a quarter faster once the faster-fire boost is bought,
// and a boss's arms that reverse at theirs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/behaviours/Boss04Hand.h"
#include "game/behaviours/FireSaoshe.h"
#include "game/behaviours/chaoxiang.h"
#include "engine/ui/Text.h"
#include "tests/e2e/StillBattle.h"
#include "tests/e2e/Shots.h"

namespace {

using game::G_V_C;

using TurningPartsRun = e2e::StillBattle;

TEST_F(TurningPartsRun, AimedTurretsKeepTheirDownAxisOnTheShipWhereverItFlies) {
    for (const char* name : {"specail_0", "mid_1", "boss_0", "boss_1", "boss_2"}) {
        SCOPED_TRACE(name);
        eng::GameObject* enemy = spawn(name);
        std::vector<game::chaoxiang*> aimers = enemy->getComponentsInChildren<game::chaoxiang>();
        ASSERT_FALSE(aimers.empty());
        for (eng::Vec2 at : {eng::Vec2{-2.5f, -4.0f}, eng::Vec2{0.0f, -2.0f}, eng::Vec2{2.5f, 2.0f}}) {
            ship()->transform().setPosition(at);
            engine().step();
            for (game::chaoxiang* a : aimers) {
                eng::Transform& t = a->transform();
                eng::Vec2 toShip = (ship()->transform().position() - t.position()).normalized();
                eng::Vec2 down = -t.up();
                EXPECT_NEAR(down.x * toShip.x + down.y * toShip.y, 1.0f, 1e-4f) << at.x << "," << at.y;
            }
        }
        eng::destroy(enemy);
        engine().step();
    }
}

// The frames, counted from the first one recorded, at which the part turned.
std::vector<int> stepFrames(eng::Engine& engine, eng::Transform& t, int frames) {
    std::vector<int> out;
    float last = t.localRotation();
    for (int f = 0; f < frames; ++f) {
        engine.step();
        if (t.localRotation() != last) out.push_back(f);
        last = t.localRotation();
    }
    return out;
}

std::vector<int> gaps(const std::vector<int>& frames) {
    std::vector<int> out;
    for (size_t i = 1; i < frames.size(); ++i) out.push_back(frames[i] - frames[i - 1]);
    return out;
}

TEST_F(TurningPartsRun, ABossSweepStepsEveryQuarterSecondAndAQuarterFasterOnceTheBoostIsBought) {
    eng::GameObject* boss = spawn("boss_2");
    auto* sweep = boss->getComponentInChildren<game::FireSaoshe>();
    ASSERT_NE(sweep, nullptr);
    eng::Transform& t = sweep->transform();
    const float before = t.localRotation();
    std::vector<int> slow = stepFrames(engine(), t, 64 * 2);
    EXPECT_EQ(gaps(slow), std::vector<int>(slow.size() - 1, 16));
    EXPECT_EQ(slow.size(), 8u);
    EXPECT_NEAR(t.localRotation() - before, 8 * 5.0f, 1e-3f);  // round and round, never back

    G_V_C::isRateUp = true;  // bought in the pause panel's store
    stepFrames(engine(), t, 16);
    std::vector<int> fast = stepFrames(engine(), t, 64 * 2);
    EXPECT_EQ(gaps(fast), std::vector<int>(fast.size() - 1, 12));  // 0.25 x 0.75 = 0.1875 s
}

TEST_F(TurningPartsRun, ASweepThatGoesBackAndForthStaysWithinItsArc) {
    eng::GameObject* boss = spawn("boss_0");
    auto* sweep = boss->getComponentInChildren<game::FireSaoshe>();
    ASSERT_NE(sweep, nullptr);
    ASSERT_TRUE(sweep->isYaobai);
    eng::Transform& t = sweep->transform();
    float low = t.localRotation(), high = low;
    for (int f = 0; f < 64 * 6; ++f) {
        engine().step();
        low = std::min(low, t.localRotation());
        high = std::max(high, t.localRotation());
    }
    // Eight steps of 6 degrees each way, centred on straight down.
    EXPECT_NEAR(low, -24.0f, 1e-3f);
    EXPECT_NEAR(high, 24.0f, 1e-3f);
}

TEST_F(TurningPartsRun, ABossArmsSwingEvenlyAndReverseEveryTwoAndAHalfSeconds) {
    eng::GameObject* boss = spawn("boss_7");
    std::vector<game::Boss04Hand*> arms = boss->getComponentsInChildren<game::Boss04Hand>();
    ASSERT_EQ(arms.size(), 2u);
    std::vector<float> lastSpeed, low, high;
    std::vector<std::vector<int>> reversals(arms.size());
    for (game::Boss04Hand* a : arms) {
        lastSpeed.push_back(a->speed);
        low.push_back(a->transform().localRotation());
        high.push_back(a->transform().localRotation());
    }
    for (int f = 0; f < 64 * 11; ++f) {
        engine().step();
        for (size_t i = 0; i < arms.size(); ++i) {
            if (arms[i]->speed != lastSpeed[i]) reversals[i].push_back(f);
            lastSpeed[i] = arms[i]->speed;
            low[i] = std::min(low[i], arms[i]->transform().localRotation());
            high[i] = std::max(high[i], arms[i]->transform().localRotation());
        }
    }
    for (size_t i = 0; i < arms.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(reversals[i].size(), 4u);
        for (int g : gaps(reversals[i])) EXPECT_NEAR(g, 160, 1);
        // Half of 2.5 s at 34 degrees a second each way, give or take the frame of the reversal.
        const float oneFrame = std::abs(arms[i]->speed) / 64.0f + 1e-3f;
        EXPECT_NEAR(low[i], -42.5f, oneFrame);
        EXPECT_NEAR(high[i], 42.5f, oneFrame);
    }
    // Mirrored: the two arms swing towards each other and apart.
    EXPECT_EQ(arms[0]->speed, -arms[1]->speed);
}

// With BRAK_BOSS_SHOTS=DIR, pictures of three bosses in the middle of their patterns, their turrets
// and arms turned away from where they started, to look at.
TEST_F(TurningPartsRun, PicturesOfBossesInMidPatternWhenAsked) {
    const char* dir = std::getenv("BRAK_BOSS_SHOTS");
    if (!dir) GTEST_SKIP() << "BRAK_BOSS_SHOTS names no folder";
    auto fonts = std::make_shared<eng::FontLibrary>();
    eng::installTextMeasurer(engine(), fonts);
    for (const char* name : {"boss_0", "boss_7", "bigboss"}) {
        eng::GameObject* boss = spawn(name);
        for (int f = 0; f < 64 * 4; ++f) {
            ship()->transform().setPosition({2.0f * std::sin(static_cast<float>(f) / 40.0f), -3.5f});
            engine().step();
        }
        e2e::shootFrame(engine(), fonts, std::string(dir) + "/" + name + ".png", {16, 0.95});
        eng::destroy(boss);
        engine().step();
    }
}

}  // namespace

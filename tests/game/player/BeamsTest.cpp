// Blinking lasers, ray-cast beams that stop at the first thing on their ray, proximity charges
// and the bolts they fire.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/player/EnterFire.h"
#include "game/player/JiGuangFire.h"
#include "game/player/TragetLighting.h"
#include "game/player/XRaycastshoot.h"
#include "game/player/XlineController.h"
#include "tests/game/player/WeaponFixture.h"

namespace weapons_test {
namespace {

using V = game::G_V_C;

// ---- the blinking laser

class LaserTest : public WeaponTest {
protected:
    LaserTest() {
        eng::GameObject* point = object("FirePoint", {0.0f, -3.0f});
        laser = object("Laser", {}, point);
        // Neither number is one the levels set (widths from 1.0, length 1000), so a test can tell
        // an untouched laser from one that was scaled.
        laser->transform().setLocalScale({0.7f, 500.0f});
        muzzle = object("Muzzle", {}, point);
        fire = point->addComponent<game::JiGuangFire>();
        fire->gameObjActive = laser;
        fire->donghuaObj = muzzle;
        // The clip's name is the key by which sounds() finds its starts in the sound log, so the
        // two strings must stay equal.
        fire->soundFire = std::make_shared<eng::AudioClip>("laser", 1, 8000, std::vector<int16_t>(80, 0));
        V::isShoot = true;
    }
    size_t sounds() const { return sound->count(eng::AudioCommand::Kind::Start, "laser"); }
    // Lit (1) or dark (0) in each of the next n frames.
    std::vector<int> litFrames(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            engine.step();
            out.push_back(laser->activeSelf() ? 1 : 0);
            // Checked on each frame, so every test that reads litFrames also proves that the
            // muzzle blinks in step with the laser.
            EXPECT_EQ(laser->activeSelf(), muzzle->activeSelf());
        }
        return out;
    }
    // Lengths of the runs of equal values.
    static std::vector<int> runs(const std::vector<int>& v) {
        std::vector<int> out;
        for (size_t i = 0; i < v.size(); ++i) {
            // A change of value opens a new run at 0 and the next line counts the current item
            // into it, so 1 1 1 0 0 gives 3, 2. The first item has no predecessor and opens a run
            // by itself; an empty input gives no runs.
            if (i == 0 || v[i] != v[i - 1]) out.push_back(0);
            ++out.back();
        }
        return out;
    }

    eng::GameObject* laser = nullptr;
    eng::GameObject* muzzle = nullptr;
    game::JiGuangFire* fire = nullptr;
};

TEST_F(LaserTest, TheLaserWidensWithThePowerLevelAndKeepsItsOwnWidthAtLevelOne) {
    frames(2);
    EXPECT_EQ(laser->transform().localScale(), eng::Vec2(0.7f, 500.0f));
    struct Case {
        int level;
        float width;
    };
    // Width is 1 + 0.5 per level above one, so level 3 gives 2.0. Level 1 comes after level 5 on
    // purpose: once the laser has been widened, going back gives 1.0 and not the 0.7 it started
    // with.
    for (Case c : {Case{3, 2.0f}, Case{5, 3.0f}, Case{1, 1.0f}, Case{2, 1.5f}}) {
        V::equiment1Lv = c.level;
        frames(1);
        EXPECT_EQ(laser->transform().localScale(), eng::Vec2(c.width, 1000.0f)) << "level " << c.level;
    }
}

TEST_F(LaserTest, TheLaserBlinksTwentyTimesASecondAndSoundsOnEveryLitFrame) {
    // 1/20 s is 3.2 frames at 64 frames a second: runs of 3 or 4 frames, lit from the first.
    std::vector<int> lit = litFrames(63);
    EXPECT_EQ(lit.front(), 1);
    std::vector<int> r = runs(lit);
    // The last run is left out because the end of the 63 frames may cut it short. Writing i + 1 <
    // size also keeps the unsigned bound from wrapping if there are no runs.
    for (size_t i = 0; i + 1 < r.size(); ++i) EXPECT_TRUE(r[i] == 3 || r[i] == 4) << "run " << i << ": " << r[i];
    // 63 / 3.2 is about 19.7, so the twentieth run has begun but is not complete.
    EXPECT_EQ(r.size(), 20u);
    int litCount = 0;
    for (int l : lit) litCount += l;
    // One start per lit frame, not one per blink: a run of three lit frames starts the clip three
    // times.
    EXPECT_EQ(sounds(), static_cast<size_t>(litCount));
}

TEST_F(LaserTest, TheRateUpBoostMakesItBlinkTwentyFiveTimesASecond) {
    V::isRateUp = true;
    std::vector<int> r = runs(litFrames(63));
    // 1/25 s is 2.56 frames, hence runs of 2 or 3, and 63 / 2.56 is about 24.6, which makes 25
    // runs with the last one cut.
    for (size_t i = 0; i + 1 < r.size(); ++i) EXPECT_TRUE(r[i] == 2 || r[i] == 3) << "run " << i << ": " << r[i];
    EXPECT_EQ(r.size(), 25u);
    EXPECT_EQ(fire->fcp, 25);
}

TEST_F(LaserTest, TheReleasedTriggerLeavesTheLaserDarkAndSilent) {
    V::isShoot = false;
    std::vector<int> lit = litFrames(40);
    for (int l : lit) EXPECT_EQ(l, 0);
    EXPECT_EQ(sounds(), 0u);
}

TEST_F(LaserTest, APausedFramePlaysNoFireSound) {
    frames(1);
    ASSERT_TRUE(laser->activeSelf());
    // Counted after the first lit frame, which has already played its sound, so only starts made
    // during the pause would change the number.
    size_t before = sounds();
    engine.setTimeScale(0.0f);
    frames(10);
    EXPECT_TRUE(laser->activeSelf());
    EXPECT_EQ(sounds(), before);
}

TEST_F(WeaponTest, TheLineBeamShowsExactlyWhileTheTriggerIsHeld) {
    eng::GameObject* point = object("FirePoint");
    eng::GameObject* beam = object("Beam", {}, point);
    eng::GameObject* muzzle = object("Muzzle", {}, point);
    auto* x = point->addComponent<game::XlineController>();
    x->xlineObj = beam;
    x->donghuaObj = muzzle;
    // Dark, lit, dark again covers both changes, and a single frame has to be enough for each of
    // them.
    for (bool held : {false, true, false}) {
        V::isShoot = held;
        frames(1);
        EXPECT_EQ(beam->activeSelf(), held);
        EXPECT_EQ(muzzle->activeSelf(), held);
    }
}

// ---- the ray-cast beam, at 60 frames a second

class RayBeamTest : public WeaponTest {
protected:
    RayBeamTest() : WeaponTest(1.0 / 60.0) {
        ship = liveShip({0.0f, -3.0f});
        // What the ship carries: the magnet ring and a part of its own on the ray.
        tagged("Magnet", "Citie", {0.0f, -2.0f}, 0.3f)->transform().setParent(ship);
        tagged("Wing", "Untagged", {0.0f, -2.6f}, 0.15f)->transform().setParent(ship);
        // It has no parent, unlike the ring and the wing, so belonging to the ship cannot be the
        // reason the ray passes it.
        tagged("OwnShot", "PlaneBullets", {0.0f, -1.5f}, 0.1f);
        beamObj = object("Beam", {0.0f, -3.0f}, ship);
        beam = beamObj->addComponent<game::XRaycastshoot>();
        beam->direction = {0.0f, 1.0f};
    }
    // The beam shows its reach as its local y scale, which is 0 when it is hidden.
    float length() const { return beamObj->transform().localScale().y; }

    eng::GameObject* ship = nullptr;
    eng::GameObject* beamObj = nullptr;
    game::XRaycastshoot* beam = nullptr;
};

TEST_F(RayBeamTest, TheBeamReachesTheFirstEnemyThroughTheShipItsShotsAndItsMagnet) {
    auto* target = enemy({0.0f, 1.3f}, 100.0f);  // its edge 4 units up the ray
    frames(1);
    EXPECT_NEAR(length(), 408.0f, 0.01f);
    EXPECT_FLOAT_EQ(beamObj->transform().localScale().x, 1.5f);
    frames(59);
    // 60 frames hold 20 ticks of 1 damage each, which takes 100 down to 80.
    EXPECT_FLOAT_EQ(target->hp, 80.0f) << "a tick every third frame: 20 a second";
}

TEST_F(RayBeamTest, EachTickTakesTheBaseDamagePlusOneSharePerPowerLevelAboveOne) {
    struct Case {
        int level;
        float perTick;
    };
    for (Case c : {Case{1, 1.0f}, Case{3, 3.0f}, Case{5, 5.0f}}) {
        V::equiment1Lv = c.level;
        auto* target = enemy({0.0f, 1.3f}, 100.0f);
        // Drops the time gathered in the previous round's extra frame, so that these three frames
        // hold exactly one tick.
        beam->timerSet = 0.0f;
        frames(3);
        EXPECT_FLOAT_EQ(target->hp, 100.0f - c.perTick) << "level " << c.level;
        EXPECT_TRUE(target->isGaoliang);
        eng::destroy(&target->gameObject());
        // Lets the destroyed target leave the scene before the next one is made on the same spot.
        frames(1);
    }
}

TEST_F(RayBeamTest, AnEnemyBulletOrAPickupFirstOnTheRayHidesTheBeamAndSparesTheEnemy) {
    for (const char* blocker : {"EnemyBullets", "Items"}) {
        auto* target = enemy({0.0f, 2.0f}, 100.0f);
        eng::GameObject* b = tagged("Blocker", blocker, {0.0f, 0.0f}, 0.2f);
        // Long enough for ten ticks, so full health means that the blocker stopped them all.
        frames(30);
        EXPECT_FLOAT_EQ(length(), 0.0f) << blocker;
        EXPECT_FLOAT_EQ(target->hp, 100.0f) << blocker;
        eng::destroy(b);
        eng::destroy(&target->gameObject());
        frames(1);
    }
}

TEST_F(RayBeamTest, AnEnemyBeyondNineUnitsIsOutOfReach) {
    // Its near edge is at 6.7, still 9.7 units up the ray from the ship.
    auto* target = enemy({0.0f, 7.0f}, 100.0f, Style::normal, 0.3f);  // 10 units from the ship
    frames(30);
    EXPECT_FLOAT_EQ(length(), 0.0f);
    EXPECT_FLOAT_EQ(target->hp, 100.0f);
}

TEST_F(RayBeamTest, TheHitEffectStandsAtTheBeamXAndTheEnemyYScaledByLevelAndGoesQuickly) {
    V::equiment1Lv = 2;
    beam->baozhaObj = taggedTemplate("Spark");
    ship->transform().setPosition({0.5f, -3.0f});
    // Slightly off the beam's x of 0.5 but still on the ray, so the position checked below shows
    // which x the effect takes.
    enemy({0.6f, 1.0f}, 100.0f);
    frames(3);
    std::vector<eng::GameObject*> sparks = engine.findAllWithTag("Spark");
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->transform().position(), eng::Vec2(0.5f, 1.0f));
    EXPECT_EQ(sparks[0]->transform().localScale(), eng::Vec2(3.0f, 3.0f));
    // Held by reference because the enemy is still being hit: later ticks may add sparks, and a
    // count by tag could not tell them from this one.
    eng::ObjRef spark = sparks[0];
    frames(3);
    EXPECT_FALSE(spark.alive());
}

TEST_F(RayBeamTest, AnEnemyWithoutUnitStateStretchesTheBeamButTakesNoTick) {
    tagged("Broken", "Enemys", {0.0f, 1.3f}, 0.3f);
    frames(9);
    EXPECT_NEAR(length(), 408.0f, 0.01f);
    // Nine frames span three ticks, yet the complaint is logged only once.
    EXPECT_EQ(log.count("has no UnitStateProperty"), 1u);
}

// ---- proximity charges and bolts

class ChargeTest : public WeaponTest {
protected:
    ChargeTest() {
        chargeObj = tagged("Charge", "Untagged", {0.0f, 0.0f}, 0.3f);
        // A turn other than zero, so that a shot which failed to take it over would show.
        chargeObj->transform().setRotation(30.0f);
        charge = chargeObj->addComponent<game::EnterFire>();
        charge->ziDan = taggedTemplate("Shot");
        charge->kaiHuoDh = taggedTemplate("Muzzle");
        charge->isKaihuo = true;
    }
    eng::GameObject* chargeObj = nullptr;
    game::EnterFire* charge = nullptr;
};

TEST_F(ChargeTest, AnEnemyTouchFiresOnceWithTheChargeTurnAndRemovesTheCharge) {
    eng::ObjRef self = chargeObj;
    frames(3);
    EXPECT_EQ(copies("Shot"), 0);
    enemy({0.2f, 0.0f}, 100.0f);
    frames(1);
    std::vector<eng::GameObject*> shots = engine.findAllWithTag("Shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0]->transform().rotation(), 30.0f, 1e-4f);
    EXPECT_EQ(copies("Muzzle"), 1);
    EXPECT_FALSE(self.alive());
    // The enemy is still on the spot, so these frames would show a second shot if there were one.
    frames(3);
    EXPECT_EQ(copies("Shot"), 1);
}

TEST_F(ChargeTest, ATouchBySomethingElseAfterTheEnemyInTheSameStepDisarmsTheCharge) {
    eng::ObjRef self = chargeObj;
    // The enemy is made before the gem, and the case depends on that order: the gem's touch has to
    // be the later one. Both stay in contact for all five frames, which does not arm the charge
    // again.
    enemy({0.2f, 0.0f}, 100.0f);
    tagged("Gem", "Items", {-0.2f, 0.0f}, 0.2f);
    frames(5);
    EXPECT_EQ(copies("Shot"), 0);
    EXPECT_TRUE(self.alive());
    EXPECT_FALSE(charge->isFireOnce);
}

TEST_F(ChargeTest, ATargetedChargeAimsItsBoltAtTheEnemyThatTouchedIt) {
    charge->style = game::EnterFire::Style::targetfire;
    engine.registerTemplate("Bolt", [](eng::GameObject& root) {
        root.setTag("Bolt");
        // The charge hands its target to this component on the copy's root; the next test uses a
        // shot without it.
        root.addComponent<game::TragetLighting>();
    });
    charge->ziDan = engine.getTemplate("Bolt");
    auto* touched = enemy({0.0f, 0.25f}, 100.0f);
    frames(1);
    std::vector<eng::GameObject*> bolts = engine.findAllWithTag("Bolt");
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0]->getComponent<game::TragetLighting>()->TragetTr.get(), &touched->gameObject());
}

TEST_F(ChargeTest, ATargetedChargeWhoseShotHasNoBoltFiresItPlainly) {
    charge->style = game::EnterFire::Style::targetfire;
    enemy({0.2f, 0.0f}, 100.0f);
    frames(1);
    EXPECT_EQ(copies("Shot"), 1);
    // The lack of a bolt is logged, but the shot is not held back.
    EXPECT_EQ(log.count("TragetLighting"), 1u);
}

TEST_F(WeaponTest, ABoltStretchesToItsTargetAndKeepsItsLastLengthWhenTheTargetGoes) {
    eng::GameObject* boltObj = object("Bolt", {1.0f, 1.0f});
    boltObj->transform().setLocalScale({2.0f, 1.0f});
    boltObj->transform().setRotation(20.0f);
    auto* bolt = boltObj->addComponent<game::TragetLighting>();
    eng::GameObject* target = object("Target", {1.0f, 6.5f});
    // Given before the first frame, so that one step is enough to measure the distance: 6.5 - 1.0
    // = 5.5.
    bolt->GiveTraget(target);
    frames(1);
    EXPECT_FLOAT_EQ(bolt->Jl, 5.5f);
    EXPECT_NEAR(boltObj->transform().localScale().y, 0.95f, 1e-5f);
    EXPECT_FLOAT_EQ(boltObj->transform().localScale().x, 2.0f);
    // The target is straight above, yet the bolt keeps its 20 degrees: it changes its length but
    // does not turn itself.
    EXPECT_NEAR(boltObj->transform().rotation(), 20.0f, 1e-4f);
    eng::destroy(target);
    frames(2);
    // The scale stays at 0.95 and does not go back to the 1.0 that the bolt had before it was
    // given a target.
    EXPECT_NEAR(boltObj->transform().localScale().y, 0.95f, 1e-5f);
}

}  // namespace
}  // namespace weapons_test

// The special weapons: casting paid with MP, MP regeneration and its maximum, the cast interval,
// the damage areas' ticks on enemies and enemy bullets, the mirrored pairs, the charged beam and
// the two ship followers.
#include <cmath>
#include <string>
#include <vector>

#include "game/player/CharacterSkillProperty.h"
#include "game/player/SKill02.h"
#include "game/player/Skill10Jiguang.h"
#include "game/player/Skill6.h"
#include "game/player/SkillController.h"
#include "game/player/SkillGensui.h"
#include "tests/game/player/WeaponFixture.h"
#include "game/state/Tags.h"

namespace weapons_test {
namespace {

using game::CharacterSkillProperty;
using game::SkillController;
using game::SkillStyle;
using V = game::G_V_C;

std::string weaponTag(int id) { return "Weapon" + std::to_string(id); }

class SkillTest : public WeaponTest {
protected:
    // Weapon ids start at 1, so weapon id sits at skillsObj[id - 1]. V::skillTime holds the
    // current MP, whatever its name says, and mpTotal is its maximum; 100 is high enough that the
    // tests' amounts are not cut unless a test lowers it.
    SkillTest() {
        ship = liveShip({1.0f, -3.0f});
        controller = ship->addComponent<SkillController>();
        for (int id = 1; id <= SkillController::kWeaponCount; ++id)
            controller->skillsObj.push_back(taggedTemplate(weaponTag(id)));
        V::mpTotal = 100.0f;
        V::isShoot = true;
    }
    // Steps until `tag` has `n` copies; returns the frame, or -1 after `limit` frames.
    int frameOfCopy(const std::string& tag, int n, int limit = 1000) {
        // The count is checked before stepping, so copies that already exist return the present
        // frame. The check after the loop covers the last step.
        for (int i = 0; i < limit; ++i) {
            if (copies(tag) >= n) return frame();
            engine.step();
        }
        return copies(tag) >= n ? frame() : -1;
    }

    eng::GameObject* ship = nullptr;
    SkillController* controller = nullptr;
};

TEST_F(SkillTest, TooLittleMpCastsAndPaysNothingAndTheNextAttemptComesOneIntervalLater) {
    V::equiment2Lv = 1;  // price 8
    V::skillTime = 7.0f;
    frames(1);
    EXPECT_EQ(copies(weaponTag(1)), 0);
    EXPECT_FLOAT_EQ(V::skillTime, 7.0f);
    V::skillTime += 1.0f;  // a pick-up's single MP
    // A refused attempt still uses up the interval. 2 / 1.08 = 1.85185 s is 118.5 frames, rounded
    // up to 119, so the MP gained right after the refusal buys nothing until then.
    int interval = static_cast<int>(std::ceil(2.0f / 1.08f * 64.0f));
    frames(interval - 1);
    EXPECT_EQ(copies(weaponTag(1)), 0);
    frames(1);
    EXPECT_EQ(copies(weaponTag(1)), 1);
    EXPECT_FLOAT_EQ(V::skillTime, 0.0f);
}

TEST_F(SkillTest, TwoCastsOfTheDearestWeaponEmptyThirtyMpAndAnEmptyBarStopsCasting) {
    V::equiment2Lv = 7;  // price 15
    V::skillTime = 30.0f;
    frames(1);
    EXPECT_EQ(copies(weaponTag(7)), 1);
    EXPECT_FLOAT_EQ(V::skillTime, 15.0f);
    // Long enough for several intervals, so it is the MP and not the time that stops a third cast.
    frames(600);
    EXPECT_EQ(copies(weaponTag(7)), 2);
    EXPECT_FLOAT_EQ(V::skillTime, 0.0f);
    // With MP at 0 the timer itself stands still. It would otherwise keep changing over the next
    // 200 frames.
    float timerAtEmpty = controller->timer;
    frames(200);
    EXPECT_FLOAT_EQ(controller->timer, timerAtEmpty) << "no attempts run without MP";
}

TEST_F(SkillTest, EveryWeaponCostsItsPrice) {
    for (int id = 1; id <= SkillController::kWeaponCount; ++id) {
        // Clearing the timer lets the next frame attempt a cast at once, without waiting out the
        // interval of the weapon before.
        controller->timer = 0.0f;
        V::equiment2Lv = id;
        V::skillTime = 50.0f;
        frames(1);
        EXPECT_EQ(copies(weaponTag(id)), 1) << "weapon " << id;
        // kSkillCost is indexed by the id itself, unlike skillsObj, which is shifted by one.
        EXPECT_FLOAT_EQ(V::skillTime, 50.0f - SkillController::kSkillCost[static_cast<size_t>(id)]) << "weapon " << id;
    }
}

TEST_F(SkillTest, MpAboveTheMaximumIsCutOnTheNextFrameEvenWithoutTheTrigger) {
    V::isShoot = false;
    V::mpTotal = 50.0f;
    V::skillTime = 80.0f;
    frames(1);
    EXPECT_FLOAT_EQ(V::skillTime, 50.0f);
}

TEST_F(SkillTest, NoWeaponOrAReleasedTriggerCastsNothing) {
    // Two separate reasons not to cast, with enough MP in both: first the trigger is held but the
    // weapon id is 0, then weapon 3 is chosen but the trigger is released. 200 frames are longer
    // than the 119 of one interval.
    V::skillTime = 50.0f;
    V::equiment2Lv = 0;
    frames(200);
    V::equiment2Lv = 3;
    V::isShoot = false;
    frames(200);
    for (int id = 1; id <= SkillController::kWeaponCount; ++id) EXPECT_EQ(copies(weaponTag(id)), 0);
    EXPECT_FLOAT_EQ(V::skillTime, 50.0f);
}

TEST_F(SkillTest, TheRecoveryBoostAddsTwoMpASecondOnlyWhileTheShipLives) {
    struct Case {
        bool boost;
        bool shipAlive;
        float after3s;
    };
    for (Case c : {Case{true, true, 6.0f}, Case{false, true, 0.0f}, Case{true, false, 0.0f}}) {
        V::isShoot = false;
        V::skillTime = 0.0f;
        controller->timerhuifu = 0.0f;
        V::isRecoveryEngine = c.boost;
        V::gameObjCharacter = c.shipAlive ? eng::ObjRef(ship) : eng::ObjRef();
        // The points come in frames 1, 65 and 129, so 192 frames give 3 * 2 = 6; the next pair
        // would fall in frame 193. This is why timerhuifu is put back to 0 for each case.
        frames(3 * 64);
        EXPECT_FLOAT_EQ(V::skillTime, c.after3s) << "boost " << c.boost << ", ship " << c.shipAlive;
    }
}

TEST_F(SkillTest, TheFirstTwoMpComeOnTheFirstFrameAfterTheBoostIsBought) {
    V::isShoot = false;
    // Five seconds without the boost must not store up points: buying it gives one pair at once,
    // and the second pair comes 64 frames later.
    frames(5 * 64);
    EXPECT_FLOAT_EQ(V::skillTime, 0.0f);
    V::isRecoveryEngine = true;
    frames(1);
    EXPECT_FLOAT_EQ(V::skillTime, 2.0f);
    frames(63);
    EXPECT_FLOAT_EQ(V::skillTime, 2.0f);
    frames(1);
    EXPECT_FLOAT_EQ(V::skillTime, 4.0f);
}

TEST_F(SkillTest, TheGlobalIntervalIsDividedByTheSpeedBoostAndTheWeaponSpeedLevel) {
    struct Case {
        int level;
        float speed;
        float interval;
    };
    controller->isGobleRate = true;
    // The boost and the level add up before they divide: 2 / (speed + 0.08 * level). Level 7 with
    // a boost of 1.2 gives 2 / (1.2 + 0.56) = 1.13636, where multiplying the two would give 2 /
    // (1.2 * 1.56) = 1.06838.
    for (Case c : {Case{1, 1.0f, 1.85185f}, Case{7, 1.0f, 1.28205f}, Case{1, 1.2f, 1.5625f}, Case{7, 1.2f, 1.13636f}}) {
        V::equiment3Lv = c.level;
        V::skillSpeed = c.speed;
        V::skillRate = 2.0f;
        V::equiment2Lv = 10;
        V::skillTime = 100.0f;
        controller->timer = 0.0f;
        // Copies from earlier cases stay in the scene, so the second cast is recognised by before
        // + 2 and not by a fixed count.
        int before = copies(weaponTag(10));
        frames(1);
        int first = frame();
        EXPECT_NEAR(controller->skillRate, c.interval, 1e-4f) << "level " << c.level << ", speed " << c.speed;
        int second = frameOfCopy(weaponTag(10), before + 2);
        // A cast can only fall on a whole frame, so the interval is rounded up: 1.28205 s is 82.05
        // frames and the gap is 83.
        EXPECT_EQ(second - first, static_cast<int>(std::ceil(c.interval * 64.0f))) << "level " << c.level;
    }
}

TEST_F(SkillTest, WithoutTheGlobalIntervalEveryCastWaitsTheSameTime) {
    controller->skillRate = 3.0f;
    V::equiment2Lv = 10;  // price 2
    V::skillTime = 100.0f;
    std::vector<int> at;
    for (int n = 1; n <= 4; ++n) at.push_back(frameOfCopy(weaponTag(10), n));
    // The rate is divided by 1.08 once: 3 / 1.08 * 64 = 177.8, so 178 frames. Were it divided
    // again at each cast, the later gaps would shrink, which is why three of them are compared.
    int gap = static_cast<int>(std::ceil(3.0f / 1.08f * 64.0f));
    EXPECT_EQ(at[1] - at[0], gap);
    EXPECT_EQ(at[2] - at[1], gap);
    EXPECT_EQ(at[3] - at[2], gap);
    EXPECT_NEAR(controller->skillRate, 3.0f / 1.08f, 1e-4f);
}

TEST_F(SkillTest, TheWeaponsThatRideWithTheShipBecomeItsChildrenAndTheOthersStayPut) {
    V::skillTime = 100.0f;
    for (int id = 1; id <= SkillController::kWeaponCount; ++id) {
        controller->timer = 0.0f;
        V::equiment2Lv = id;
        frames(1);
        std::vector<eng::GameObject*> made = engine.findAllWithTag(weaponTag(id));
        ASSERT_EQ(made.size(), 1u) << "weapon " << id;
        // Both groups start at the ship's position; they differ in their parent. A weapon that
        // rides moves on with the ship, the others stay where they were cast.
        bool rides = id == 1 || id == 4 || id == 7 || id == 11 || id == 12;
        EXPECT_EQ(made[0]->transform().parentObject() == ship, rides) << "weapon " << id;
        EXPECT_EQ(made[0]->transform().position(), ship->transform().position()) << "weapon " << id;
    }
}

TEST_F(SkillTest, AWeaponWithoutATemplateCastsAndPaysNothing) {
    // Only weapons 1 to 3 keep a template. Weapon 5 is then past the end of the list and must be
    // refused before any MP is taken.
    controller->skillsObj.resize(3);
    V::equiment2Lv = 5;
    V::skillTime = 20.0f;
    frames(5);
    EXPECT_FLOAT_EQ(V::skillTime, 20.0f);
    EXPECT_EQ(log.count("skillsObj"), 1u);
}

// ---- damage areas

class AreaTest : public WeaponTest {
protected:
    // Builds a damage area over enemies and both kinds of enemy bullet. The values are set before
    // the area's first frame, and attackSpeed is the time between ticks, not a rate.
    CharacterSkillProperty* area(eng::Vec2 at, float radius, SkillStyle style = SkillStyle::normal,
                                 float attack = 10.0f, float period = 0.25f) {
        eng::GameObject* o = withCircle(object("Area", at), radius);
        auto* a = o->addComponent<CharacterSkillProperty>();
        a->skillStyle = style;
        a->attack = attack;
        a->attackSpeed = period;
        a->targetTag_One = game::tag::Enemys;
        a->targetTag_Two = game::tag::EnemyBullets;
        a->targetTag_Three = game::tag::EnemyBulletsUn;
        return a;
    }
    static constexpr int kTickFrames = 16;  // 0.25 s
};

// damageTo needs no scene, so this is a plain test without the fixture. Both conditions must meet:
// a missile deals 10 to a normal enemy and 30 to an obstacle, and a normal area still deals 10 to
// the obstacle.
TEST(DamageAreaRule, ObstaclesTakeThreeTimesFromMissilesAndHalfFromAreaDamage) {
    struct Case {
        std::string_view enemy;
        SkillStyle style;
        float taken;
    };
    for (Case c : {Case{"normal", SkillStyle::normal, 10.0f}, Case{"normal", SkillStyle::missile, 10.0f},
                   Case{"normal", SkillStyle::aoe, 10.0f}, Case{"obstacle", SkillStyle::normal, 10.0f},
                   Case{"obstacle", SkillStyle::missile, 30.0f}, Case{"obstacle", SkillStyle::aoe, 5.0f}})
        EXPECT_FLOAT_EQ(CharacterSkillProperty::damageTo(c.enemy, c.style, 10.0f), c.taken)
            << c.enemy << " / " << static_cast<int>(c.style);
}

TEST_F(AreaTest, EveryEnemyInsideLosesTheDamageEachPeriodFromOnePeriodAfterTheStart) {
    area({0.0f, 0.0f}, 1.0f, SkillStyle::missile);
    auto* a = enemy({0.5f, 0.0f}, 100.0f);
    auto* b = enemy({-0.5f, 0.2f}, 100.0f, Style::obstacle);
    auto* away = enemy({5.0f, 0.0f}, 100.0f);
    // The first tick waits one whole period: nothing in frame 15, damage in frame 16. The obstacle
    // loses 3 * 10 a tick, so it goes from 100 to 70 to 40.
    frames(kTickFrames - 1);
    EXPECT_FLOAT_EQ(a->hp, 100.0f);
    frames(1);
    EXPECT_FLOAT_EQ(a->hp, 90.0f);
    EXPECT_FLOAT_EQ(b->hp, 70.0f);
    EXPECT_TRUE(a->isGaoliang);
    EXPECT_TRUE(b->isGaoliang);
    frames(kTickFrames);
    EXPECT_FLOAT_EQ(a->hp, 80.0f);
    EXPECT_FLOAT_EQ(b->hp, 40.0f);
    EXPECT_FLOAT_EQ(away->hp, 100.0f);
}

TEST_F(AreaTest, AnEnemyDestroyedInsideLeavesTheListAndTheRestStillTakeTheirTicks) {
    auto* zone = area({0.0f, 0.0f}, 1.0f);
    auto* a = enemy({0.5f, 0.0f}, 100.0f);
    auto* b = enemy({-0.5f, 0.0f}, 100.0f);
    frames(2);
    ASSERT_EQ(zone->damageZu.size(), 2u);
    // The enemy is destroyed between two ticks, so the list has to drop it before the next tick
    // goes through the entries.
    eng::destroy(&a->gameObject());
    frames(1);
    EXPECT_EQ(zone->damageZu.size(), 1u);
    frames(kTickFrames);
    EXPECT_FLOAT_EQ(b->hp, 90.0f);
    EXPECT_EQ(zone->damageZu.size(), 1u);
}

TEST_F(AreaTest, AnEnemySwitchedOffAndOnInsideIsCountedOnce) {
    auto* zone = area({0.0f, 0.0f}, 1.0f);
    auto* a = enemy({0.5f, 0.0f}, 100.0f);
    frames(2);
    // Switching off counts as leaving and switching on as entering, so the list goes 1, 0, 1.
    a->gameObject().setActive(false);
    frames(1);
    EXPECT_TRUE(zone->damageZu.empty());
    a->gameObject().setActive(true);
    frames(1);
    EXPECT_EQ(zone->damageZu.size(), 1u);
    // 20 frames in all hold one tick, in frame 16. A second entry for the same enemy would take
    // its hp to 80.
    frames(kTickFrames);
    EXPECT_FLOAT_EQ(a->hp, 90.0f) << "one tick, one share of damage";
}

TEST_F(AreaTest, AnAreaThatBlinksOffAndOnOverAnEnemyCountsItOnce) {
    auto* zone = area({0.0f, 0.0f}, 1.0f);
    auto* a = enemy({0.5f, 0.0f}, 100.0f);
    // Here the area goes and the enemy stays. Entries kept from before the area was switched off
    // would pile up, one for each blink.
    for (int blink = 0; blink < 3; ++blink) {
        frames(2);
        zone->gameObject().setActive(false);
        frames(1);
        zone->gameObject().setActive(true);
    }
    frames(1);
    EXPECT_EQ(zone->damageZu.size(), 1u);
    // A fresh period makes exactly one tick fall into the next 16 frames, so a double entry would
    // show as 80 or less.
    zone->timer = 0.0f;
    frames(kTickFrames);
    EXPECT_FLOAT_EQ(a->hp, 90.0f);
}

TEST_F(AreaTest, AnEnemyThatLeavesTheAreaTakesNoMoreDamage) {
    area({0.0f, 0.0f}, 1.0f);
    auto* a = enemy({0.5f, 0.0f}, 100.0f);
    frames(kTickFrames);
    EXPECT_FLOAT_EQ(a->hp, 90.0f);
    a->transform().setPosition({4.0f, 0.0f});
    // Three more ticks would have brought the hp down to 60 had the enemy stayed in the list.
    frames(3 * kTickFrames);
    EXPECT_FLOAT_EQ(a->hp, 90.0f);
}

TEST_F(AreaTest, BulletsInsideAreErasedAtTheNextTickAndEachGivesTheTwoFormShipOneChargePoint) {
    V::characterId = 21;
    V::equiment1Lv = 3;
    V::nwsStatus = 2;
    auto* zone = area({0.0f, 0.0f}, 1.0f);
    enemyBullet({0.3f, 0.0f});
    enemyBullet({-0.3f, 0.0f}, "EnemyBulletsUn");
    frames(kTickFrames - 1);
    EXPECT_EQ(copies("EnemyBullets") + copies("EnemyBulletsUn"), 2);
    // Bullets wait in damageZu1, apart from the enemies in damageZu; both bullet tags end up in
    // it.
    EXPECT_EQ(zone->damageZu1.size(), 2u);
    frames(1);
    EXPECT_EQ(copies("EnemyBullets") + copies("EnemyBulletsUn"), 0);
    EXPECT_TRUE(zone->damageZu1.empty());
    // Four more ticks over the empty area must not count the erased bullets again: 2 bullets, 2
    // points.
    frames(4 * kTickFrames);
    EXPECT_EQ(V::nwsSkillNum, 2);
}

TEST_F(AreaTest, ChargePointsComeOnlyFromTheTwoFormShipInItsSecondFormAtPowerThree) {
    struct Case {
        int ship, level, form, points;
    };
    // The first two cases meet the three conditions, ship 21, level 3 or more and form 2. The
    // other three each break one of them, in the order level, form, ship.
    for (Case c : {Case{21, 3, 2, 1}, Case{21, 5, 2, 1}, Case{21, 2, 2, 0}, Case{21, 3, 1, 0}, Case{20, 5, 2, 0}}) {
        V::characterId = c.ship;
        V::equiment1Lv = c.level;
        V::nwsStatus = c.form;
        V::nwsSkillNum = 0;
        auto* zone = area({0.0f, 0.0f}, 1.0f);
        enemyBullet({0.2f, 0.0f});
        frames(kTickFrames);
        EXPECT_EQ(V::nwsSkillNum, c.points) << "ship " << c.ship << " level " << c.level << " form " << c.form;
        // The old area has to go before the next case, or it would still be ticking when the new
        // bullet appears.
        eng::destroy(&zone->gameObject());
        frames(1);
    }
}

TEST_F(AreaTest, TwoOverlappingAreasEraseABulletOnceAndCountItOnce) {
    V::characterId = 21;
    V::equiment1Lv = 4;
    V::nwsStatus = 2;
    area({0.0f, 0.0f}, 1.0f);
    area({0.1f, 0.0f}, 1.0f);
    enemyBullet({0.2f, 0.0f});
    // Both areas list the bullet and tick in the same frame. Whichever comes second must see that
    // the bullet is already erased, or the points would be 2.
    frames(kTickFrames + 1);
    EXPECT_EQ(V::nwsSkillNum, 1);
}

TEST_F(AreaTest, HitEffectsStandAtTheAreaXAndTheHitObjectY) {
    auto* zone = area({1.0f, 0.0f}, 1.0f);
    zone->isCreatBaozha = true;
    zone->baozha = taggedTemplate("Spark");
    enemy({1.4f, 0.5f}, 100.0f);
    enemyBullet({0.8f, -0.4f});
    frames(kTickFrames);
    std::vector<eng::GameObject*> sparks = engine.findAllWithTag("Spark");
    ASSERT_EQ(sparks.size(), 2u);
    // The x is the area's 1.0 and not the enemy's 1.4 or the bullet's 0.8. Enemies are dealt with
    // before bullets in a tick, hence the order of the sparks.
    EXPECT_EQ(sparks[0]->transform().position(), eng::Vec2(1.0f, 0.5f));
    EXPECT_EQ(sparks[1]->transform().position(), eng::Vec2(1.0f, -0.4f));
}

TEST_F(AreaTest, UntrackedTagsAreLeftAloneAndAnEnemyWithoutUnitStateIsSkipped) {
    auto* zone = area({0.0f, 0.0f}, 1.0f);
    zone->targetTag_Two.clear();  // bullets no longer tracked
    enemyBullet({0.2f, 0.0f});
    // Carries the enemy tag but no UnitStateProperty. The tick reports it once, skips it and goes
    // on to the real enemy.
    tagged("Broken", "Enemys", {-0.2f, 0.0f}, 0.2f);
    auto* a = enemy({0.4f, 0.0f}, 100.0f);
    frames(kTickFrames);
    EXPECT_EQ(copies("EnemyBullets"), 1);
    EXPECT_FLOAT_EQ(a->hp, 90.0f);
    EXPECT_EQ(log.count("has no UnitStateProperty"), 1u);
}

TEST_F(AreaTest, AShakingAreaShakesTheCameraForASecondWhenItStarts) {
    // Set before the area's first frame, because the shake is asked for when the area starts.
    area({0.0f, 0.0f}, 1.0f)->isShake = true;
    frames(1);
    EXPECT_FLOAT_EQ(game::ShakeCamera::shakeTime, 1.0f);
    EXPECT_FLOAT_EQ(game::ShakeCamera::shakeDelta, 0.003f);
    EXPECT_TRUE(game::ShakeCamera::isshakeCamera);
}

// ---- pairs, charged beam, followers

TEST_F(WeaponTest, MirroredPairsComeEveryTenthOfASecondCountedInWholeFrames) {
    eng::GameObject* o = object("Pairs", {0.5f, 2.0f});
    auto* pairs = o->addComponent<game::SKill02>();
    pairs->skillGameObj = taggedTemplate("Pair");
    // Six frames are 0.09375 s, still short of 0.1 s.
    frames(6);
    EXPECT_EQ(copies("Pair"), 0);
    frames(1);  // 7/64 s is the first frame past 0.1 s
    std::vector<eng::GameObject*> made = engine.findAllWithTag("Pair");
    ASSERT_EQ(made.size(), 2u);
    float a = made[0]->transform().position().x, b = made[1]->transform().position().x;
    // The two stand at equal distances either side of the owner's x of 0.5, so their x values add
    // up to 1.0 wherever the random offset, at most 2 units, puts them.
    EXPECT_FLOAT_EQ(a + b, 1.0f);
    EXPECT_LE(std::fabs(a - 0.5f), 2.0f);
    EXPECT_EQ(made[0]->transform().position().y, 2.0f);
    // A pair comes every 7 frames, so 63 frames hold 9 pairs, which is 18 copies.
    frames(63 - 7);
    EXPECT_EQ(copies("Pair"), 2 * 9);
}

TEST_F(WeaponTest, TheChargedBeamShowsFromOneToTwoSecondsAndIsGoneAtTwoPointTwo) {
    eng::GameObject* o = object("Skill10");
    eng::GameObject* charge = object("Charge", {}, o);
    eng::GameObject* beam = object("Beam", {}, o);
    charge->setActive(false);
    beam->setActive(false);
    auto* s = o->addComponent<game::Skill10Jiguang>();
    s->kaihuoGameObj = charge;
    s->fasheGameObj = beam;
    eng::ObjRef ref = o;
    // The charge effect is switched on in the first frame. The steps below add up to 63, 64, 127
    // and 128 frames, one either side of the beam's start at 1 s and its end at 2 s.
    frames(1);
    EXPECT_TRUE(charge->activeSelf());
    frames(62);
    EXPECT_FALSE(beam->activeSelf());
    frames(1);  // 1 s
    EXPECT_TRUE(beam->activeSelf());
    frames(63);
    EXPECT_TRUE(beam->activeSelf());
    frames(1);  // 2 s
    EXPECT_FALSE(beam->activeSelf());
    frames(12);  // 2.1875 s
    EXPECT_TRUE(ref.alive());
    // Frame 141 is 2.203 s, the first past 2.2 s.
    frames(1);
    EXPECT_FALSE(ref.alive());
}

TEST_F(WeaponTest, TheGroundFollowerKeepsToTheShipXAtHeightZeroAndStaysWhenTheShipIsGone) {
    eng::GameObject* ship = liveShip({1.5f, -3.0f});
    eng::GameObject* o = object("Skill6", {0.0f, 2.0f});
    o->addComponent<game::Skill6>();
    frames(1);
    // Only the x is taken from the ship. The follower's own height of 2 and the ship's -3 both
    // give way to 0.
    EXPECT_EQ(o->transform().position(), eng::Vec2(1.5f, 0.0f));
    ship->transform().setPosition({-1.0f, -2.0f});
    frames(1);
    EXPECT_EQ(o->transform().position(), eng::Vec2(-1.0f, 0.0f));
    eng::destroy(ship);
    // With the ship gone there is nothing to follow, and the last position stays instead of
    // falling back to the origin.
    frames(2);
    EXPECT_EQ(o->transform().position(), eng::Vec2(-1.0f, 0.0f));
}

TEST_F(WeaponTest, TheAttachingWeaponRidesWithTheShipOrGoesWhenThereIsNone) {
    eng::GameObject* ship = liveShip({1.0f, -3.0f});
    eng::GameObject* rider = object("Rider", {1.0f, -2.0f});
    rider->addComponent<game::SkillGensui>();
    frames(1);
    EXPECT_EQ(rider->transform().parentObject(), ship);
    // Becoming a child keeps the world position: the rider stays 1 unit above the ship and is not
    // moved onto it.
    EXPECT_EQ(rider->transform().position(), eng::Vec2(1.0f, -2.0f));
    // The ship is destroyed before the loner's first frame, so the loner finds no ship to attach
    // to and removes itself.
    eng::destroy(ship);
    eng::ObjRef loner = object("Loner");
    loner->addComponent<game::SkillGensui>();
    frames(1);
    EXPECT_FALSE(loner.alive());
}

}  // namespace
}  // namespace weapons_test

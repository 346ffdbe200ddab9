/*
 * Checks how an enemy unit scales itself at start, dies, flashes and drops loot, by stepping
 * UnitStateProperty through single frames in a test scene. A test builds a unit, adjusts its
 * fields, runs one frame so that the start logic reads the shared G_V_C values, then lowers hp and
 * steps again to see the death. Order matters: fields that the start scales must be set before
 * that first frame, while the drop rolls are overwritten after it. Results are read from tagged
 * copies in the scene, from G_V_C counters and from log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/battle/GameController.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/state/G_V_C.h"
#include "tests/game/enemies/EnemyScene.h"
#include "game/state/Tags.h"

namespace game {
namespace {

using enemies_test::EnemyTest;
using enemies_test::seedWhoseFirstDrawIs;
using V = G_V_C;

class UnitStateTest : public EnemyTest {
protected:
    // The unit has not started when this returns, so the caller can still set the fields that the
    // start scales. The fixture's sprite pointer follows the latest unit built, not the earlier
    // ones.
    UnitStateProperty* unit(eng::Vec2 at = {1.0f, 2.0f}) {
        eng::GameObject* o = object("enemy", at);
        sprite = o->addComponent<eng::SpriteRenderer>();
        UnitStateProperty* u = o->addComponent<UnitStateProperty>();
        u->siwangBaozhaObj = taggedTemplate("boom", "Boom");
        u->gas = taggedTemplate("gem1", "Gem1");
        u->gas5 = taggedTemplate("gem5", "Gem5");
        u->gas20 = taggedTemplate("gem20", "Gem20");
        return u;
    }
    // Starts the unit (one frame), then fixes its rolls so that a test decides the drops.
    void startWithRolls(UnitStateProperty* u, int gemRoll, int itemRoll) {
        frames(1);
        u->rollDropG = gemRoll;
        u->rollDropI = itemRoll;
    }
    // Kills the unit in the next frame, whose first draw of [0, 100) is firstDraw.
    void killWithDraw(UnitStateProperty* u, int firstDraw) {
        // Seeding comes after the start frame, right before the killing one, so no draw made
        // earlier can use up the wanted number.
        engine.random().setSeed(seedWhoseFirstDrawIs(0, 100, firstDraw));
        u->hp = -1.0f;
        frames(1);
    }
    eng::SpriteRenderer* sprite = nullptr;
};

TEST_F(UnitStateTest, HitPointsScaleWithTheEnemyLevelReadAtStart) {
    struct Case {
        int level;
        float templateHp;
        float hp;
    };
    // The factor is 1 + (level - 1) * 0.2: level 34 gives 7.6, so 100 becomes 760; level 10 gives
    // 2.8, so 50 becomes 140; level 20 gives 4.8, so 30 becomes 144.
    for (Case c : {Case{1, 100.0f, 100.0f}, Case{34, 100.0f, 760.0f}, Case{10, 50.0f, 140.0f},
                   Case{20, 30.0f, 144.0f}}) {
        V::enemyLevel = c.level;
        UnitStateProperty* u = unit();
        u->hp = c.templateHp;
        frames(1);
        EXPECT_FLOAT_EQ(u->hp, c.hp) << "level " << c.level;
        EXPECT_EQ(u->level, c.level);
    }
}

TEST_F(UnitStateTest, ALivingEnemyKeepsItsHitPointsWhenTheLevelChanges) {
    V::enemyLevel = 34;
    UnitStateProperty* veteran = unit();
    veteran->dropGoldsLvUp = 1.0f;
    frames(1);
    // The veteran has already started, so this change may reach only the unit built next. Both the
    // hit points and the gem chance of the veteran must stay at their level 34 values.
    V::enemyLevel = 1;
    UnitStateProperty* fresh = unit();
    frames(5);
    EXPECT_FLOAT_EQ(veteran->hp, 760.0f);
    EXPECT_FLOAT_EQ(veteran->dropGoldsPr, 34.0f);
    EXPECT_FLOAT_EQ(fresh->hp, 100.0f);
}

TEST(KillScore, IsTheTruncatedSinglePrecisionProduct) {
    struct Case {
        int score;
        int scoreLv;
        int added;
    };
    // The factor is 1 + (scoreLv - 1) * 0.2 and the fraction is cut off, not rounded: 1 at level 5
    // is 1.8 and adds 1, and 7 at level 3 is 9.8 and adds 9.
    for (Case c : {Case{10, 5, 18}, Case{25, 5, 45}, Case{5, 5, 9}, Case{1, 5, 1}, Case{10, 1, 10},
                   Case{7, 3, 9}}) {
        EXPECT_EQ(UnitStateProperty::killScore(c.score, c.scoreLv), c.added) << c.score << " at " << c.scoreLv;
    }
    // The same factor carried into a double product truncates 25 to 44.
    double factor = static_cast<double>(1.0f + 4.0f * 0.2f);
    // The float nearest 1.8 lies slightly below it. A float product of 25 rounds up to exactly 45,
    // but a double keeps 44.999999 and the cast cuts it to 44, so the precision of the product is
    // part of the scoring rule.
    EXPECT_EQ(static_cast<int>(25.0 * factor), 44);
}

TEST_F(UnitStateTest, ThreeHitsInOneStepGiveOneDeath) {
    V::enemyLevel = 1;
    V::surScore = 100;
    eng::GameObject* director = object("director");
    director->setTag(game::tag::GameController);
    director->addComponent<GameController>()->setEnabled(false);  // the combo call alone
    UnitStateProperty* u = unit();
    u->score = 25;
    frames(1);
    V::isComboReward = true;
    V::combo = 0;
    // 100 - 3 * 60 leaves -80 before the unit gets a frame. Death is noticed in the unit's own
    // update, so the overkill counts once, and hp is then put back to 0.
    for (int i = 0; i < 3; ++i) u->hp -= 60.0f;
    frames(3);
    EXPECT_TRUE(u->isDead);
    EXPECT_FLOAT_EQ(u->hp, 0.0f);
    EXPECT_EQ(copies("Boom"), 1);
    // 100 from before plus 45, the truncated score for 25 with the factor 1.8.
    EXPECT_EQ(V::surScore, 145);
    EXPECT_EQ(V::combo, 1);
    // Hits on the dead unit lower its hit points again but never run the death twice.
    u->hp -= 10.0f;
    frames(3);
    EXPECT_EQ(copies("Boom"), 1);
    EXPECT_EQ(V::surScore, 145);
}

TEST_F(UnitStateTest, TheComboBoostWithoutADirectorSkipsOnlyTheCombo) {
    V::isComboReward = true;
    UnitStateProperty* u = unit();
    frames(1);
    // Exactly zero already counts as dead; hp does not have to go below it.
    u->hp = 0.0f;
    frames(1);
    EXPECT_TRUE(u->isDead);
    // The score is still paid, so the missing director must not cut the death short before or
    // after the combo step.
    EXPECT_EQ(V::surScore, 18);
    EXPECT_EQ(log.count("no battle director"), 1u);
}

TEST_F(UnitStateTest, TheDeadUnitStaysRedForItsDeathDelayThenGoes) {
    UnitStateProperty* u = unit();
    u->deathTime = 1.0f;
    eng::ObjRef self = &u->gameObject();
    frames(1);
    u->hp = 0.0f;
    frames(1);
    EXPECT_EQ(sprite->color, (eng::Color{1, 0, 0, 1}));
    u->isGaoliang = true;  // a shot into the wreck: the flash fills the shape with its red
    frames(1);
    EXPECT_TRUE(sprite->flat());
    EXPECT_EQ(sprite->color, (eng::Color{1, 0, 0, 1}));
    // The death frame, the flash frame and these 62 make 64 frames, exactly 1 s. The unit is still
    // there at that point and goes in the frame after.
    frames(62);
    EXPECT_TRUE(self.alive());
    frames(1);
    EXPECT_FALSE(self.alive());
}

TEST_F(UnitStateTest, TheSecondStageComesWithItsDebrisBeforeTheRemoval) {
    UnitStateProperty* u = unit({2.0f, 3.0f});
    u->isDeadTwice = true;
    u->siwangObj = taggedTemplate("wreck", "Wreck");
    u->isCreatSuipian = true;
    u->suipianN = 3;
    u->suipian = taggedTemplate("debris", "Debris");
    eng::ObjRef self = &u->gameObject();
    frames(1);
    u->hp = -5.0f;
    frames(63);  // the death frame's own time counts: 63 frames make 63/64 s
    EXPECT_EQ(copies("Wreck"), 0);
    // The 64th frame completes the second and creates the wreck and its debris while the unit
    // still exists. Removal follows one frame later and must not create a second wreck.
    frames(1);
    EXPECT_EQ(copies("Wreck"), 1);
    EXPECT_EQ(copies("Debris"), 3);
    EXPECT_EQ(engine.findWithTag("Debris")->transform().position(), eng::Vec2(2.0f, 3.0f));
    EXPECT_TRUE(self.alive());
    frames(1);
    EXPECT_FALSE(self.alive());
    EXPECT_EQ(copies("Wreck"), 1);
}

TEST_F(UnitStateTest, TheFlashRunsItsFullLengthOnceAndAHitDuringItDoesNotLengthenIt) {
    UnitStateProperty* u = unit();
    frames(1);
    u->isGaoliang = true;
    // 0.05 s at 1/64 s a frame: flat in three frames, back to normal in the fourth.
    frames(2);
    EXPECT_TRUE(sprite->flat());
    u->isGaoliang = true;  // a second hit while it runs
    // This is the third frame of the first flash. Had the second hit restarted the timer, the
    // sprite would still be flat in the fourth frame.
    frames(1);
    EXPECT_TRUE(sprite->flat());
    frames(1);
    EXPECT_FALSE(sprite->flat());
    EXPECT_FALSE(u->isGaoliang);
    // The method call starts the same flash as setting the flag, and the finished flash must have
    // left its timer ready for a full new run.
    u->IsGaoliang();
    frames(3);
    EXPECT_TRUE(sprite->flat());
    frames(1);
    EXPECT_FALSE(sprite->flat());
}

TEST_F(UnitStateTest, AGemChanceOfZeroStillDropsOnARollOfZero) {
    struct Case {
        float chance;
        int roll;
        int gems;
    };
    // A gem drops when the roll is at most the chance, so a chance of 0 still wins on a roll of 0,
    // and 30 wins on 30 but loses on 31.
    for (Case c : {Case{0.0f, 0, 1}, Case{0.0f, 1, 0}, Case{30.0f, 30, 1}, Case{30.0f, 31, 0},
                   Case{99.0f, 99, 1}}) {
        UnitStateProperty* u = unit();
        u->dropGoldsPr = c.chance;
        startWithRolls(u, c.roll, 99);
        // Gems from earlier cases may still lie in the scene, so the test compares counts before
        // and after the kill.
        int before = copies("Gem1") + copies("Gem5") + copies("Gem20");
        killWithDraw(u, 50);
        EXPECT_EQ(copies("Gem1") + copies("Gem5") + copies("Gem20") - before, c.gems)
            << c.chance << " on " << c.roll;
    }
}

TEST_F(UnitStateTest, EachGemDrawPicksTwentyBelowItsThresholdAndFiveUpToItsOwn) {
    struct Case {
        int draw;
        const char* tag;
    };
    // Thresholds 10 for twenty-gem pick-ups, 40 for five-gem ones.
    for (Case c : {Case{9, "Gem20"}, Case{10, "Gem5"}, Case{40, "Gem5"}, Case{41, "Gem1"}}) {
        UnitStateProperty* u = unit();
        u->dropGoldsPr = 100.0f;
        u->dropGoldsPr20 = 10.0f;
        u->dropGoldsPr5 = 40.0f;
        startWithRolls(u, 0, 99);
        int before = copies(c.tag);
        killWithDraw(u, c.draw);
        EXPECT_EQ(copies(c.tag) - before, 1) << "draw " << c.draw;
    }
}

TEST_F(UnitStateTest, TheGemCountIsScaledByTheGemFactorAndEveryGemStartsAtTheUnit) {
    V::DropG = 3;
    UnitStateProperty* u = unit({-2.0f, 4.0f});
    // A chance of 100 beats any roll, so the rolls need no fixing here. The kind of each gem stays
    // random, which is why the three tags are summed: 2 * 3 = 6.
    u->dropGoldsPr = 100.0f;
    u->dropN = 2;
    frames(1);
    u->hp = 0.0f;
    frames(1);
    EXPECT_EQ(copies("Gem1") + copies("Gem5") + copies("Gem20"), 6);
    for (const char* tag : {"Gem1", "Gem5", "Gem20"})
        for (eng::GameObject* g : engine.findAllWithTag(tag)) EXPECT_EQ(g->transform().position(), eng::Vec2(-2.0f, 4.0f));
}

class ItemDrops : public UnitStateTest {
protected:
    UnitStateProperty* itemUnit(float chance) {
        UnitStateProperty* u = unit({1.0f, 2.0f});
        u->dropItemsPr = chance;
        u->dropItemsId = {taggedTemplate("item", "Item")};
        return u;
    }
};

TEST_F(ItemDrops, AnItemChanceOfZeroNeverDrops) {
    UnitStateProperty* u = itemUnit(0.0f);
    // Unlike gems, an item chance of 0 drops nothing even on the lowest roll, 0.
    startWithRolls(u, 99, 0);
    killWithDraw(u, 0);
    EXPECT_EQ(copies("Item"), 0);
}

TEST_F(ItemDrops, AnEmptyItemListSkipsTheDropWithALogLine) {
    UnitStateProperty* u = itemUnit(100.0f);
    u->dropItemsId.clear();
    startWithRolls(u, 99, 0);
    killWithDraw(u, 0);
    EXPECT_EQ(copies("Item"), 0);
    EXPECT_TRUE(u->isDead);
    EXPECT_EQ(log.count("no item templates"), 1u);
}

TEST_F(ItemDrops, TheItemChanceIsScaledByTheItemFactor) {
    V::DropI = 0.5f;
    UnitStateProperty* u = itemUnit(60.0f);
    // The start scales 60 by 0.5 to 30, so a roll of 31 just misses, although it would win against
    // the unscaled chance.
    startWithRolls(u, 99, 31);
    EXPECT_FLOAT_EQ(u->dropItemsPr, 30.0f);
    killWithDraw(u, 0);
    EXPECT_EQ(copies("Item"), 0);
}

TEST_F(ItemDrops, ASecondItemComesAboveTheFirstOnlyWithTheDoubleDropBoost) {
    for (bool boost : {false, true}) {
        V::isDoubleDrop = boost;
        for (eng::GameObject* o : engine.findAllWithTag("Item")) engine.destroy(o);
        // One frame lets the destroyed items leave the scene before the next case counts its own.
        frames(1);
        UnitStateProperty* u = itemUnit(50.0f);
        u->isItemDropDouble = true;
        // A roll equal to the chance still drops the item, as with gems.
        startWithRolls(u, 99, 50);
        killWithDraw(u, 0);
        auto items = engine.findAllWithTag("Item");
        ASSERT_EQ(items.size(), boost ? 2u : 1u);
        EXPECT_EQ(items[0]->transform().position(), eng::Vec2(1.0f, 2.0f));
        if (boost) {
            EXPECT_FLOAT_EQ(items[1]->transform().position().x, 1.0f);
            // The second item lies 1.2 above the first: 2.0 + 1.2 = 3.2.
            EXPECT_FLOAT_EQ(items[1]->transform().position().y, 3.2f);
        }
    }
}

TEST_F(UnitStateTest, APowerUpDropsUnlessFullPowerWithTheShieldMakesItABomb) {
    struct Case {
        int power;
        float shipHp;
        const char* tag;
    };
    // The bomb needs both conditions, power 5 and ship hp 2; the other two cases each miss one of
    // them and get the power-up.
    for (Case c : {Case{5, 2.0f, "Bomb"}, Case{5, 1.0f, "Power"}, Case{4, 2.0f, "Power"}}) {
        V::equiment1Lv = c.power;
        V::CharacterHp = c.shipHp;
        UnitStateProperty* u = unit();
        u->isPorB = true;
        u->dropP = taggedTemplate("power", "Power");
        u->dropB = taggedTemplate("bomb", "Bomb");
        startWithRolls(u, 99, 99);
        int before = copies(c.tag);
        killWithDraw(u, 0);
        EXPECT_EQ(copies(c.tag) - before, 1) << c.power << " " << c.shipHp;
        EXPECT_EQ(copies("Power") + copies("Bomb"), 1);
        for (eng::GameObject* o : engine.findAllWithTag(c.tag)) engine.destroy(o);
        frames(1);
    }
}

TEST_F(UnitStateTest, ABossLeavesItsCleanUpAtTheOrigin) {
    UnitStateProperty* u = unit({3.0f, 4.0f});
    u->isBoss = true;
    u->deadCleanObj = taggedTemplate("clean", "Clean");
    frames(1);
    u->hp = 0.0f;
    frames(1);
    ASSERT_EQ(copies("Clean"), 1);
    // The clean-up object goes to the origin, not to the boss at (3, 4).
    EXPECT_EQ(engine.findWithTag("Clean")->transform().position(), eng::Vec2(0.0f, 0.0f));
}

TEST_F(UnitStateTest, TheStyleNamesAreTheOnesWeaponsCompare) {
    // These strings are matched by text, so renaming one would silently break the comparison.
    EXPECT_EQ(UnitStateProperty::styleName(UnitStateProperty::EnemyStyle::normal), "normal");
    EXPECT_EQ(UnitStateProperty::styleName(UnitStateProperty::EnemyStyle::obstacle), "obstacle");
}

}  // namespace
}  // namespace game

/*
 * Runs enemy guns and enemy bullets in a small stepped scene. The EnemyFiring tests count tagged
 * bullet copies at exact frames, which works because the fixture's intervals come out as whole
 * frames of 1/64 s. The EnemyBullets tests add physics, lay a bullet's collider over a ship's and
 * read the hit points, the ship's isGetHurt flag, the impacts and the camera shake. Both depend on
 * global G_V_C fields; the level in particular must be set before a gun's first frame, when its
 * values are scaled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/enemies/EnemyBulletProperty.h"
#include "game/enemies/EnemyShoot.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/player/CharacterStateProperty.h"
#include "game/state/G_V_C.h"
#include "tests/game/enemies/EnemyScene.h"
#include "game/state/Tags.h"

namespace game {
namespace {

using enemies_test::EnemyTest;
using enemies_test::seedWhoseFirstDrawIs;
using V = G_V_C;

class EnemyFiring : public EnemyTest {
protected:
    // An enemy whose decisions come every 16 frames at level 10 (f = 0.5).
    EnemyShoot* gun(eng::Vec2 at = {0.0f, 2.0f}) {
        // Must precede the gun's first frame. At level 10 the delay of 0.5 s becomes 0.25 s, or 16
        // frames, and the rate of 0.125 s becomes 4 frames between shots.
        V::enemyLevel = 10;
        EnemyShoot* g = object("enemy", at)->addComponent<EnemyShoot>();
        g->delay = 0.5f;
        g->rate = 0.125f;
        g->num = 1;
        g->gailvFashe = 80;  // 100 at level 10
        g->enemyBullets = {taggedTemplate("bullet", "EnemyBullets")};
        return g;
    }
    // The template sets nothing but a tag, so copies stay in the scene and this is a running
    // total, not the number of new shots.
    int bullets() const { return copies("EnemyBullets"); }
};

TEST_F(EnemyFiring, IntervalSpacingChanceAndCountScaleWithTheLevelAtStart) {
    struct Case {
        int level;
        float delay;
        float rate;
        int chance;
        int num;
    };
    // The expected values follow 3 / (1 + level / 10) for the delay, 0.1 / (1 + level / 10) for
    // the rate, 100 + 2 * level for the chance and 1 + level for the count. Level 20 gives 1 s,
    // 0.0333 s, 140 and 21.
    for (Case c : {Case{1, 2.7272727f, 0.0909091f, 102, 2}, Case{5, 2.0f, 0.0666667f, 110, 6},
                   Case{10, 1.5f, 0.05f, 120, 11}, Case{20, 1.0f, 0.0333333f, 140, 21},
                   Case{34, 0.6818182f, 0.0227273f, 168, 35}}) {
        V::enemyLevel = c.level;
        EnemyShoot* g = object("enemy")->addComponent<EnemyShoot>();
        g->isGlobalNum = true;
        frames(1);
        V::enemyLevel = 1;  // a later wave leaves it as it started
        frames(1);
        EXPECT_NEAR(g->delay, c.delay, 1e-6f) << c.level;
        EXPECT_NEAR(g->rate, c.rate, 1e-6f) << c.level;
        EXPECT_EQ(g->gailvFashe, c.chance) << c.level;
        EXPECT_EQ(g->num, c.num) << c.level;
    }
}

TEST_F(EnemyFiring, EveryDecisionFiresFromAChanceOf99) {
    EnemyShoot* g = gun();
    // The draw comes from 0 to 99 and fires when it is not above the chance, so 99 already covers
    // every draw.
    g->gailvFashe = 79;  // 99 at level 10
    frames(16 * 50);
    EXPECT_EQ(bullets(), 50);
}

TEST_F(EnemyFiring, AChanceOfZeroFiresOnlyOnADrawOfZero) {
    for (int draw : {1, 0}) {
        EnemyShoot* g = gun();
        g->gailvFashe = -20;  // 0 at level 10
        // Stops one frame short of the first decision, so that the seed set next governs that
        // decision's roll.
        frames(15);
        engine.random().setSeed(seedWhoseFirstDrawIs(0, 100, draw));
        int before = bullets();
        frames(1);
        EXPECT_EQ(bullets() - before, draw == 0 ? 1 : 0) << "draw " << draw;
        // Removes this round's gun so that its later decisions cannot add bullets to the next
        // round.
        engine.destroy(&g->gameObject());
        frames(1);
    }
}

// Death does not silence the guns: the wreck fires on through its death delay, until it is removed.
TEST_F(EnemyFiring, ADeadEnemyFiresOnForItsDeathDelay) {
    EnemyShoot* g = gun();
    g->gailvFashe = 79;  // every decision fires
    UnitStateProperty* u = g->gameObject().addComponent<UnitStateProperty>();
    u->deathTime = 1.0f;
    frames(1);
    u->hp = 0.0f;
    frames(1);
    ASSERT_TRUE(u->isDead);
    int atDeath = bullets();
    // Death came in frame 2, so this runs to frame 64 and takes in the decisions at 16, 32, 48 and
    // 64.
    frames(62);
    EXPECT_EQ(bullets() - atDeath, 4);  // decisions every 16 frames
    frames(2);
    int atRemoval = bullets();
    // Long enough for four more decisions, so an unchanged count shows that the gun is gone.
    frames(64);
    EXPECT_EQ(bullets(), atRemoval);
}

TEST_F(EnemyFiring, NoVolleyStartsAtOrBelowTheFloorButAStartedOneGoesOn) {
    EnemyShoot* low = gun({0.0f, -3.0f});
    frames(16 * 4);
    EXPECT_EQ(bullets(), 0);
    engine.destroy(&low->gameObject());

    EnemyShoot* g = gun({0.0f, 0.0f});
    g->num = 4;
    frames(16);
    EXPECT_EQ(bullets(), 1);
    // Drops the gun below the floor between its first and second shots; the floor is checked when
    // a volley starts, not for each shot.
    g->transform().setPosition({0.0f, -5.0f});
    // The shots fall at frames 16, 20, 24 and 28. Stopping at frame 31 keeps clear of the next
    // decision at 32.
    frames(15);
    EXPECT_EQ(bullets(), 4);
}

TEST_F(EnemyFiring, AMarkerVolleyShowsItsMarkerASecondAheadAndTheMarkerFollows) {
    EnemyShoot* g = gun({1.0f, 2.0f});
    g->isYupan = true;
    g->yupandeng = taggedTemplate("marker", "Marker");
    // Scales to 50 s, so the gun's own timer starts no volley and the one started by hand is
    // alone.
    g->delay = 100.0f;
    frames(1);
    g->startRoutine(g->ShootWave());
    EXPECT_EQ(copies("Marker"), 1);
    EXPECT_EQ(bullets(), 0);
    g->transform().setPosition({2.0f, 3.0f});
    // One frame short of the 64 that make up the marker's second.
    frames(63);
    EXPECT_EQ(bullets(), 0);
    EXPECT_EQ(engine.findWithTag("Marker")->transform().position(), eng::Vec2(2.0f, 3.0f));
    frames(1);
    EXPECT_EQ(bullets(), 1);
}

TEST_F(EnemyFiring, AVolleyWithNoShotsStillShowsItsMarker) {
    EnemyShoot* g = gun();
    g->isYupan = true;
    g->yupandeng = taggedTemplate("marker", "Marker");
    g->num = -5;
    frames(16 * 2);
    EXPECT_EQ(copies("Marker"), 2);
    EXPECT_EQ(bullets(), 0);
}

TEST_F(EnemyFiring, VolleysLongerThanTheIntervalRunSideBySide) {
    EnemyShoot* g = gun();
    g->num = 3;
    g->rate = 0.5f;  // 0.25 s at level 10: a volley takes 0.75 s, decisions come every 0.25 s
    frames(16 * 3);  // volleys from frames 16, 32 and 48
    // By frame 48 the volley from 48 has fired once, the one from 32 twice and the one from 16
    // three times.
    EXPECT_EQ(bullets(), 1 + 2 + 3);
}

TEST_F(EnemyFiring, AnAimedShotPointsItsDownAxisAtTheShipAndKeepsTheEnemysTurnWithoutOne) {
    EnemyShoot* g = gun({0.0f, 2.0f});
    g->isMiaozhun = true;
    g->transform().setRotation(30.0f);
    frames(16);
    ASSERT_EQ(bullets(), 1);
    EXPECT_NEAR(engine.findWithTag(game::tag::EnemyBullets)->transform().rotation(), 30.0f, 1e-4f);

    eng::GameObject* ship = object("ship", {3.0f, 2.0f});
    V::gameObjCharacter = ship;
    frames(16);
    auto shots = engine.findAllWithTag(game::tag::EnemyBullets);
    ASSERT_EQ(shots.size(), 2u);
    // Takes shots[1] as the newer bullet, so this relies on findAllWithTag listing objects in
    // creation order. The ship lies straight to the right, hence a down axis of (1, 0).
    eng::Vec2 down = -shots[1]->transform().up();
    EXPECT_NEAR(down.x, 1.0f, 1e-5f);
    EXPECT_NEAR(down.y, 0.0f, 1e-5f);
}

TEST_F(EnemyFiring, AMissingBulletTemplateIsSkippedWithOneLogLine) {
    EnemyShoot* g = gun();
    // The list holds a single template, so index 3 is past its end; three decisions meet it, yet
    // one line is logged.
    g->indexId = 3;
    frames(16 * 3);
    EXPECT_EQ(bullets(), 0);
    EXPECT_EQ(log.count("no bullet template"), 1u);
}

class EnemyBullets : public EnemyTest {
protected:
    EnemyBullets() {
        engine.addModule<eng::Physics>();
        ShakeCamera::shakeTime = 0.0f;
        ShakeCamera::isshakeCamera = false;
        V::CharacterHp = 2.0f;
    }
    // The ShakeCamera fields are static and outlive the engine, so a hit's shake would otherwise
    // carry over into later tests.
    ~EnemyBullets() override {
        ShakeCamera::shakeTime = 0.0f;
        ShakeCamera::shakeDelta = 0.005f;
        ShakeCamera::isshakeCamera = false;
    }
    CharacterStateProperty* ship(eng::Vec2 at = {0.0f, 0.0f}) {
        eng::GameObject* s = object("ship", at);
        s->setTag(game::tag::Player);
        s->addComponent<eng::CircleCollider>()->radius = 0.5f;
        auto* state = s->addComponent<CharacterStateProperty>();
        // True means that the ship can be hurt; a hit clears it, which shields the ship from the
        // next bullet.
        state->isGetHurt = true;
        return state;
    }
    EnemyBulletProperty* bullet(eng::Vec2 at) {
        eng::GameObject* b = object("bullet", at);
        b->setTag(game::tag::EnemyBullets);
        b->addComponent<eng::CircleCollider>()->radius = 0.1f;
        auto* p = b->addComponent<EnemyBulletProperty>();
        p->targetTag_Two = game::tag::Player;
        p->baozhaObj = taggedTemplate("impact", "Impact");
        return p;
    }
};

TEST_F(EnemyBullets, TwoBulletsInOneStepCostOneHitPoint) {
    CharacterStateProperty* s = ship();
    // Held as ObjRef because the bullet that hits is destroyed, after which a plain pointer could
    // not be asked whether it is alive.
    eng::ObjRef first = &bullet({0.2f, 0.3f})->gameObject();
    eng::ObjRef second = &bullet({-0.2f, 0.0f})->gameObject();
    frames(2);
    EXPECT_FLOAT_EQ(V::CharacterHp, 1.0f);
    EXPECT_FALSE(s->isGetHurt);
    EXPECT_FALSE(first.alive());
    EXPECT_TRUE(second.alive());  // it found the ship unhurtable and flies on
    ASSERT_EQ(copies("Impact"), 1);
    // The impact takes the bullet's x of 0.2 but lies at the ship's height of 0, not at the
    // bullet's 0.3.
    EXPECT_EQ(engine.findWithTag("Impact")->transform().position(), eng::Vec2(0.2f, 0.0f));
    EXPECT_FLOAT_EQ(ShakeCamera::shakeTime, 1.5f);
    EXPECT_FLOAT_EQ(ShakeCamera::shakeDelta, 0.005f);
}

TEST_F(EnemyBullets, ABulletThatMeetsAnUnhurtableShipLeavesNoImpact) {
    CharacterStateProperty* s = ship();
    s->isGetHurt = false;
    eng::ObjRef b = &bullet({0.0f, 0.0f})->gameObject();
    frames(2);
    EXPECT_FLOAT_EQ(V::CharacterHp, 2.0f);
    EXPECT_TRUE(b.alive());
    EXPECT_EQ(copies("Impact"), 0);
}

TEST_F(EnemyBullets, AnUntargetedTagIsIgnored) {
    CharacterStateProperty* s = ship();
    // The bullet targets the Player tag, so retagging the ship makes the same overlap harmless.
    s->gameObject().setTag(game::tag::Items);
    bullet({0.0f, 0.0f});
    frames(2);
    EXPECT_FLOAT_EQ(V::CharacterHp, 2.0f);
    EXPECT_TRUE(s->isGetHurt);
}

TEST_F(EnemyBullets, ADurableBulletHurtsAgainAtALaterFirstContact) {
    CharacterStateProperty* s = ship();
    EnemyBulletProperty* p = bullet({0.0f, 0.0f});
    p->isBulletDead = false;
    p->isCreatBaozha = false;
    frames(2);
    EXPECT_FLOAT_EQ(V::CharacterHp, 1.0f);
    // Damage comes with a new contact, so the bullet has to leave, with frames for physics to see
    // the contact end, before it can hurt again.
    p->transform().setPosition({5.0f, 5.0f});
    s->isGetHurt = true;  // as after the ship's blink
    frames(2);
    p->transform().setPosition({0.0f, 0.0f});
    frames(2);
    EXPECT_FLOAT_EQ(V::CharacterHp, 0.0f);
    EXPECT_EQ(copies("Impact"), 0);
}

}  // namespace
}  // namespace game

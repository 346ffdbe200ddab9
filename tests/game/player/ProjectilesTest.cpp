// The hit rule of the player's projectiles: damage by projectile and enemy style, explosions,
// piercing, the chain hand-over, and the floating object that shots push.
#include "engine/physics/CircleCollider.h"
#include "game/behaviours/ZhenDonghua.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/player/CatapultBullet.h"
#include "game/player/CharacterBulletProperty.h"
#include "game/player/HitMoveUp.h"
#include "tests/game/player/GunFixture.h"
#include "game/state/Tags.h"

namespace guns_test {
namespace {

using game::BulletStyle;
using game::G_V_C;
using Style = game::UnitStateProperty::EnemyStyle;

// Puts enemies and shots on top of one another, steps the engine and checks what is left: hit
// points, live objects, explosions and log lines. The contact comes from the physics step inside
// frames(), so a placed shot does nothing until a frame runs. ChainTest adds shots that hang under
// a CatapultBullet and take turns, and FloatTest covers an object that rises by itself and gets
// new rising time when a shot touches it. A hit may remove the shot, so tests that ask about its
// fate hold an ObjRef taken before the frame.
class ProjectileTest : public GunTest {
protected:
    // The tag is what count("Blast") and findWithTag("Blast") go by to find the explosions made
    // from this template.
    ProjectileTest() { blast = taggedTemplate("Blast"); }

    // An enemy whose own updates are off, so that a test reads its hit points as the shots left
    // them (its death would set them to 0).
    game::UnitStateProperty* enemy(Style style, float hp, eng::Vec2 at = {0.0f, 2.0f}) {
        eng::GameObject* e = engine.createObject("Enemy");
        e->setTag(game::tag::Enemys);
        e->transform().setPosition(at);
        e->addComponent<eng::CircleCollider>()->radius = 0.3f;
        auto* u = e->addComponent<game::UnitStateProperty>();
        u->enemyStyle = style;
        u->hp = hp;
        u->setEnabled(false);
        return u;
    }
    // The radii add up to 0.4 (0.1 here, 0.3 for an enemy), so a shot touches an enemy when their
    // centres are closer than that. Passing a parent makes the shot a child object, which is how
    // ChainTest builds its links.
    game::CharacterBulletProperty* projectile(eng::Vec2 at, eng::GameObject* parent = nullptr) {
        eng::GameObject* s = engine.createObject("Shot", parent);
        s->setTag(game::tag::PlaneBullets);
        s->transform().setPosition(at);
        s->addComponent<eng::CircleCollider>()->radius = 0.1f;
        auto* b = s->addComponent<game::CharacterBulletProperty>();
        b->attack = 10.0f;
        b->targetTag_One = game::tag::Enemys;
        b->baozhaObj = blast;
        return b;
    }
    eng::ObjRef blast;
};

// One row of the damage table: hp is what the enemy has before the contact, left what it has
// after, and destroyed tells whether the shot is gone one frame later. The attack is 10 in every
// row, from projectile().
struct HitCase {
    Style enemyStyle;
    BulletStyle style;
    bool piercing;
    float hp;
    float left;
    bool destroyed;
};

// An attack of 10 takes 10 from a normal enemy, and from an obstacle 10 with a normal shot, 30
// with a missile and 3.3 with aoe. A piercing normal shot takes 5 from an obstacle with 40 or 25
// hit points, 25 from one with 20 or 10, and 10 from one with 8. On a normal enemy piercing
// changes only the shot's fate: at 15 it flies on although 5 remain, at 20 and 25 it is spent.
TEST_F(ProjectileTest, DamageByProjectileStyleAndEnemyStyle) {
    const HitCase cases[] = {
        {Style::normal, BulletStyle::normal, false, 100, 90, true},
        {Style::normal, BulletStyle::missile, false, 100, 90, true},
        {Style::normal, BulletStyle::aoe, false, 100, 90, true},
        {Style::obstacle, BulletStyle::normal, false, 100, 90, true},
        {Style::obstacle, BulletStyle::missile, false, 100, 70, true},
        {Style::obstacle, BulletStyle::aoe, false, 100, 96.7f, true},
        // Piercing wears a big obstacle down, finishes a weak one and flies on through it.
        {Style::obstacle, BulletStyle::normal, true, 40, 35, true},
        {Style::obstacle, BulletStyle::normal, true, 25, 20, true},
        {Style::obstacle, BulletStyle::normal, true, 20, -5, false},
        {Style::obstacle, BulletStyle::normal, true, 10, -15, false},
        {Style::obstacle, BulletStyle::normal, true, 8, -2, false},
        {Style::obstacle, BulletStyle::missile, true, 40, 10, true},
        {Style::normal, BulletStyle::normal, true, 15, 5, false},
        {Style::normal, BulletStyle::normal, true, 25, 15, true},
        {Style::normal, BulletStyle::normal, true, 20, 10, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "enemy " << int(c.enemyStyle) << " shot " << int(c.style) << " pierce "
                                          << c.piercing << " hp " << c.hp);
        game::UnitStateProperty* u = enemy(c.enemyStyle, c.hp);
        game::CharacterBulletProperty* b = projectile({0.0f, 2.0f});
        b->bulletStyle = c.style;
        b->isBulletHpDead = c.piercing;
        // The reference is taken before the frame because b must not be used once the shot has
        // been destroyed.
        eng::ObjRef shotRef = &b->gameObject();
        frames(1);
        EXPECT_NEAR(u->hp, c.left, 1e-4f);
        EXPECT_TRUE(u->isGaoliang);
        EXPECT_EQ(!shotRef.alive(), c.destroyed);
        // Every row uses the same point, so a shot that flew on, or the old enemy, would otherwise
        // take part in the next row's contact.
        eng::destroy(&u->gameObject());
        if (eng::GameObject* s = shotRef.get()) eng::destroy(s);
        frames(1);
    }
}

TEST_F(ProjectileTest, DamageGrowsWithThePowerLevel) {
    EXPECT_FLOAT_EQ(game::CharacterBulletProperty::damageAt(10.0f, 2.0f, 1), 10.0f);
    // The growth counts the levels above the first: 10 + 2 * (5 - 1) = 18, and at level 1 nothing
    // is added.
    EXPECT_FLOAT_EQ(game::CharacterBulletProperty::damageAt(10.0f, 2.0f, 5), 18.0f);
    // With "boss" as the target style the damage is 0, even for a missile, which does triple
    // damage to an obstacle.
    EXPECT_FLOAT_EQ(game::CharacterBulletProperty::damageTo("boss", BulletStyle::missile, false, 10.0f, 50.0f), 0.0f);
}

TEST_F(ProjectileTest, AContactBeforeTheShotsFirstUpdateDoesFullDamage) {
    // The physics step comes before the updates, so a shot made on top of an enemy touches it
    // before its own first frame step.
    G_V_C::equiment1Lv = 5;
    game::UnitStateProperty* u = enemy(Style::normal, 100.0f);
    game::CharacterBulletProperty* b = projectile({0.0f, 2.0f});
    b->attackLvUp = 2.0f;
    frames(1);
    // Level 5 gives 10 + 2 * (5 - 1) = 18, so 82 are left. A result of 90 would mean that the
    // contact used the bare attack.
    EXPECT_FLOAT_EQ(u->hp, 82.0f);
}

TEST_F(ProjectileTest, ALevelChangeCountsFromTheNextContact) {
    game::UnitStateProperty* u = enemy(Style::normal, 100.0f);
    game::CharacterBulletProperty* b = projectile({0.0f, 0.0f});
    b->attackLvUp = 5.0f;
    // Keeps the shot after its hit, whatever hit points the enemy has left.
    b->isBulletDead = false;
    // The shot runs two frames at the origin, 2 units from the enemy, before the level changes. A
    // damage value worked out once at its start would therefore be out of date at the contact.
    frames(2);
    G_V_C::equiment1Lv = 3;
    b->transform().setPosition({0.0f, 2.0f});
    frames(1);
    // At level 3 the damage is 10 + 5 * (3 - 1) = 20.
    EXPECT_FLOAT_EQ(u->hp, 80.0f);
}

TEST_F(ProjectileTest, ExplosionsRiseAboveTheShotOrSitAtTheEnemysHeight) {
    enemy(Style::normal, 100.0f, {0.0f, 2.0f});
    // The shot sits 0.2 below the enemy and 0.1 to its side, still in contact, so that the two
    // height rules give different results: 1.8 + 0.3 = 2.1 from the shot, or 2.0 from the enemy.
    projectile({0.1f, 1.8f});
    frames(1);
    eng::GameObject* e1 = engine.findWithTag("Blast");
    ASSERT_NE(e1, nullptr);
    EXPECT_NEAR(e1->transform().position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(e1->transform().position().y, 2.1f, 1e-5f);
    // Removed so that the next search by tag can find only the laser's explosion.
    eng::destroy(e1);

    game::CharacterBulletProperty* laser = projectile({-0.1f, 1.8f});
    laser->isJiguangBaozha = true;
    frames(1);
    eng::GameObject* e2 = engine.findWithTag("Blast");
    ASSERT_NE(e2, nullptr);
    EXPECT_NEAR(e2->transform().position().x, -0.1f, 1e-5f);
    // Only the height comes from the enemy; x is still that of the shot.
    EXPECT_NEAR(e2->transform().position().y, 2.0f, 1e-5f);

    game::CharacterBulletProperty* quiet = projectile({0.0f, 2.0f});
    quiet->isCreatBaozha = false;
    frames(1);
    // The one counted is the laser's explosion from before; the quiet shot adds none.
    EXPECT_EQ(count("Blast"), 1);
}

// Three shots that meet a living enemy in the same physics step: all three hurt it, and its death
// (explosion, score) comes once.
TEST_F(ProjectileTest, ThreeShotsInOneStepGiveOneDeath) {
    G_V_C::surScore = 0;
    G_V_C::enemyLevel = 1;  // 100 hit points as authored
    game::UnitStateProperty* u = enemy(Style::normal, 100.0f);
    u->siwangBaozhaObj = taggedTemplate("Boom");
    u->score = 10;
    u->setEnabled(true);
    // The enemy gets a frame of its own with full hit points before the shots appear.
    frames(1);
    eng::ObjRef shots[3];
    for (eng::ObjRef& s : shots) {
        game::CharacterBulletProperty* b = projectile({0.0f, 2.0f});
        // Two shots are enough to kill: 100 goes to 40, then to -20. The third meets an enemy
        // already below 0 and must still be spent without a second explosion or score.
        b->attack = 60.0f;
        s = &b->gameObject();
    }
    frames(3);
    for (const eng::ObjRef& s : shots) EXPECT_FALSE(s.alive());
    EXPECT_TRUE(u->isDead);
    EXPECT_EQ(count("Boom"), 1);
    EXPECT_EQ(G_V_C::surScore, game::UnitStateProperty::killScore(10, G_V_C::scoreLv));
}

// A dead enemy keeps its collider until it is removed: shots that reach it in its death delay are
// spent on it; after the removal they fly on.
TEST_F(ProjectileTest, ADeadEnemyAbsorbsShotsForItsDeathDelay) {
    game::UnitStateProperty* u = enemy(Style::normal, 10.0f);
    u->deathTime = 0.5f;
    u->setEnabled(true);
    eng::ObjRef unit = &u->gameObject();
    frames(1);
    u->hp = 0.0f;
    // 15 frames are a quarter of a second, half of the death delay, so the enemy is already dead
    // but not yet removed.
    frames(15);
    ASSERT_TRUE(u->isDead);
    ASSERT_TRUE(unit.alive());
    eng::ObjRef absorbed = &projectile({0.0f, 2.0f})->gameObject();
    frames(1);
    EXPECT_FALSE(absorbed.alive());
    EXPECT_EQ(count("Blast"), 1);
    // With these 20 frames, 36 have passed since the hit points were set to 0. That is 0.6 s, past
    // the delay of 0.5 s.
    frames(20);
    ASSERT_FALSE(unit.alive());
    eng::ObjRef through = &projectile({0.0f, 2.0f})->gameObject();
    frames(2);
    EXPECT_TRUE(through.alive());
}

TEST_F(ProjectileTest, OnlyTargetsWithUnitStateAreHit) {
    game::UnitStateProperty* u = enemy(Style::normal, 100.0f);
    // Each of the two objects lacks one condition: this one has a UnitStateProperty but not a
    // target tag, the bare one has a target tag but no UnitStateProperty. Both overlap the shot.
    u->gameObject().setTag(game::tag::Items);
    eng::GameObject* bare = engine.createObject("Bare");
    bare->setTag("Boss");
    bare->addComponent<eng::CircleCollider>()->radius = 0.3f;
    bare->transform().setPosition({0.0f, 2.0f});
    game::CharacterBulletProperty* b = projectile({0.0f, 2.0f});
    b->targetTag_Three = "Boss";
    eng::ObjRef shotRef = &b->gameObject();
    frames(1);
    EXPECT_FLOAT_EQ(u->hp, 100.0f);
    EXPECT_TRUE(shotRef.alive());
    EXPECT_EQ(count("Blast"), 0);
    // The object with a fitting tag and no state is reported in the log; the one with the wrong
    // tag is passed over.
    EXPECT_EQ(log.count("no UnitStateProperty"), 1u);
}

TEST_F(ProjectileTest, APiercingShotHitsTheSameEnemyAgainOnlyAfterLeavingIt) {
    game::UnitStateProperty* u = enemy(Style::normal, 100.0f);
    game::CharacterBulletProperty* b = projectile({0.0f, 2.0f});
    b->isBulletDead = false;
    // Five frames of unbroken overlap cost the enemy 10 once, not 50.
    frames(5);
    EXPECT_FLOAT_EQ(u->hp, 90.0f);
    b->transform().setPosition({0.0f, -2.0f});
    // This frame away from the enemy ends the contact. Without it the physics step would not see
    // the shot leave, and the return would not count as a new hit.
    frames(1);
    b->transform().setPosition({0.0f, 2.0f});
    frames(1);
    EXPECT_FLOAT_EQ(u->hp, 80.0f);
}

// Builds chains whose links are children of the object that carries the CatapultBullet. n_Cata and
// bullets are both filled by hand and must agree, because the count also picks the next link.
class ChainTest : public ProjectileTest {
protected:
    // A chain of `n` links; link 0 flies first, the others wait switched off and take over in
    // the order n - 1, n - 2, ..., 1.
    game::CatapultBullet* chain(int n) {
        eng::GameObject* c = engine.createObject("Chain");
        auto* cb = c->addComponent<game::CatapultBullet>();
        cb->n_Cata = n;
        for (int i = 0; i < n; ++i) {
            // The links wait 5 units below the height of the enemies, so none touches anything
            // until a test moves it.
            game::CharacterBulletProperty* link = projectile({0.0f, -3.0f}, c);
            link->isCatapult = true;
            link->gameObject().setActive(i == 0);
            cb->bullets.push_back(&link->gameObject());
        }
        return cb;
    }
};

TEST_F(ChainTest, AHitHandsTheChainToTheNextLinkAtThePointOfTheHit) {
    game::CatapultBullet* cb = chain(3);
    game::UnitStateProperty* a = enemy(Style::normal, 100.0f, {1.0f, 2.0f});
    // The shot is 0.05 beside the enemy, which lets the check on x tell the point of the hit
    // (1.05) from the enemy's own position (1.0).
    cb->bullets[0]->transform().setPosition({1.05f, 2.0f});
    frames(1);
    EXPECT_FLOAT_EQ(a->hp, 90.0f);
    // The count drops from 3 to 2, and 2 is also the index of the link that is switched on next.
    EXPECT_EQ(cb->n_Cata, 2);
    ASSERT_EQ(cb->enemyAttDoneList.size(), 1u);
    EXPECT_EQ(cb->enemyAttDoneList[0].get(), &a->gameObject());
    EXPECT_TRUE(cb->bullets[0].get() == nullptr) << "the link that hit is gone";
    EXPECT_TRUE(cb->bullets[2]->activeSelf());
    EXPECT_FALSE(cb->bullets[1]->activeSelf());
    EXPECT_NEAR(cb->transform().position().x, 1.05f, 1e-5f);
    EXPECT_NEAR(cb->transform().position().y, 2.0f, 1e-5f);
}

TEST_F(ChainTest, ALinkIgnoresAnEnemyTheChainHasHit) {
    game::CatapultBullet* cb = chain(2);
    game::UnitStateProperty* a = enemy(Style::normal, 100.0f, {1.0f, 2.0f});
    // Entered by hand, as if an earlier link had hit this enemy. The contact must then leave no
    // trace: no damage, no isGaoliang, no explosion, and no step along the chain.
    cb->enemyAttDoneList.push_back(&a->gameObject());
    cb->bullets[0]->transform().setPosition({1.0f, 2.0f});
    frames(1);
    EXPECT_FLOAT_EQ(a->hp, 100.0f);
    EXPECT_FALSE(a->isGaoliang);
    EXPECT_EQ(count("Blast"), 0);
    EXPECT_TRUE(cb->bullets[0].alive());
    EXPECT_EQ(cb->n_Cata, 2);
}

TEST_F(ChainTest, TheLastLinkShowsNoFurtherLink) {
    game::CatapultBullet* cb = chain(1);
    enemy(Style::normal, 100.0f, {1.0f, 2.0f});
    cb->bullets[0]->transform().setPosition({1.0f, 2.0f});
    frames(1);
    EXPECT_EQ(cb->n_Cata, 0);
    // The hit was at y 2, so a chain moved to it would show 2 here. With no link left to place, it
    // is not moved.
    EXPECT_NEAR(cb->transform().position().y, 0.0f, 1e-5f) << "the chain stays where it was";
}

TEST_F(ChainTest, ALinkWithoutAChainIsAPlainShot) {
    game::UnitStateProperty* a = enemy(Style::normal, 100.0f);
    game::CharacterBulletProperty* b = projectile({0.0f, 2.0f});
    // Marked as a chain link but created without a parent, so there is no CatapultBullet to ask or
    // to advance; the normal damage of 10 must still be done.
    b->isCatapult = true;
    frames(1);
    EXPECT_FLOAT_EQ(a->hp, 90.0f);
}

// Tests the rise of a HitMoveUp object, with speeds read from the distance covered at 60 frames a
// second. The anim field belongs to the floater made last.
class FloatTest : public GunTest {
protected:
    game::HitMoveUp* floater(eng::Vec2 at) {
        eng::GameObject* o = engine.createObject("Float");
        o->transform().setPosition(at);
        o->addComponent<eng::CircleCollider>()->radius = 0.3f;
        anim = o->addComponent<game::ZhenDonghua>();
        return o->addComponent<game::HitMoveUp>();
    }
    float y(game::HitMoveUp* h) const { return h->transform().position().y; }
    game::ZhenDonghua* anim = nullptr;
};

TEST_F(FloatTest, RisesSlowlyHighUpFastFromTheBottomAndAtOneNearTheShip) {
    ship->transform().setPosition({-2.5f, -4.0f});
    game::HitMoveUp* h = floater({2.0f, 0.0f});
    frames(60);
    EXPECT_NEAR(y(h), 0.2f, 0.01f);
    // From -1.3 it climbs 1.8 in a second and ends at 0.5. The fast rate holds even above 0, where
    // the first part of the test measured only 0.2 a second.
    h->transform().setPosition({2.0f, -1.3f});
    frames(60);
    EXPECT_NEAR(y(h), -1.3f + 1.8f, 0.01f);
    // One frame at this height is enough to leave isUpY false, so the fast rise does not carry
    // over into the next measurement.
    h->transform().setPosition({2.0f, 3.25f});
    frames(1);
    EXPECT_FALSE(h->isUpY);
    ship->transform().setPosition({2.0f, 2.5f});
    h->timer = 0.0f;
    float before = y(h);
    frames(30);
    // Half a second at 1 unit a second, with the ship 0.75 below the starting height.
    EXPECT_NEAR(y(h) - before, 0.5f, 0.01f);
}

TEST_F(FloatTest, NeverRisesAbove5) {
    // Only 0.01 is left to the limit. Even 0.2 units a second would cover 0.1 in these 30 frames,
    // so the rise must be cut off at exactly 5.
    game::HitMoveUp* h = floater({0.0f, 4.99f});
    frames(30);
    EXPECT_FLOAT_EQ(y(h), 5.0f);
}

TEST_F(FloatTest, AFreshFloaterRisesFor8SecondsAndAShotGivesItTenMore) {
    game::HitMoveUp* h = floater({0.0f, 0.0f});
    ship->transform().setPosition({2.5f, -4.0f});  // far, and not sunk: 0.2 units a second
    frames(8 * 60);
    float stopped = y(h);
    EXPECT_NEAR(stopped, 1.6f, 0.01f);
    frames(60);
    EXPECT_FLOAT_EQ(y(h), stopped);

    // A tag and a collider are all this shot has; the push does not depend on a
    // CharacterBulletProperty.
    eng::GameObject* s = engine.createObject("Shot");
    s->setTag(game::tag::PlaneBullets);
    s->addComponent<eng::CircleCollider>()->radius = 0.1f;
    s->transform().setPosition(h->transform().position());
    frames(1);
    // One frame is about 0.0167 s, so a timer below 0.02 has just been started again from 0.
    EXPECT_LT(h->timer, 0.02f);
    EXPECT_EQ(anim->fcp, 50);
    EXPECT_GT(y(h), stopped);
}

TEST_F(FloatTest, WithoutALiveShipTheSpeedStaysAsItWas) {
    G_V_C::gameObjCharacter = eng::ObjRef();
    game::HitMoveUp* h = floater({0.0f, 0.0f});
    // Without a ship no new speed is chosen from height or distance, so this value set by hand
    // lasts for the whole second.
    h->speed = 0.6f;
    frames(60);
    EXPECT_NEAR(y(h), 0.6f, 0.01f);
}

}  // namespace
}  // namespace guns_test

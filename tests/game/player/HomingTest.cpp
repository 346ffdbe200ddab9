// Homing seekers, target finders with their aim ghost, missiles, wave shots, chasers and the
// bouncing chain's hand-over.
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "game/player/BulletMoveBolang.h"
#include "game/player/CatapultBullet.h"
#include "game/player/CharacterBulletProperty.h"
#include "game/player/MoveAndTrack.h"
#include "game/player/NewRangeTar.h"
#include "game/player/rangeTesting.h"
#include "game/player/zhuizong.h"
#include "tests/game/player/WeaponFixture.h"
#include "game/state/Tags.h"

namespace weapons_test {
namespace {

using game::NewRangeTar;
using game::TrackType;
using V = game::G_V_C;

// Angle of the object's up axis in degrees, counter-clockwise from world right. An unrotated
// object reads 90 and a rotation of r reads 90 + r, wrapped by atan2 into -180..180, so a rotation
// of 330 reads 60.
float upAngle(const eng::GameObject& o) {
    eng::Vec2 u = o.transform().up();
    return std::atan2(u.y, u.x) * eng::kRad2Deg;
}

// ---- seekers

class SeekerTest : public WeaponTest {
protected:
    // The seeker and its circle sit on a child of the shot, and parBultObj points back at the
    // parent: the child searches, the shot is what gets turned.
    SeekerTest() {
        shot = object("Shot", {0.0f, 0.0f});
        eng::GameObject* o = object("Seeker", {0.0f, 0.0f}, shot);
        circle = o->addComponent<eng::CircleCollider>();
        seeker = o->addComponent<NewRangeTar>();
        seeker->parBultObj = shot;
    }
    eng::GameObject* shot = nullptr;
    eng::CircleCollider* circle = nullptr;
    NewRangeTar* seeker = nullptr;
};

TEST_F(SeekerTest, TheSearchCircleGrowsHalfAUnitAFrameAndStopsAtNineteenPointSix) {
    for (int k = 1; k <= 45; ++k) {
        frames(1);
        // Frame 1 shows the starting 0.1, frame 2 shows 0.6 and frame 40 shows 0.1 + 19.5 = 19.6.
        // The growth lands exactly on the cap, so frames 41 to 45 show that it stops there.
        float want = k <= 40 ? 0.1f + 0.5f * static_cast<float>(k - 1) : 19.6f;
        ASSERT_NEAR(circle->radius, want, 1e-4f) << "frame " << k;
        ASSERT_TRUE(circle->enabled());
    }
}

TEST_F(SeekerTest, AFoundEnemyStopsTheSearchAndTheShotFliesFifteenDegreesOffTheLine) {
    enemy({1.0f, 1.0f}, 100.0f);
    frames(10);
    ASSERT_FALSE(seeker->enemyRanList.empty());
    EXPECT_FALSE(circle->enabled());
    // Finding an enemy also puts rans back to 0.1, so a later search starts small and not from the
    // size at which this one ended.
    EXPECT_FLOAT_EQ(seeker->rans, 0.1f);
    EXPECT_NEAR(shot->transform().rotation(), 330.0f, 1e-3f);  // 360 - 45 + 15
    EXPECT_NEAR(upAngle(*shot), 45.0f + 15.0f, 1e-3f);
}

// The share of the turn is the strength over the distance, capped at 1. With a strength of 0.5, a
// target at 1 unit gets half of the 90 degree turn (90 to 45), one at 5 units a tenth (90 to 81),
// and one at 0.25 the full turn, not twice it.
TEST_F(SeekerTest, TheSlerpTurnIsFullWithinItsStrengthAndATenthAtTenTimesThat) {
    struct Case {
        float distance;
        float angle;  // of the up axis after one turn, from pointing straight up at a target to the right
    };
    seeker->trackType = TrackType::OneTrackSlerp;
    for (Case c : {Case{0.5f, 0.0f}, Case{0.25f, 0.0f}, Case{5.0f, 81.0f}, Case{1.0f, 45.0f}}) {
        // Without this reset a case would start from the angle the case before it left. steer() is
        // called directly, so no frame passes between the cases.
        shot->transform().setRotation(0.0f);
        eng::GameObject* target = object("Target", {c.distance, 0.0f});
        seeker->steer(*shot, *target);
        EXPECT_NEAR(upAngle(*shot), c.angle, 1e-3f) << "distance " << c.distance;
        eng::destroy(target);
    }
}

TEST_F(SeekerTest, TheSidewaysTrackFollowsTheTargetXByCriticalDampingFrameByFrame) {
    seeker->trackType = TrackType::XTrack;
    eng::GameObject* target = object("Target", {3.0f, 5.0f});
    frames(1);
    const float dt = engine.deltaTime();
    // The expected motion is computed beside the seeker's own, with the speed kept between frames;
    // it starts at 1, not 0. At 1/64 s the first pass has k = 0.03125, e = 0.96925, c = -3 and m =
    // -0.078125, which gives next = 0.0165 and v = 1.1207.
    float x = 0.0f, v = 1.0f;
    for (int f = 0; f < 200; ++f) {
        const float T = 1.0f, w = 2.0f / T, k = w * dt;
        const float e = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
        const float c = x - 3.0f, m = (v + w * c) * dt;
        v = (v - w * m) * e;
        float next = 3.0f + (c + m) * e;
        // Overshoot guard: when the shot is left of the target and the step would carry it past 3,
        // it is set on the target and its speed dropped, so it can't swing to and fro. Once x is
        // 3, both sides are false and the same branch holds it there.
        if ((3.0f - x > 0.0f) == (next > 3.0f)) {
            next = 3.0f;
            v = 0.0f;
        }
        x = next;
        seeker->steer(*shot, *target);
        ASSERT_NEAR(shot->transform().position().x, x, 1e-5f) << "frame " << f;
        ASSERT_LE(shot->transform().position().x, 3.0f);
        // The target stands 5 units higher, yet y must not move: this track type steers x alone.
        ASSERT_EQ(shot->transform().position().y, 0.0f);
    }
}

TEST_F(SeekerTest, LosingTheTargetStartsTheSearchAgainFromTheSmallestCircle) {
    auto* prey = enemy({0.5f, 0.5f}, 100.0f);
    frames(6);
    ASSERT_FALSE(seeker->enemyRanList.empty());
    eng::destroy(&prey->gameObject());
    frames(2);  // gone at the end of the first frame, the list emptied in the second
    EXPECT_TRUE(seeker->enemyRanList.empty());
    // The search restarts one frame after the list was emptied, and from 0.1, whatever size the
    // circle had before.
    frames(1);
    EXPECT_TRUE(circle->enabled());
    EXPECT_NEAR(circle->radius, 0.1f, 1e-6f);
}

TEST_F(SeekerTest, AChainLinkSeekerIgnoresAnEnemyTheChainHasHitEvenWhenItIsTheOnlyOne) {
    eng::GameObject* chainObj = object("Chain");
    auto* chain = chainObj->addComponent<game::CatapultBullet>();
    // The hierarchy chain, shot, seeker is what ties the seeker to this chain and its list of
    // enemies already hit.
    shot->transform().setParent(chainObj);
    seeker->isCatapult = true;
    auto* done = enemy({1.0f, 0.0f}, 100.0f);
    chain->n_Cata = 2;  // links remain, so the list is kept
    chain->enemyAttDoneList.push_back(&done->gameObject());
    // Sixty frames are more than the 40 the circle needs to reach 19.6, so it has long covered the
    // enemy 1 unit away. The empty list therefore comes from the hit list and not from a short
    // reach.
    frames(60);
    EXPECT_TRUE(seeker->enemyRanList.empty());
    EXPECT_NEAR(circle->radius, 19.6f, 1e-4f);
    auto* fresh = enemy({-1.0f, 0.0f}, 100.0f);
    // The circle is already at full size, so the new enemy is picked up within two frames.
    frames(2);
    EXPECT_EQ(seeker->emyTran.get(), &fresh->gameObject());
}

// ---- finders, at 60 frames a second

class FinderTest : public WeaponTest {
protected:
    // At 60 frames a second the glide share of 10 times the frame time is 10/60, the sixth that
    // the ghost test counts on.
    FinderTest() : WeaponTest(1.0 / 60.0) {
        turret = object("Turret", {0.0f, 0.0f});
        finderObj = object("Finder", {0.0f, 0.0f}, turret);
        finderObj->addComponent<eng::CircleCollider>();
        finder = finderObj->addComponent<game::rangeTesting>();
        finder->oriObj = taggedTemplate("Ghost");
        finder->parentGameObj = turret;
    }
    eng::GameObject* ghost() const { return finder->cloneOri.get(); }

    eng::GameObject* turret = nullptr;
    eng::GameObject* finderObj = nullptr;
    game::rangeTesting* finder = nullptr;
};

TEST_F(FinderTest, TheGhostStartsAboveAtTheTargetDistanceAndGlidesASixthOfItsWayEachFrame) {
    finder->isGun = true;
    // A turn of 40 degrees makes the reset to facing up visible; from 0 the first check would
    // prove nothing.
    turret->transform().setRotation(40.0f);
    enemy({3.0f, 4.0f}, 100.0f);
    frames(1);  // searching: the turret faces up, the circle is set to 20
    EXPECT_NEAR(turret->transform().rotation(), 0.0f, 1e-4f);
    ASSERT_NE(ghost(), nullptr);
    frames(1);  // found at 5 units; the ghost starts at (0, 5) and glides
    eng::Vec2 g{0.0f, 5.0f};
    const eng::Vec2 target{3.0f, 4.0f};
    // The first pass takes the ghost from (0, 5) to (0.5, 4.8333). The turret's up axis is
    // compared with the ghost's direction, not the enemy's, because the gun aims at the gliding
    // ghost. The frame that found the enemy already made one glide, so the step comes last in the
    // loop.
    for (int f = 0; f < 5; ++f) {
        g = eng::Vec2::lerp(g, target, 10.0f / 60.0f);
        EXPECT_NEAR(ghost()->transform().position().x, g.x, 1e-4f) << "frame " << f;
        EXPECT_NEAR(ghost()->transform().position().y, g.y, 1e-4f) << "frame " << f;
        eng::Vec2 up = turret->transform().up(), want = g.normalized();
        EXPECT_NEAR(up.x, want.x, 1e-4f);
        EXPECT_NEAR(up.y, want.y, 1e-4f);
        frames(1);
    }
    frames(600);
    EXPECT_TRUE(finderObj->activeSelf()) << "a turret never expires";
    EXPECT_NE(ghost(), nullptr);
}

TEST_F(FinderTest, AProjectileFinderGoesWithItsGhostAfterItsTrackTimeEvenWithATarget) {
    finder->trackTime = 1.0f;
    enemy({0.0f, 3.0f}, 100.0f);
    // The finder and the ghost are watched through ObjRef, which can still be asked after the
    // objects are destroyed; a raw pointer could not.
    eng::ObjRef self = finderObj;
    frames(2);
    eng::ObjRef g = ghost();
    ASSERT_TRUE(g.alive());
    // 2 + 58 frames make up the 1 s of trackTime, and the finder still lives; it must be gone
    // within the next three.
    frames(58);
    EXPECT_TRUE(self.alive());
    frames(3);
    EXPECT_FALSE(self.alive());
    EXPECT_FALSE(g.alive());
}

TEST_F(FinderTest, TheGhostGoesWhenTheFinderGoesWithWhatCarriesIt) {
    frames(1);
    eng::ObjRef g = ghost();
    ASSERT_TRUE(g.alive());
    // The finder is the turret's child and goes with it, long before any track time is up. The
    // ghost is checked by reference and by tag, so a second copy left behind would show too.
    eng::destroy(turret);
    frames(1);
    EXPECT_FALSE(g.alive());
    EXPECT_EQ(copies("Ghost"), 0);
}

// ---- missiles, wave shots, chasers

TEST_F(WeaponTest, ALevelledMissileStartsAtOneAndAHalfUnitsPerLevelPlusOneAndAHalf) {
    struct Case {
        int level;
        float speed;
    };
    for (Case c : {Case{1, 3.0f}, Case{2, 4.5f}, Case{5, 9.0f}}) {
        // The level is set before the missile's first frame, since the starting speed is worked
        // out from it: 2 * 1.5 + 1.5 = 4.5.
        V::equiment1Lv = c.level;
        eng::GameObject* o = object("Missile");
        auto* m = o->addComponent<game::MoveAndTrack>();
        m->isLevel = true;
        // With no sideways kick the missile flies straight up, so its height after 64 frames
        // equals its speed.
        m->Offset = 0.0f;
        frames(64);
        EXPECT_FLOAT_EQ(m->speed, c.speed) << "level " << c.level;
        EXPECT_NEAR(o->transform().position().y, c.speed, 1e-4f) << "a second at that speed";
        eng::destroy(o);
    }
}

TEST_F(WeaponTest, TheMissileKickLosesATenthAFrameAlongItsOwnLeftOrRight) {
    for (bool right : {false, true}) {
        eng::GameObject* o = object("Missile");
        o->transform().setRotation(90.0f);  // own left is world down
        auto* m = o->addComponent<game::MoveAndTrack>();
        m->speed = 0.0f;
        m->isFang = right;
        frames(1);
        // The tenth is taken off before the kick is used: 20 becomes 18, and the first frame moves
        // the missile 18/64 = 0.28125 units. The forward speed of 0 keeps x still.
        EXPECT_FLOAT_EQ(m->Offset, 18.0f);
        EXPECT_NEAR(o->transform().position().y, (right ? 18.0f : -18.0f) / 64.0f, 1e-5f);
        EXPECT_NEAR(o->transform().position().x, 0.0f, 1e-5f);
        // Six more cuts leave 18 * 0.9^6 = 9.57, between the two bounds.
        frames(6);
        EXPECT_LT(m->Offset, 10.0f) << "halved within seven frames";
        EXPECT_GT(m->Offset, 9.0f);
        eng::destroy(o);
    }
}

TEST_F(WeaponTest, TheMissileSpeedChangesWithinItsLimitsAndItsTimeLimitEndsIt) {
    eng::GameObject* o = object("Missile");
    auto* m = o->addComponent<game::MoveAndTrack>();
    eng::GameObject* spinner = object("Spinner", {}, o);
    spinner->setActive(false);
    m->speed = 10.0f;
    // 64 units a second squared add 1 to the speed in a 1/64 s frame: 10, 11, 12, after which
    // speedMax holds it.
    m->speedAv = 64.0f;
    m->speedMax = 12.0f;
    m->isTimeLimit = true;
    m->timeLimit = 0.5f;
    m->isRotate = true;
    m->rotateObj = spinner;
    eng::ObjRef self = o;
    frames(1);
    EXPECT_FLOAT_EQ(m->speed, 11.0f);
    EXPECT_TRUE(spinner->activeSelf());
    frames(2);
    EXPECT_FLOAT_EQ(m->speed, 12.0f);
    // 1 + 2 + 29 = 32 frames are exactly the 0.5 s limit, and the missile is still there; it goes
    // just after.
    frames(29);
    EXPECT_TRUE(self.alive());
    frames(2);
    EXPECT_FALSE(self.alive());
}

TEST_F(WeaponTest, TheWaveShotSwaysOutAndBackAndByDefaultEndsBeforeItsFirstSwayDoes) {
    eng::GameObject* o = object("Wave", {0.5f, 0.0f});
    auto* w = o->addComponent<game::BulletMoveBolang>();
    // Turns off the time limit, so the sway can be followed past its turning point.
    w->isTime = false;
    w->offsetTime = 1.0f;
    w->speed = 2.0f;
    frames(33);  // the half-sway of 0.5 s ends
    EXPECT_FLOAT_EQ(o->transform().position().x, 1.5f);
    EXPECT_NEAR(o->transform().position().y, 2.0f * 33.0f / 64.0f, 1e-4f);
    frames(16);
    EXPECT_GT(o->transform().position().x, 0.5f);
    EXPECT_LT(o->transform().position().x, 1.5f);

    eng::GameObject* d = object("Default");
    d->addComponent<game::BulletMoveBolang>();
    eng::ObjRef self = d;
    // 76 frames are 1.1875 s, just short of 1.2 s; the 77th passes it.
    frames(76);
    EXPECT_TRUE(self.alive());
    frames(2);
    EXPECT_FALSE(self.alive()) << "gone after 1.2 s";
}

TEST_F(WeaponTest, TheChaserGlidesByTheFrameTimeShareAndNeverLivesPastTwentySeconds) {
    eng::GameObject* target = object("Target", {6.4f, 0.0f});
    eng::GameObject* o = object("Chaser");
    auto* c = o->addComponent<game::zhuizong>();
    c->target = target;
    eng::ObjRef self = o;
    frames(1);
    // A 1/64 share of the 6.4 units to the target is 0.1.
    EXPECT_NEAR(o->transform().position().x, 0.1f, 1e-5f);
    eng::destroy(target);
    // The resting place is read after this frame, once the target is really gone, so a last glide
    // towards it can't upset the comparison.
    frames(1);
    eng::Vec2 at = o->transform().position();
    frames(1200);
    EXPECT_EQ(o->transform().position(), at);
    // 1 + 1 + 1200 + 78 = 1280 frames are 20 s. The chaser survives that frame and goes in the
    // next, target or not.
    frames(1280 - 1202);
    EXPECT_TRUE(self.alive());
    frames(1);
    EXPECT_FALSE(self.alive());
}

// ---- the bouncing chain

class BounceChainTest : public WeaponTest {
protected:
    // A link has a hit circle and hit rules but nothing that moves it, so the test places the
    // links by hand. Link is registered before Chain, whose builder looks it up.
    BounceChainTest() {
        engine.registerTemplate("Link", [](eng::GameObject& root) {
            root.setTag(game::tag::PlaneBullets);
            root.addComponent<eng::CircleCollider>()->radius = 0.2f;
            auto* hit = root.addComponent<game::CharacterBulletProperty>();
            hit->attack = 10.0f;
            hit->targetTag_One = game::tag::Enemys;
            hit->isCatapult = true;
            hit->isCreatBaozha = false;
        });
        engine.registerTemplate("Chain", [this](eng::GameObject& root) {
            root.transform().setLocalScale(1.5f);
            auto* c = root.addComponent<game::CatapultBullet>();
            c->n_Cata = 3;
            c->bullet = engine.getTemplate("Link");
        });
    }
    // Counts the links switched on; the reference is tested first because a link may have been
    // destroyed.
    int shown(const game::CatapultBullet& c) const {
        int n = 0;
        for (const eng::ObjRef& l : c.bullets)
            if (l && l->activeSelf()) ++n;
        return n;
    }
};

TEST_F(BounceChainTest, LinksHandOverFromEachHitNeverReturnToAHitEnemyAndEndAfterTheLast) {
    eng::GameObject* chainObj = engine.instantiate(engine.getTemplate("Chain"), {0.0f, -3.0f}, 0.0f);
    auto* chain = chainObj->getComponent<game::CatapultBullet>();
    frames(1);
    ASSERT_EQ(chain->bullets.size(), 3u);
    for (const eng::ObjRef& l : chain->bullets) {
        ASSERT_TRUE(l.alive());
        EXPECT_EQ(l->transform().parentObject(), chainObj);
        EXPECT_EQ(l->transform().localScale(), eng::Vec2(1.5f, 1.5f));
    }
    EXPECT_TRUE(chain->bullets[0]->activeSelf());
    EXPECT_EQ(shown(*chain), 1);

    auto* a = enemy({0.0f, 0.0f}, 100.0f);
    auto* b = enemy({2.0f, 0.0f}, 100.0f);
    auto* c = enemy({-2.0f, 0.0f}, 100.0f);
    chain->bullets[0]->transform().setPosition({0.0f, 0.1f});  // link 0 flies into A
    frames(1);
    EXPECT_FLOAT_EQ(a->hp, 90.0f);
    EXPECT_EQ(chain->n_Cata, 2);
    // The counter picks the next link: the hit lowers n_Cata from 3 to 2 and bullets[2] is
    // switched on, then bullets[1] at 1. At 0 no link follows, so bullets[0] is not used twice.
    EXPECT_TRUE(chain->bullets[2]->activeSelf()) << "the last link takes over";
    EXPECT_NEAR(chainObj->transform().position().y, 0.1f, 1e-5f) << "the chain moves to the point of the hit";
    frames(3);
    EXPECT_FLOAT_EQ(a->hp, 90.0f) << "the new link, still inside A, leaves it alone";

    chain->bullets[2]->transform().setPosition({2.0f, 0.1f});
    frames(1);
    EXPECT_FLOAT_EQ(b->hp, 90.0f);
    EXPECT_EQ(chain->n_Cata, 1);
    EXPECT_TRUE(chain->bullets[1]->activeSelf());

    chain->bullets[1]->transform().setPosition({-2.0f, 0.1f});
    frames(1);
    EXPECT_FLOAT_EQ(c->hp, 90.0f);
    EXPECT_EQ(chain->n_Cata, 0);
    EXPECT_EQ(shown(*chain), 0);
    // The list of hit enemies is kept while links remain and emptied in the frame after the last
    // hit.
    frames(1);
    EXPECT_TRUE(chain->enemyAttDoneList.empty());
}

}  // namespace
}  // namespace weapons_test

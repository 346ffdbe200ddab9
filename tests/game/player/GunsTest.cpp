// The gun rig and its shot emitters: when shots come while the trigger is held, at which size,
// and the bursts with their counts, flashes and random picks.
#include <map>

#include "game/player/FireAuto.h"
#include "game/player/FireAutoRandom.h"
#include "game/player/FireController.h"
#include "game/player/ShootBulets.h"
#include "tests/game/player/GunFixture.h"

namespace guns_test {
namespace {

using game::G_V_C;

class SingleShotTest : public GunTest {
protected:
    // A fire point on the ship with a single-shot emitter whose shot and flash tables hold one
    // entry per ship.
    game::ShootBulets* emitter(float editorRate = 0.23f) {
        // The fire point is a child of the ship, so its world place is the ship's position plus
        // its own local offset.
        eng::GameObject* fp = engine.createObject("FirePoint", ship);
        auto* e = fp->addComponent<game::ShootBulets>();
        // At 1/60 s a frame, 0.23 s is 13.8 frames, so 14 whole ones: the gap the rate table below
        // wants for ships 12, 17 and 21.
        e->rate = editorRate;
        // The ship id indexes these tables from 0, so 22 entries reach ship 21, the highest id
        // used here.
        e->bullets.assign(22, shot);
        e->fireDonghua.assign(22, flash);
        return e;
    }
};

struct RateCase {
    int ship;
    int level;
    bool boost;   // the rate-up boost is bought
    bool obeys;   // the emitter's own isRateUp
    // Intervals round up to whole frames: ship 16 at level 3 has 0.19 s, or 11.4 frames, so 12;
    // boosted to 0.1425 s it has 8.55, so 9. Division alone can mislead: at level 5, 0.15 s is
    // nine steps on paper, yet 10 are wanted, since rounding can leave the countdown a hair above
    // 0.
    int gap;      // frames between shots at 1/60 s
};

TEST_F(SingleShotTest, HeldFireShootsAfterTheDelayThenAtThePerShipInterval) {
    // The delay of 0.2 s is passed on the 13th frame (timer1 > delay); the countdown of each
    // interval ends on the first frame at or below 0, so 0.12 s is 8 frames and 0.05 s is 3.
    const RateCase cases[] = {
        {0, 1, false, false, 8},  {10, 1, false, false, 3}, {9, 1, false, false, 44}, {1, 1, false, false, 36},
        {12, 1, false, false, 14}, {17, 1, false, false, 14}, {21, 1, false, false, 14},
        {0, 1, true, true, 6},    {0, 1, true, false, 8},   {16, 3, false, false, 12}, {16, 3, true, false, 9},
        {16, 1, false, false, 24}, {16, 5, false, false, 10},
    };
    // The rows tell two boost rules apart: ship 16 takes the boost even with obeys false (12
    // becomes 9), while ship 0 needs the emitter's own flag as well, keeping 8 without it and
    // dropping to 6 with it.
    for (const RateCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ship " << c.ship << " level " << c.level << " boost " << c.boost
                                          << " obeys " << c.obeys);
        G_V_C::characterId = c.ship;
        G_V_C::equiment1Lv = c.level;
        G_V_C::isRateUp = c.boost;
        G_V_C::isShoot = true;
        // A new emitter for each case brings its own delay from 0, although the trigger stays held
        // from one case to the next.
        game::ShootBulets* e = emitter();
        e->isRateUp = c.obeys;
        int start = frame();
        // The window closes on the frame of the fifth shot. With a gap of 8 it is 13 + 32 = 45
        // frames, holding shots at 13, 21, 29, 37 and 45; a slower gun would show fewer. Shots
        // left by earlier cases don't count, as only increases are listed.
        std::vector<int> at = framesWithNew("Shot", start + 13 + 4 * c.gap);
        // This has to stop the test on failure, because at[0] below would read past the end of an
        // empty list.
        ASSERT_EQ(at.size(), 5u);
        EXPECT_EQ(at[0] - start, 13);
        EXPECT_EQ(gaps(at), std::vector<int>(4, c.gap));
        // Without this the old emitter would go on firing into the next case's count; the frame
        // after it lets the removal take effect.
        eng::destroy(&e->gameObject());
        frames(1);
    }
}

TEST_F(SingleShotTest, IntervalOfShip16FollowsThePowerLevel) {
    const float want[5] = {0.39f, 0.24f, 0.19f, 0.165f, 0.15f};
    // Each boosted interval is three quarters of the plain one, for example 0.39 * 0.75 = 0.2925.
    const float boosted[5] = {0.2925f, 0.18f, 0.1425f, 0.12375f, 0.1125f};
    for (int lv = 1; lv <= 5; ++lv) {
        EXPECT_NEAR(game::ShootBulets::levelRate(lv, false), want[lv - 1], 1e-6f);
        EXPECT_NEAR(game::ShootBulets::levelRate(lv, true), boosted[lv - 1], 1e-6f);
    }
}

TEST_F(SingleShotTest, ReleasingBeforeTheDelayMakesNoShotAndEveryReleaseRestartsIt) {
    G_V_C::characterId = 0;
    emitter();
    G_V_C::isShoot = true;
    frames(12);  // 0.2 s held: not yet more than the delay
    G_V_C::isShoot = false;
    // The emitter needs one step with the trigger up to notice the release.
    frames(1);
    EXPECT_EQ(count("Shot"), 0);
    G_V_C::isShoot = true;
    // If the earlier 12 frames still counted, the shot would come on the first of these. None in
    // 12 and one on the 13th shows that the delay began again from 0.
    frames(12);
    EXPECT_EQ(count("Shot"), 0);
    frames(1);
    EXPECT_EQ(count("Shot"), 1);
}

TEST_F(SingleShotTest, ShotSizeGrowsWithPowerOnTheCopyAndNeverOnTheTemplate) {
    struct SizeCase {
        int ship;
        int level;
        // Goes into the emitter's issizeSet; when true, the copy keeps the scale of its template.
        bool keepAuthored;
        float want;
    };
    shot->transform().setLocalScale(0.6f);  // the authored scale
    // Ship 0 gains 0.25 per level above the first: 1.0 at level 1 and 1 + 3 * 0.25 = 1.75 at level
    // 4. Ship 14 at level 5 fits the same sum with 2.0, while ship 1 has 3.0 at both levels. None
    // of these equals the authored 0.6, so a mix-up would show.
    const SizeCase cases[] = {{0, 4, false, 1.75f}, {0, 1, false, 1.0f}, {14, 5, false, 2.0f},
                              {1, 4, false, 3.0f},  {1, 1, false, 3.0f}, {0, 4, true, 0.6f}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ship " << c.ship << " level " << c.level);
        G_V_C::characterId = c.ship;
        G_V_C::equiment1Lv = c.level;
        G_V_C::isShoot = true;
        game::ShootBulets* e = emitter();
        e->issizeSet = c.keepAuthored;
        // Thirteen frames bring the first shot and no second one.
        frames(13);
        std::vector<eng::GameObject*> shots = engine.findAllWithTag("Shot");
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_FLOAT_EQ(shots[0]->transform().localScale().x, c.want);
        EXPECT_FLOAT_EQ(shots[0]->transform().localScale().y, c.want);
        // All cases share one template, so a size written to it would also spoil the last case,
        // which wants 0.6.
        EXPECT_FLOAT_EQ(shot->transform().localScale().x, 0.6f) << "the template keeps its authored scale";
        eng::destroy(&e->gameObject());
        // The shot has to go too, since the count above is a total and not a difference.
        eng::destroy(shots[0]);
        frames(1);
    }
}

TEST_F(SingleShotTest, ShotLeavesAtTheFirePointAndItsFlashRidesOnTheShip) {
    G_V_C::characterId = 3;
    // The ship stands off the origin so that world and local positions differ: 1 + 0.25 = 1.25 and
    // -2 + 0.5 = -1.5 are wanted for the shot.
    ship->transform().setPosition({1.0f, -2.0f});
    game::ShootBulets* e = emitter();
    e->transform().setLocalPosition({0.25f, 0.5f});
    e->transform().setLocalRotation(30.0f);
    G_V_C::isShoot = true;
    frames(13);
    eng::GameObject* s = engine.findWithTag("Shot");
    eng::GameObject* f = engine.findWithTag("Flash");
    ASSERT_TRUE(s && f);
    EXPECT_NEAR(s->transform().position().x, 1.25f, 1e-5f);
    EXPECT_NEAR(s->transform().position().y, -1.5f, 1e-5f);
    EXPECT_NEAR(s->transform().rotation(), 30.0f, 1e-4f);
    // The shot flies free of the ship, while the flash hangs on it and does not take over the fire
    // point's 30 degrees.
    EXPECT_EQ(s->transform().parentObject(), nullptr);
    EXPECT_EQ(f->transform().parentObject(), ship);
    EXPECT_NEAR(f->transform().rotation(), 0.0f, 1e-4f);

    // Changed between two shots, so the second one shows that the emitter reads it at each shot
    // and not just at its start.
    e->isTongX = true;
    frames(5);
    std::vector<eng::GameObject*> shots = engine.findAllWithTag("Shot");
    ASSERT_EQ(shots.size(), 2u);
    // Index 1 is taken to be the newer shot, so this relies on the search listing copies in order
    // of creation.
    EXPECT_EQ(shots[1]->transform().parentObject(), &e->gameObject());
}

TEST_F(SingleShotTest, WithoutIsbulletGobleTheFirstEntriesAreUsed) {
    G_V_C::characterId = 5;
    game::ShootBulets* e = emitter();
    e->isbulletGoble = false;
    // With one entry in each list, a lookup by ship id 5 would find nothing; a shot and a flash
    // can only come from entry 0.
    e->bullets = {shot};
    e->fireDonghua = {flash};
    G_V_C::isShoot = true;
    frames(13);
    EXPECT_EQ(count("Shot"), 1);
    EXPECT_EQ(count("Flash"), 1);
}

TEST_F(SingleShotTest, MissingTableEntriesAreLoggedAndMakeNoShot) {
    G_V_C::characterId = 7;
    game::ShootBulets* e = emitter();
    // Entries 0 to 2 remain, so id 7 lies beyond both tables.
    e->bullets.resize(3);
    e->fireDonghua.resize(3);
    G_V_C::isShoot = true;
    // The trigger is held far past the 13-frame delay, yet one log line is wanted, so a repeated
    // miss must not fill the log.
    frames(60);
    EXPECT_EQ(count("Shot"), 0);
    EXPECT_EQ(count("Flash"), 0);
    EXPECT_EQ(log.count("ShootBulets.bullets"), 1u);
}

class BurstTest : public GunTest {
protected:
    game::FireAuto* burst() {
        eng::GameObject* fp = engine.createObject("BurstPoint", ship);
        auto* e = fp->addComponent<game::FireAuto>();
        // Only the two templates are set; count, delay and rate keep the component's defaults, on
        // which the frame numbers below rest.
        e->cBulletObj = shot;
        e->kaihuoObj = flash;
        return e;
    }
};

TEST_F(BurstTest, DefaultsMakeTwoShotsEveryThreeSecondsWithTheFlashAFrameLater) {
    burst();
    G_V_C::isShoot = true;
    // The second burst begins at 362 = 2 * 181, so the delay runs from the start of a burst and
    // not from its last shot. A third would begin at 543, outside the window.
    std::vector<int> shots = framesWithNew("Shot", 400);
    // Bursts begin when timer1 reaches 3 s (181 frames of 1/60 s in single precision); the second
    // shot waits 0.1 s of the engine clock, and 0.1f is a hair more than six frames.
    EXPECT_EQ(shots, (std::vector<int>{181, 188, 362, 369}));
    std::vector<eng::GameObject*> f = engine.findAllWithTag("Flash");
    // Four shots but two flashes: the flash belongs to the burst, not to the shot.
    EXPECT_EQ(f.size(), 2u);
}

TEST_F(BurstTest, FlashComesTheFrameAfterTheBurstBeginsAndFollowsTheFirePoint) {
    game::FireAuto* e = burst();
    G_V_C::isShoot = true;
    // The window ends on the very frame of the first shot, so the next call steps once and must
    // find the flash there.
    EXPECT_TRUE(framesWithNew("Flash", 181).empty());
    EXPECT_EQ(framesWithNew("Flash", 182), std::vector<int>{182});
    // The flash has no parent, so it can keep up with this move only by being placed anew while it
    // lives.
    ship->transform().setPosition({0.5f, 1.0f});
    frames(1);
    EXPECT_NEAR(engine.findWithTag("Flash")->transform().position().y, e->transform().position().y, 1e-5f);
    EXPECT_EQ(engine.findWithTag("Flash")->transform().parentObject(), nullptr);
}

TEST_F(BurstTest, ShotsPerBurstGrowWithTheLevelAndAreReadBeforeEveryShot) {
    EXPECT_EQ(game::BurstEmitter::burstCount(2, 1, 1, 5, 1), 2);
    EXPECT_EQ(game::BurstEmitter::burstCount(2, 1, 1, 5, 5), 6);
    EXPECT_EQ(game::BurstEmitter::burstCount(2, 1, 1, 5, 9), 6);
    // The wanted values fit first + second * (level - third), with the level held between the
    // third and fourth arguments. Here level 5 is held at 4, giving 2 + 2 * (4 - 3) = 4; below
    // level 3 the base of 2 stays.
    EXPECT_EQ(game::BurstEmitter::burstCount(2, 2, 3, 4, 5), 4);
    EXPECT_EQ(game::BurstEmitter::burstCount(2, 2, 3, 4, 2), 2);

    game::FireAuto* e = burst();
    e->numAdd = 1;
    G_V_C::isShoot = true;
    frames(181);
    EXPECT_EQ(count("Shot"), 1);
    G_V_C::equiment1Lv = 3;  // raised during the burst: two more shots join it
    // Shots are 7 frames apart, so the three still to come need 21 frames. The 40 frames end at
    // 221, well before the next burst.
    frames(40);
    EXPECT_EQ(count("Shot"), 4);
}

TEST_F(BurstTest, ReleaseResetsTheTimersButARunningBurstGoesOn) {
    game::FireAuto* e = burst();
    e->num = 3;
    G_V_C::isShoot = true;
    frames(181);
    G_V_C::isShoot = false;
    // Long enough for the second and third shots, which come 7 and 14 frames after the first.
    frames(30);
    EXPECT_EQ(count("Shot"), 3);
    EXPECT_FLOAT_EQ(e->timer1, 0.0f);
    EXPECT_FLOAT_EQ(e->timer2, 0.0f);
    G_V_C::isShoot = true;
    // The full delay must pass again, so the one shot falls on the last frame of the window.
    EXPECT_EQ(framesWithNew("Shot", frame() + 181).size(), 1u);
}

TEST_F(BurstTest, ARateAsLongAsTheDelayNeverFires) {
    game::FireAuto* e = burst();
    // Equal to the default delay of 3 s. In 800 frames four bursts of 181 would fit, so a count of
    // 0 means that such a rate shuts the gun off and does not merely slow it.
    e->rate = 3.0f;
    G_V_C::isShoot = true;
    frames(800);
    EXPECT_EQ(count("Shot"), 0);
}

TEST_F(BurstTest, RateUpShortensDelayAndRateOfEmittersThatObeyIt) {
    game::FireAuto* e = burst();
    e->isRateUp = true;
    G_V_C::isRateUp = true;
    G_V_C::isShoot = true;
    // Ends before a second burst at 272, so both shots belong to the first.
    std::vector<int> shots = framesWithNew("Shot", 200);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], 136);  // 2.25 s
    EXPECT_EQ(shots[1] - shots[0], 5);  // 0.075 s
}

TEST_F(BurstTest, SwitchingTheFirePointOffEndsItsBurstForGood) {
    game::FireAuto* e = burst();
    e->num = 4;
    G_V_C::isShoot = true;
    frames(181);
    // Three shots are still due, within 21 frames. Neither the 30 frames off nor the 30 after it
    // may bring them, and the latter are too few for a new burst.
    e->gameObject().setActive(false);
    frames(30);
    e->gameObject().setActive(true);
    frames(30);
    EXPECT_EQ(count("Shot"), 1);
}

TEST_F(BurstTest, RandomBurstsNeverDrawTheLastEntry) {
    eng::GameObject* fp = engine.createObject("RandomPoint", ship);
    auto* e = fp->addComponent<game::FireAutoRandom>();
    e->cBulletObj = {taggedTemplate("A"), taggedTemplate("B"), taggedTemplate("C")};
    e->num = 50;
    e->delay = 0.5f;
    e->rate = 0.0f;  // one shot a frame
    G_V_C::isShoot = true;
    frames(600);
    int a = count("A"), b = count("B");
    EXPECT_EQ(count("C"), 0);
    // One burst at a time could give at most 600 shots in 600 frames. More than 800 needs
    // overlapping bursts: a new one starts about every 30 frames, while each takes 50 to finish.
    EXPECT_GT(a + b, 800);
    // An even draw gives A and B half each, so 40 percent leaves room for chance; the fixture's
    // fixed seed keeps the run repeatable.
    EXPECT_GT(a, (a + b) * 4 / 10);
    EXPECT_GT(b, (a + b) * 4 / 10);
}

TEST_F(BurstTest, RandomBurstsWithOneEntryEmptyEntriesOrNoList) {
    struct ListCase {
        std::vector<eng::ObjRef> list;
        int want;
    };
    // A single entry is used although it is also the last. With two, the last is never drawn, so
    // the empty first entry is picked each time and makes no shot.
    const ListCase cases[] = {{{shot}, 2}, {{eng::ObjRef(), shot}, 0}, {{}, 0}};
    for (const ListCase& c : cases) {
        eng::GameObject* fp = engine.createObject("RandomPoint", ship);
        auto* e = fp->addComponent<game::FireAutoRandom>();
        e->cBulletObj = c.list;
        G_V_C::isShoot = true;
        int before = count("Shot");
        // Covers one default burst, with shots at 181 and 188, but not a second.
        frames(200);
        EXPECT_EQ(count("Shot") - before, c.want);
        eng::destroy(fp);
        G_V_C::isShoot = false;
        frames(1);
    }
}

class RigTest : public GunTest {};

TEST_F(RigTest, ShipStartsAsTheLiveShipAndCarriesTheRigOfItsId) {
    G_V_C::characterId = 4;
    // Clears what the fixture set, so that only the ship's own start can fill it again.
    G_V_C::gameObjCharacter = eng::ObjRef();
    ship->transform().setPosition({0.5f, -3.0f});
    ship->transform().setLocalRotation(20.0f);
    auto* fc = ship->addComponent<game::FireController>();
    fc->fireObj.assign(23, eng::ObjRef());
    // Rigs sit one place above the ship id: id 4 uses entry 5, and id 21 would use entry 22, the
    // last of the 23.
    fc->fireObj[5] = taggedTemplate("Rig4");
    frames(1);
    EXPECT_EQ(G_V_C::gameObjCharacter.get(), ship);
    eng::GameObject* rig = fc->shootObj.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->compareTag("Rig4"));
    EXPECT_EQ(rig->transform().parentObject(), ship);
    EXPECT_NEAR(rig->transform().position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rig->transform().position().y, -3.0f, 1e-5f);
}

TEST_F(RigTest, MissingRigIsLoggedAndTheShipFliesWithout) {
    G_V_C::characterId = 21;
    auto* fc = ship->addComponent<game::FireController>();
    // Id 21 needs entry 22, far past these five. The ship runs two frames and the miss is logged
    // once.
    fc->fireObj.assign(5, shot);
    frames(2);
    EXPECT_FALSE(fc->shootObj);
    EXPECT_EQ(log.count("FireController.fireObj"), 1u);
}

TEST_F(RigTest, StatusVisualsShowExactlyWhileTheyApply) {
    auto* fc = ship->addComponent<game::FireController>();
    eng::GameObject* dun = engine.createObject("Dun", ship);
    eng::GameObject* gongsu = engine.createObject("Gongsu", ship);
    eng::GameObject* huifu = engine.createObject("Huifu", ship);
    fc->dunObj = dun;
    fc->gongsuObj = gongsu;
    fc->huifuObj = huifu;
    frames(1);
    // The objects were created switched on, so the first frame must hide those whose status does
    // not apply.
    EXPECT_FALSE(dun->activeSelf() || gongsu->activeSelf() || huifu->activeSelf());
    G_V_C::CharacterHp = 2.0f;
    G_V_C::isRateUp = true;
    frames(1);
    EXPECT_TRUE(dun->activeSelf() && gongsu->activeSelf());
    EXPECT_FALSE(huifu->activeSelf());
    // The shield visual goes by the hit points alone: shown at 2, hidden again at 1.
    G_V_C::CharacterHp = 1.0f;
    G_V_C::isRecoveryEngine = true;
    frames(1);
    EXPECT_FALSE(dun->activeSelf());
    EXPECT_TRUE(huifu->activeSelf());
}

}  // namespace
}  // namespace guns_test

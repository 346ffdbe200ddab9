/*
 * Runs the behaviours that move, spin or orbit an object and compares positions and speeds with
 * values worked out by hand. A test builds its own Scene, sets the mover's fields before the first
 * frame and then steps a known number of frames. Since 1/64 s is an exact binary fraction, many
 * sums can be compared for equality and not just closeness. Random choices are checked by
 * replaying the scene's seed, by searching for a seed with the wanted draw, or by trying many
 * seeds against bounds. Levels and the ship are global state, which BehaviourTest resets around
 * each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "game/behaviours/BackgroundTransform.h"
#include "game/behaviours/EmenyMoveDown.h"
#include "game/behaviours/MoveDown.h"
#include "game/behaviours/MoveGas.h"
#include "game/behaviours/MoveGasUI.h"
#include "game/behaviours/MoveLeftAndRight.h"
#include "game/behaviours/MoveUp.h"
#include "game/behaviours/MoveWithCharactor.h"
#include "game/behaviours/MoveupWithCharacter.h"
#include "game/behaviours/RandomMove.h"
#include "game/behaviours/RotateSelf.h"
#include "game/behaviours/rounfuzhu.h"
#include "tests/game/behaviours/FrameScene.h"
#include "game/state/Tags.h"

namespace game {
namespace {

using namespace behaviours_test;

using MoversTest = BehaviourTest;

// A seed whose first draw of the game's integer range [lo, hi) is `want`.
uint64_t seedWhoseFirstDrawIs(int lo, int hi, int want) {
    // Tries seeds in turn, each on a fresh generator. It helps only when the mover's draw is the
    // first one made in the scene. If no seed fits, the test is marked as failed and goes on with
    // seed 1.
    for (uint64_t seed = 1; seed < 100000; ++seed)
        if (eng::Random(seed).range(lo, hi) == want) return seed;
    ADD_FAILURE() << "no seed draws " << want;
    return 1;
}

TEST_F(MoversTest, ThePowerAndEnemyLevelsSetTheStartingSpeed) {
    struct Row {
        const char* mover;
        int powerLevel;
        int enemyLevel;
        float templateSpeed;
        float startSpeed;
    };
    // MoveUp adds 1.5 per power level to the template speed: 10 + 5 × 1.5 = 17.5. MoveDown ignores
    // the template and starts at 1.5 + 1.5 per level, so 10 and 40 both give 9 at level 5.
    // EmenyMoveDown adds the enemy level itself: 10 + 10 = 20.
    constexpr Row rows[] = {
        {"MoveUp", 1, 10, 10, 11.5f},       {"MoveUp", 5, 10, 10, 17.5f},
        {"MoveDown", 1, 10, 10, 3.0f},      {"MoveDown", 5, 10, 10, 9.0f},
        {"MoveDown", 5, 10, 40, 9.0f},      {"EmenyMoveDown", 1, 10, 10, 20.0f},
        {"EmenyMoveDown", 1, 1, 10, 11.0f}, {"EmenyMoveDown", 1, 0, 10, 10.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.mover << " at power " << r.powerLevel << ", enemy level " << r.enemyLevel);
        Scene s;
        G_V_C::equiment1Lv = r.powerLevel;
        G_V_C::enemyLevel = r.enemyLevel;
        // The three movers are handled as separate types, so each branch wraps its speed field in
        // a callable. It reads the live field, which lets the same check run again after the
        // levels change.
        std::function<float()> speed;
        if (std::string(r.mover) == "MoveUp") {
            auto* m = s.with<MoveUp>();
            m->isLevel = true;
            m->speed = r.templateSpeed;
            speed = [m] { return m->speed; };
        } else if (std::string(r.mover) == "MoveDown") {
            auto* m = s.with<MoveDown>();
            m->isLevel = true;
            m->speed = r.templateSpeed;
            speed = [m] { return m->speed; };
        } else {
            auto* m = s.with<EmenyMoveDown>();
            m->isLevel = true;
            m->speed = r.templateSpeed;
            speed = [m] { return m->speed; };
        }
        s.frames(1);
        EXPECT_FLOAT_EQ(speed(), r.startSpeed);
        // A later change of the level leaves a living mover as it is.
        G_V_C::equiment1Lv = 3;
        G_V_C::enemyLevel = 30;
        s.frames(1);
        EXPECT_FLOAT_EQ(speed(), r.startSpeed);
    }
}

// How far each mover has gone along its own axis, and its speed.
struct Probe {
    // Both callables hold raw pointers into the scene, so a Probe must not be used after its Scene
    // or its object has gone.
    std::function<float()> distance;
    std::function<float()> speed;
};

Probe makeMover(Scene& s, const std::string& kind, float speed, float speedAv, float speedMin) {
    eng::GameObject* o = s.object(kind);
    // The dot product with a unit axis makes travel in the mover's own direction positive, so
    // falling and leftward movers can share one table of distances.
    auto along = [o](Vec2 axis) { return [o, axis] { return Vec2::dot(o->transform().position(), axis); }; };
    if (kind == "MoveUp") {
        auto* m = o->addComponent<MoveUp>();
        m->speed = speed, m->speedAv = speedAv, m->speedMin = speedMin;
        return {along(Vec2::up()), [m] { return m->speed; }};
    }
    if (kind == "MoveDown") {
        auto* m = o->addComponent<MoveDown>();
        m->speed = speed, m->speedAv = speedAv, m->speedMin = speedMin;
        return {along(Vec2::down()), [m] { return m->speed; }};
    }
    if (kind == "EmenyMoveDown") {
        auto* m = o->addComponent<EmenyMoveDown>();
        m->speed = speed, m->speedAv = speedAv, m->speedMin = speedMin;
        return {along(Vec2::down()), [m] { return m->speed; }};
    }
    // Any name other than the three above ends here, and any name but "MoveRight" gives a mover to
    // the left, so a misspelt kind would not be noticed.
    auto* m = o->addComponent<MoveLeftAndRight>();
    m->speed = speed, m->speedAv = speedAv, m->speedMin = speedMin;
    m->tw = kind == "MoveRight" ? ToWark::right : ToWark::left;
    return {along(kind == "MoveRight" ? Vec2::right() : Vec2::left()), [m] { return m->speed; }};
}

TEST_F(MoversTest, ASpeedFallingByFivePerSecondComesToRestAfterTwoSecondsAndStaysThere) {
    // Sum over the 128 frames of 2 s of (10 - 5k/64) / 64: k from 1 when the speed changes before
    // the step, from 0 for the sideways mover, which steps first.
    struct Row {
        const char* mover;
        float distance;
    };
    // With k from 1 to 128 the speeds add up to 1280 - 645 = 635, and 635 / 64 = 9.921875. With k
    // from 0 to 127 they add up to 645, giving 10.078125. The gap is one frame at the initial
    // speed of 10.
    constexpr Row rows[] = {{"MoveUp", 9.921875f},
                            {"MoveDown", 9.921875f},
                            {"EmenyMoveDown", 9.921875f},
                            {"MoveLeft", 10.078125f},
                            {"MoveRight", 10.078125f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mover);
        Scene s;
        Probe p = makeMover(s, r.mover, 10.0f, -5.0f, 0.0f);
        // After 127 frames the speed is 10 - 5 × 127 / 64, about 0.08, and the 128th brings it to
        // exactly 0. From then on the lower bound of 0 must hold it, or the mover would turn back.
        s.frames(127);
        EXPECT_GT(p.speed(), 0.0f);
        s.frames(1);
        EXPECT_EQ(p.speed(), 0.0f);
        s.frames(1);
        EXPECT_EQ(p.distance(), r.distance);
        s.frames(64);
        EXPECT_EQ(p.distance(), r.distance);
        EXPECT_EQ(p.speed(), 0.0f);
    }
}

// The acceleration is 0, so only the lower bound can change the speed. Two frames give (4 + 4) /
// 64 for the vertical movers and (1 + 4) / 64 for the sideways one, which steps before it applies
// the rule.
TEST_F(MoversTest, ASpeedBelowTheLowerBoundIsRaisedAtTheFirstApplicationOfTheRule) {
    for (const char* kind : {"MoveUp", "MoveDown", "EmenyMoveDown", "MoveRight"}) {
        SCOPED_TRACE(kind);
        Scene s;
        Probe p = makeMover(s, kind, 1.0f, 0.0f, 4.0f);
        s.frames(2);
        EXPECT_EQ(p.speed(), 4.0f);
        // The sideways mover takes its first step at the template's speed.
        float first = std::string(kind) == "MoveRight" ? 1.0f : 4.0f;
        EXPECT_EQ(p.distance(), (first + 4.0f) / 64.0f);
    }
}

TEST_F(MoversTest, AnUpwardFlyerInsideAnEnemyCrawlsUntilAnyOtherContactBegins) {
    Scene s;
    eng::GameObject* enemy = s.object("enemy");
    enemy->setTag(game::tag::Enemys);
    eng::GameObject* item = s.object("item");
    item->setTag(game::tag::Items);
    auto* m = s.with<MoveUp>();
    m->isJiansu = true;

    // The crawl is a twentieth of the normal speed. The mover's default speed is 10, so a step is
    // 0.15625 at full speed and 0.0078125 in the crawl.
    float crawl = 10.0f * 0.05f * static_cast<float>(kFrame);
    float full = 10.0f * static_cast<float>(kFrame);
    auto stepOf = [&] {
        float before = m->transform().position().y;
        s.frames(1);
        return m->transform().position().y - before;
    };
    EXPECT_FLOAT_EQ(stepOf(), full);
    // Contacts are reported by direct calls. The slowdown works as one switch, not a count of
    // contacts: entering an enemy sets it, entering anything else clears it, and of the exits only
    // an enemy's does.
    m->onTriggerEnter(*enemy);
    EXPECT_FLOAT_EQ(stepOf(), crawl);
    m->onTriggerEnter(*item);
    EXPECT_FLOAT_EQ(stepOf(), full) << "a contact of another tag ends the crawl while still inside";
    m->onTriggerExit(*item);
    m->onTriggerEnter(*enemy);
    EXPECT_FLOAT_EQ(stepOf(), crawl);
    m->onTriggerExit(*item);
    EXPECT_FLOAT_EQ(stepOf(), crawl) << "only leaving an enemy ends it";
    m->onTriggerExit(*enemy);
    EXPECT_FLOAT_EQ(stepOf(), full);

    // With the option off, an enemy contact must not even set the flag, or switching the option on
    // later could start a crawl with no new contact.
    m->isJiansu = false;
    m->onTriggerEnter(*enemy);
    EXPECT_FALSE(m->isColliderAdd);
    EXPECT_FLOAT_EQ(stepOf(), full);
}

TEST_F(MoversTest, ASpinningUpwardFlyerMovesFirstThenTurnsSoItFliesOnACurve) {
    Scene s;
    auto* m = s.with<MoveUp>();
    // The cap is raised together with the speed, so that the upper limit cannot change the step of
    // one unit.
    m->speed = 64.0f;  // one unit a frame
    m->speedMax = 64.0f;
    m->isRotate = true;
    m->rotationV = 90.0f * 64.0f;  // a quarter turn a frame
    // The first step goes straight up to (0, 1) and only then comes the quarter turn, so the
    // second step runs to the left and ends at (-1, 1). Turning first would have sent the first
    // step to (-1, 0).
    s.frames(1);
    EXPECT_NEAR(m->transform().position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(m->transform().position().y, 1.0f, 1e-5f);
    s.frames(1);
    EXPECT_NEAR(m->transform().position().x, -1.0f, 1e-5f);
    EXPECT_NEAR(m->transform().position().y, 1.0f, 1e-5f);
}

// MoveUp scales its rate by a factor from 0.5 to 1, so 200 stays within 100 to 200, a negative
// rate stays negative and 0 stays 0. EmenyMoveDown has wider bounds: its spin may take either sign
// up to the set rate, and its speed may drop as far as 0. Forty seeds are tried because one draw
// would say little about a range.
TEST_F(MoversTest, ARandomisedSpinKeepsItsDirectionAndAtLeastHalfItsRate) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Scene s(kFrame, seed);
        auto* up = s.with<MoveUp>();
        up->isRandomRotate = true, up->rotationV = 200.0f;
        auto* upBack = s.with<MoveUp>();
        upBack->isRandomRotate = true, upBack->rotationV = -200.0f;
        auto* still = s.with<MoveUp>();
        still->isRandomRotate = true;
        auto* enemy = s.with<EmenyMoveDown>();
        enemy->isRandomRotate = true, enemy->rotationV = 200.0f;
        enemy->isRamdomSpeed = true, enemy->speed = 8.0f;
        s.frames(1);
        EXPECT_GE(up->rotationV, 100.0f);
        EXPECT_LE(up->rotationV, 200.0f);
        EXPECT_GE(upBack->rotationV, -200.0f);
        EXPECT_LE(upBack->rotationV, -100.0f);
        EXPECT_EQ(still->rotationV, 0.0f);
        EXPECT_GE(enemy->rotationV, -200.0f);
        EXPECT_LE(enemy->rotationV, 200.0f);
        EXPECT_GE(enemy->speed, 0.0f);
        EXPECT_LE(enemy->speed, 8.0f);
    }
}

TEST_F(MoversTest, ARandomFallingSpeedScalesSpeedAccelerationAndCapButNotTheFloor) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Scene s(kFrame, seed);
        auto* m = s.with<MoveDown>();
        m->isRandomSpeed = true;
        m->speed = 4.0f, m->speedAv = 2.0f, m->speedMin = 1.0f, m->speedMax = 20.0f;
        m->yanchi = 1.0f;  // keeps the speed rule out of the way
        s.frames(1);
        // The factor is recovered from the speed and then expected in the acceleration and the cap
        // too, which shows that one draw serves all three. A factor of 0.5 would give 2, 1 and 10.
        // The delay matters here: had the speed rule run, the acceleration would already have
        // changed the speed.
        float f = m->speed / 4.0f;
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 2.0f);
        EXPECT_FLOAT_EQ(m->speedAv, 2.0f * f);
        EXPECT_FLOAT_EQ(m->speedMax, 20.0f * f);
        EXPECT_EQ(m->speedMin, 1.0f);
    }
}

TEST_F(MoversTest, ADelayedFallStaysStillForHalfASecondThenStartsAtItsFullSpeed) {
    struct Row {
        int frame;
        float y;
    };
    // The wait is over in frame 32, and the mover takes its first full step in that same frame: 10
    // / 64 = 0.15625. The rows share one scene and toFrame() only steps forward, so they must stay
    // in rising order.
    constexpr Row rows[] = {{1, 0.0f}, {31, 0.0f}, {32, -0.15625f}, {33, -0.3125f}};
    Scene s;
    auto* m = s.with<MoveDown>();
    m->yanchi = 0.5f;
    for (const Row& r : rows) {
        s.toFrame(r.frame);
        EXPECT_EQ(m->transform().position().y, r.y) << "frame " << r.frame;
    }
}

// The limit runs from the mover's start in the first frame, not from its creation, which adds one
// frame to the 32 of half a second. framesUntilGone() returns 0 for a mover that never ends, so
// that case fails as well.
TEST_F(MoversTest, ATimeLimitEndsTheMoverThatLongAfterItsStart) {
    for (const char* kind : {"MoveUp", "MoveDown", "EmenyMoveDown"}) {
        SCOPED_TRACE(kind);
        Scene s;
        eng::GameObject* o = s.object(kind);
        if (std::string(kind) == "MoveUp") {
            auto* m = o->addComponent<MoveUp>();
            m->isTimeLimit = true, m->timeLimit = 0.5f;
        } else if (std::string(kind) == "MoveDown") {
            auto* m = o->addComponent<MoveDown>();
            m->isTimeLimit = true, m->timeLimit = 0.5f;
        } else {
            auto* m = o->addComponent<EmenyMoveDown>();
            m->isTimeLimit = true, m->timeLimit = 0.5f;
        }
        EXPECT_EQ(s.framesUntilGone(o), 33) << "started at 1/64 s, so due at 33/64 s";
    }
}

TEST_F(MoversTest, AnEnemySpinsItsOwnPartWhileFallingStraight) {
    Scene s;
    // The part to spin is a child inside the template. On instantiation rotateObj has to follow to
    // the copy's own wing; if both copies still pointed at the template's wing, their own would
    // stay at 0 degrees.
    s.engine.registerTemplate("spinner", [](eng::GameObject& root) {
        eng::GameObject* wing = root.engine().createObject("wing", &root);
        auto* m = root.addComponent<EmenyMoveDown>();
        m->isRotate = true;
        m->rotateObj = wing;
        m->rotationV = 64.0f;
    });
    eng::GameObject* a = s.engine.instantiate(s.engine.getTemplate("spinner"));
    eng::GameObject* b = s.engine.instantiate(s.engine.getTemplate("spinner"), Vec2{5.0f, 0.0f}, 0.0f);
    // At 64 degrees a second each wing turns 1 degree a frame, so 2 after two frames. The body
    // falls at the default speed of 10, or 10 / 64 a frame, and its own rotation must stay 0.
    s.frames(2);
    for (eng::GameObject* o : {a, b}) {
        EXPECT_EQ(o->transform().localRotation(), 0.0f) << "the mover's own axis stays put";
        EXPECT_EQ(o->transform().child(0)->transform().localRotation(), 2.0f) << "each copy spins its own wing";
        EXPECT_FLOAT_EQ(o->transform().position().y, -20.0f / 64.0f);
    }
}

// The missing part is met in each of the three frames, but the log may mention it only once. The
// fall of 3 × 10 / 64 shows that the movement does not depend on the spin.
TEST_F(MoversTest, AnEnemyAskedToSpinWithoutAPartFallsAndSaysSoOnce) {
    Scene s;
    auto* m = s.with<EmenyMoveDown>();
    m->isRotate = true;
    m->rotationV = 90.0f;
    s.frames(3);
    EXPECT_FLOAT_EQ(m->transform().position().y, -30.0f / 64.0f);
    EXPECT_EQ(log.count("rotateObj"), 1u);
}

TEST_F(MoversTest, AWingmanSitsBesideTheShipAndGoesWithIt) {
    Scene s;
    eng::GameObject* ship = s.ship({1.0f, -2.0f});
    auto* left = s.with<MoveWithCharactor>();
    auto* right = s.with<MoveWithCharactor>();
    // A left of 1 puts the wingman on the ship's right, at x + 0.12, while the default puts it on
    // the left, at x - 0.12. Its y is the ship's own.
    right->left = 1.0f;
    s.frames(1);
    EXPECT_FLOAT_EQ(left->transform().position().x, 0.88f);
    EXPECT_FLOAT_EQ(right->transform().position().x, 1.12f);
    EXPECT_EQ(left->transform().position().y, -2.0f);
    ship->transform().setPosition({-1.0f, 3.0f});
    s.frames(1);
    EXPECT_FLOAT_EQ(left->transform().position().x, -1.12f);
    EXPECT_EQ(left->transform().position().y, 3.0f);

    // The reference is taken while the wingman still lives, because left cannot be used after it
    // has gone. In the first frame after destroy() the wingman still finds the ship, and in the
    // second it ends itself.
    eng::ObjRef wingman = &left->gameObject();
    eng::destroy(ship);
    EXPECT_EQ(s.framesUntilGone(wingman), 2) << "the ship counts as gone from the end of its frame";
}

// Only x comes from the ship. The height grows on its own by 12 / 64 a frame from the starting y
// of 1, whatever the ship's y is. Once the ship has gone the last x is kept, so after 2 + 65 = 67
// frames the riser stands at x = -3 and y = 1 + 67 × 12 / 64.
TEST_F(MoversTest, ARiserFollowsTheShipSidewaysAndCarriesOnStraightUpWithoutIt) {
    Scene s;
    eng::GameObject* ship = s.ship({2.0f, -4.0f});
    auto* m = s.with<MoveupWithCharacter>(Vec2{0.0f, 1.0f});
    s.frames(1);
    EXPECT_EQ(m->transform().position(), Vec2(2.0f, 1.0f + 12.0f / 64.0f));
    ship->transform().setPosition({-3.0f, 0.0f});
    s.frames(1);
    EXPECT_EQ(m->transform().position(), Vec2(-3.0f, 1.0f + 24.0f / 64.0f));
    eng::destroy(ship);
    s.frames(65);
    EXPECT_TRUE(m->gameObject().ref().alive());
    EXPECT_EQ(m->transform().position().x, -3.0f);
    EXPECT_FLOAT_EQ(m->transform().position().y, 1.0f + 67.0f * 12.0f / 64.0f);
}

// Start speeds are whole numbers from -3 to 2, as the upper bound is excluded. A zero is drawn
// again from a wider range, which is why -4 and 3 appear only among the later speeds. Two hundred
// seeds are enough for each possible value to turn up in the two sets.
TEST_F(MoversTest, ADrifterDrawsWholeSpeedsAndRedrawsAStillAxisUntilItMoves) {
    std::set<float> startX, laterX;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Scene s(kFrame, seed);
        auto* m = s.with<RandomMove>();
        s.engine.step();
        // The first frame has already redrawn a zero; read the start draw from the same seed.
        eng::Random replay(seed);
        float x0 = static_cast<float>(replay.range(-3, 3));
        float y0 = static_cast<float>(replay.range(-3, 3));
        startX.insert(x0);
        if (x0 != 0.0f) {
            EXPECT_EQ(m->xSpeed, x0);
        }
        if (y0 != 0.0f) {
            EXPECT_EQ(m->ySpeed, y0);
        }
        // Each new draw may be zero again, so many frames are allowed for both axes to start
        // moving. After that the speeds must stay fixed, which the next single step checks.
        s.frames(60);
        EXPECT_NE(m->xSpeed, 0.0f);
        EXPECT_NE(m->ySpeed, 0.0f);
        EXPECT_GE(m->xSpeed, -4.0f);
        EXPECT_LE(m->xSpeed, 3.0f);
        laterX.insert(m->xSpeed);
        float vx = m->xSpeed, vy = m->ySpeed;
        Vec2 before = m->transform().position();
        s.frames(1);
        EXPECT_EQ(m->xSpeed, vx);
        EXPECT_EQ(m->transform().position(), Vec2(before.x + vx / 64.0f, before.y + vy / 64.0f));
    }
    EXPECT_EQ(startX, (std::set<float>{-3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(laterX, (std::set<float>{-4, -3, -2, -1, 1, 2, 3}));
}

TEST_F(MoversTest, AScatteredGemStopsShortOfItsTargetAndGoesFurtherAtALowerFrameRate) {
    // Runs one gem to rest and returns the share of the way it covered. The gem starts at the
    // origin, so the whole way is the length of the target vector. The fixed seed of 7 gives both
    // frame rates the same target.
    auto glide = [](double dt) {
        Scene s(dt, 7);
        auto* m = s.with<MoveGas>();
        s.frames(29);
        Vec2 target = m->vec3;
        Vec2 at29 = m->transform().position();
        s.frames(2);
        // The same frame holds at both rates, so the speed falls per frame and not per second.
        // Thirty-one frames last about 0.52 s at 60 a second but 1.03 s at 30, which is why the
        // gem gets further at the lower rate.
        EXPECT_LT(m->speed, 0.0f) << "the speed falls below 0 on the 31st frame";
        Vec2 at31 = m->transform().position();
        s.frames(100);
        EXPECT_EQ(m->transform().position(), at31);
        EXPECT_NEAR(Vec2::distance(at29, at31), 0.0f, 1e-5f);
        float total = Vec2::distance(Vec2{}, target);
        return 1.0f - Vec2::distance(at31, target) / total;
    };
    float at60 = glide(1.0 / 60.0);
    float at30 = glide(1.0 / 30.0);
    EXPECT_NEAR(at60, 0.5215f, 1e-3f);
    EXPECT_NEAR(at30, 0.7769f, 1e-3f);
}

TEST_F(MoversTest, AScatteredGemsTargetLiesInTheSquareAroundWhereItAppeared) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Scene s(kFrame, seed);
        auto* m = s.with<MoveGas>(Vec2{2.0f, -1.0f});
        m->offSet = 1.5f;
        s.frames(1);
        // The target lies at most offSet from the starting point on each axis. The point is (2,
        // -1), so adding 1 to y gives the vertical offset.
        EXPECT_LE(std::abs(m->vec3.x - 2.0f), 1.5f);
        EXPECT_LE(std::abs(m->vec3.y + 1.0f), 1.5f);
        EXPECT_EQ(m->rotationV, std::floor(m->rotationV));
        EXPECT_GE(m->rotationV, -150.0f);
        EXPECT_LE(m->rotationV, 149.0f);
    }
}

TEST_F(MoversTest, ACollectedGemFliesStraightToTheCounterAndLandsExactlyOnIt) {
    struct Row {
        Vec2 from;
        float speed;
        int frames;
        Vec2 at;
    };
    // The counter is at (0, 5.5). At speed 64 a gem moves one unit a frame, arrives from 1.5 in
    // four frames and stays there in the fifth. From (3, 1.5) the distance is 5, exactly one frame
    // at 320. The rows with speed 0 show that a gem on the counter stays put and one elsewhere
    // does not move.
    const Row rows[] = {
        {{0.0f, 1.5f}, 64.0f, 1, {0.0f, 2.5f}},      {{0.0f, 1.5f}, 64.0f, 4, {0.0f, 5.5f}},
        {{0.0f, 1.5f}, 64.0f, 5, {0.0f, 5.5f}},      {{3.0f, 1.5f}, 320.0f, 1, {0.0f, 5.5f}},
        {{0.0f, 5.5f}, 0.0f, 3, {0.0f, 5.5f}},       {{1.0f, 0.0f}, 0.0f, 3, {1.0f, 0.0f}},
    };
    for (const Row& r : rows) {
        Scene s;
        auto* m = s.with<MoveGasUI>(r.from);
        m->speed = r.speed;
        s.frames(r.frames);
        EXPECT_EQ(m->transform().position(), r.at) << "from (" << r.from.x << ", " << r.from.y << ") in "
                                                   << r.frames << " frames";
    }
}

TEST_F(MoversTest, ABackdropTileJumpsTwoLengthsUpOnceItIsATileLengthDown) {
    struct Row {
        float startY;
        int frames;
        float y;
    };
    // 4 units a second: 1/16 a frame.
    constexpr Row rows[] = {
        {-10.0f + 1.0f / 16.0f, 1, 10.0f},
        {-10.0f + 2.0f / 16.0f, 1, -10.0f + 1.0f / 16.0f},
        {-10.0f + 2.0f / 16.0f, 2, 10.0f},
        {-10.0f, 1, 10.0f - 1.0f / 16.0f},
        {0.0f, 320, 0.0f},
    };
    for (const Row& r : rows) {
        Scene s;
        auto* m = s.with<BackgroundTransform>(Vec2{1.0f, r.startY});
        m->bgMoveSpeed = 4.0f;
        s.frames(r.frames);
        EXPECT_EQ(m->transform().position(), Vec2(1.0f, r.y)) << "from " << r.startY << " in " << r.frames;
    }
    Scene s;
    auto* m = s.with<BackgroundTransform>(Vec2{0.0f, -9.99f});
    // This gives a step of 0.06, which does not hit -10 exactly. The overshoot of 0.05 must
    // survive the jump, or tiles would drift apart over time.
    m->bgMoveSpeed = 0.06f * 64.0f;
    s.frames(1);
    EXPECT_NEAR(m->transform().position().y, 9.95f, 1e-4f) << "-10.05 jumps to 9.95 in the same frame";
}

// A thousand frames move each tile 62.5 units, so both jump three times, in turn. The gap can stay
// exactly 10 because a jump adds a fixed 20 and never sets a fixed height.
TEST_F(MoversTest, TwoBackdropTilesTakeTurnsAndNeverLeaveAGap) {
    Scene s;
    auto* a = s.with<BackgroundTransform>(Vec2{0.0f, 0.0f});
    auto* b = s.with<BackgroundTransform>(Vec2{0.0f, 10.0f});
    a->bgMoveSpeed = b->bgMoveSpeed = 4.0f;
    for (int i = 0; i < 1000; ++i) {
        s.frames(1);
        float gap = std::abs(a->transform().position().y - b->transform().position().y);
        ASSERT_EQ(gap, 10.0f) << "frame " << i + 1;
    }
}

TEST_F(MoversTest, ABackdropTileTakesANewRandomXAtEachJumpOnlyWhenAsked) {
    for (bool randomX : {false, true}) {
        Scene s(kFrame, 11);
        // The tile starts one frame above the jump line, so the first jump comes after a single
        // frame. Each later one takes 320 frames: 20 units at 1/16 a frame.
        auto* m = s.with<BackgroundTransform>(Vec2{0.5f, -10.0f + 1.0f / 16.0f});
        m->bgMoveSpeed = 4.0f;
        m->isRandomInitP = randomX;
        m->weith = 2.0f;
        std::set<float> xs;
        for (int jump = 0; jump < 20; ++jump) {
            s.frames(jump == 0 ? 1 : 320);
            xs.insert(m->transform().position().x);
            EXPECT_LE(std::abs(m->transform().position().x), 2.0f);
        }
        // The new x is drawn within weith on either side of 0. Over 20 jumps more than ten
        // different values must appear; without the option the starting 0.5 must remain the only
        // one.
        if (randomX) {
            EXPECT_GT(xs.size(), 10u);
        } else {
            EXPECT_EQ(xs, std::set<float>{0.5f});
        }
    }
}

TEST_F(MoversTest, ASpinnerReversesOnDrawsUpTo50OfAHundred) {
    struct Row {
        int draw;
        float rate;
    };
    // The draw is a whole number from 0 to 99, and 50 itself still reverses, so 51 of the 100
    // values do. At 64 degrees a second two frames turn the object 2 degrees, which is rate / 32.
    constexpr Row rows[] = {{0, -64.0f}, {50, -64.0f}, {51, 64.0f}, {99, 64.0f}};
    for (const Row& r : rows) {
        Scene s(kFrame, seedWhoseFirstDrawIs(0, 100, r.draw));
        auto* m = s.with<RotateSelf>();
        m->rotationV = 64.0f;
        m->isRandomFangxiang = true;
        s.frames(2);
        EXPECT_EQ(m->rotationV, r.rate) << "draw " << r.draw;
        EXPECT_EQ(m->transform().localRotation(), r.rate / 32.0f);
    }
}

TEST_F(MoversTest, AnOrbiterCirclesItsPivotInTheDirectionOfTheAxis) {
    struct Row {
        float clockwise;
        Vec2 at;
        float turn;
    };
    // Only the sign of Clockwise counts: 25 turns as far as 1, and 0 does not turn at all. A
    // positive value goes from (1, 0) to (0, 1), which is counterclockwise with y up.
    const Row rows[] = {{1.0f, {0.0f, 1.0f}, 90.0f}, {25.0f, {0.0f, 1.0f}, 90.0f},
                        {-1.0f, {0.0f, -1.0f}, -90.0f}, {0.0f, {1.0f, 0.0f}, 0.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "Clockwise " << r.clockwise);
        Scene s;
        s.engine.registerTemplate("pivot", [](eng::GameObject&) {});
        auto* m = s.with<rounfuzhu>(Vec2{1.0f, 0.0f}, 30.0f);
        m->rotateFuzhu = s.engine.getTemplate("pivot");
        m->aroundSpeed = 90.0f * 64.0f;
        m->Clockwise = r.clockwise;
        // Starting the orbit makes a pivot from the template and remembers it in fuzhuTransform,
        // so rotateFuzhu must be set before this call. The speed of 90 × 64 gives a quarter turn
        // in one frame.
        m->RoundFuzhu(true);
        ASSERT_TRUE(m->isRound);
        eng::GameObject* pivot = m->fuzhuTransform.get();
        ASSERT_NE(pivot, nullptr);
        EXPECT_EQ(pivot->transform().position(), Vec2(1.0f, 0.0f)) << "made where the orbiter stands";
        EXPECT_FLOAT_EQ(pivot->transform().rotation(), 30.0f);
        // The pivot is made on top of the orbiter, where turning would leave the position as it
        // is. Moving it to the origin gives the orbit a radius of 1. The orbiter's own rotation
        // grows by the same angle, from 30 to 120.
        pivot->transform().setPosition({0.0f, 0.0f});
        s.frames(1);
        EXPECT_NEAR(m->transform().position().x, r.at.x, 1e-5f);
        EXPECT_NEAR(m->transform().position().y, r.at.y, 1e-5f);
        EXPECT_FLOAT_EQ(m->transform().localRotation(), 30.0f + r.turn);
    }
}

TEST_F(MoversTest, AnOrbiterGoesInTheFrameAfterItsPivotIsDestroyed) {
    Scene s;
    s.engine.registerTemplate("pivot", [](eng::GameObject&) {});
    auto* m = s.with<rounfuzhu>();
    // Held as a reference because m becomes unusable once the orbiter has gone. As with the
    // wingman, the pivot can still be found during the first frame after destroy(), so the orbiter
    // goes in the second.
    eng::ObjRef orbiter = &m->gameObject();
    m->rotateFuzhu = s.engine.getTemplate("pivot");
    m->RoundFuzhu(true);
    s.frames(3);
    eng::destroy(m->fuzhuTransform.get());
    EXPECT_EQ(s.framesUntilGone(orbiter), 2);
}

// Without a template the orbit must not count as started: isRound stays false. If it were set with
// no pivot behind it, the orbiter would look like one whose pivot had been destroyed and would end
// itself within these five frames.
TEST_F(MoversTest, AnOrbiterWithoutAPivotTemplateOrAskedNotToOrbitStaysAsItIs) {
    Scene s;
    auto* m = s.with<rounfuzhu>(Vec2{1.0f, 2.0f});
    m->RoundFuzhu(false);
    m->RoundFuzhu(true);
    EXPECT_FALSE(m->isRound);
    EXPECT_EQ(log.count("rounfuzhu"), 1u);
    s.frames(5);
    EXPECT_TRUE(m->gameObject().ref().alive());
    EXPECT_EQ(m->transform().position(), Vec2(1.0f, 2.0f));
}

}  // namespace
}  // namespace game

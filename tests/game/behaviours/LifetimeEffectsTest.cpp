/*
 * Steps a small engine frame by frame and checks the exact frame in which a behaviour changes,
 * replaces or removes its object. A test builds an object, sets the component's fields before the
 * first step so that they count for its start, then reads scale, alpha, tag counts or log lines
 * between steps. Objects that may vanish are followed through an ObjRef or a destroy callback,
 * because the raw pointer is unusable once the object has gone. Within one test the engine and its
 * frame count run on from row to row, so table rows count from their own creation and clear
 * leftovers that would disturb the next row.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "game/behaviours/BaoZhaController.h"
#include "game/behaviours/BoundaryDestory.h"
#include "game/behaviours/DestoryWhenObjmiss.h"
#include "game/behaviours/DestroyCreat.h"
#include "game/behaviours/Penzhuang_Chaoxiangfuzhu.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/behaviours/SuipianMove.h"
#include "game/behaviours/TimeLimit.h"
#include "game/behaviours/YunshiDead.h"
#include "tests/game/behaviours/EffectsFixture.h"

namespace {

using behaviours_test::EffectsAt60;
using behaviours_test::EffectsTest;
using behaviours_test::OnDestroyProbe;
using eng::GameObject;
using eng::Vec2;
using game::ShakeCamera;

// ---------------------------------------------------------------- TimeLimit

// Frames are counted at 1/64 s from the object's creation; it starts in frame 1.
struct PopCase {
    // bT is the share of limitTime spent growing: 5 s with 0.1 gives 0.5 s, or 32 frames, and
    // counting from the start in frame 1 makes frame 33 the first at full size.
    float limitTime, bT;
    int fullFrom;   // first frame at full size
    // For the 5 s row the shrink is made 4.5 s after the start: 288 frames plus the starting one
    // is 289. That frame still shows full size because its tweens have already run.
    int fullUntil;  // last frame at full size (the shrink is made after that frame's tweens)
    int goneAfter;  // the frame at whose end the object is destroyed
};

TEST_F(EffectsTest, APoppingTimeLimitGrowsFromAFifthHoldsThenShrinksBackAsItEnds) {
    constexpr PopCase cases[] = {
        {5.0f, 0.1f, 33, 289, 321},  // 0.5 s up, 4.5 s full, 0.5 s down ending with the object
        {2.0f, 0.0f, 2, 123, 129},   // no pop length: jumps up at once, back at 1.9 s, gone at 2 s
        {1.0f, 0.25f, 17, 49, 65},
    };
    for (const PopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "limitTime " << c.limitTime << ", bT " << c.bT);
        GameObject* obj = engine.createObject("pop");
        auto* limit = obj->addComponent<game::TimeLimit>();
        limit->limitTime = c.limitTime;
        limit->bT = c.bT;
        limit->isSale = true;
        Vec2 lastScale{};
        int goneAt = 0;
        // The final scale can only be read while the object is being destroyed, which happens
        // inside engine.step(). The callback therefore stores both the scale and the frame number
        // in locals for the checks after the loop.
        obj->addComponent<OnDestroyProbe>()->seen = [&](GameObject& o) {
            lastScale = o.transform().localScale();
            goneAt = frame();
        };
        // Taken before the first step, so that subtracting it turns engine frames into frames
        // since this object's creation; the earlier rows have already advanced the engine.
        const int first = frame();
        std::vector<Vec2> scales;  // scales[k]: after frame first + k + 1
        // The cap of 1000 frames lies well above the longest row (321), so an object that never
        // goes ends in a failed check instead of an endless loop.
        while (goneAt == 0 && scales.size() < 1000) {
            engine.step();
            // The object may have gone during this step, so obj is touched only while the callback
            // has not fired. The list thus holds one entry fewer than goneAfter, and lastScale
            // covers the missing frame.
            if (goneAt == 0) scales.push_back(obj->transform().localScale());
        }
        ASSERT_EQ(goneAt - first, c.goneAfter);
        EXPECT_EQ(lastScale, Vec2(0.2f, 0.2f)) << "the shrink ends as the object goes";
        EXPECT_EQ(scales[0], Vec2(0.2f, 0.2f));
        for (int f = 1; f <= static_cast<int>(scales.size()); ++f) {
            const Vec2 s = scales[static_cast<size_t>(f - 1)];
            EXPECT_EQ(s.x, s.y) << "frame " << f;
            // Both ends are inclusive. In the 1 s row frames 17 to 49 must be exactly 1, while 16
            // and 50 must already be below it, which pins the start and the end of the hold to a
            // single frame.
            const bool full = f >= c.fullFrom && f <= c.fullUntil;
            if (full) {
                EXPECT_EQ(s, Vec2(1.0f, 1.0f)) << "frame " << f;
            } else {
                EXPECT_LT(s.x, 1.0f) << "frame " << f;
            }
        }
    }
}

// The scale of 2 would be overwritten if the pop ran, and the alpha would leave 1 if the blink
// ran. The lifetime of 0.5 s is 32 frames counted from the start in frame 1, so the object lives
// through frame 32 and goes in frame 33.
TEST_F(EffectsTest, ATimeLimitWithoutPopOrBlinkOnlyEndsItsObject) {
    GameObject* obj = engine.createObject("plain");
    obj->transform().setLocalScale(2.0f);
    obj->addComponent<game::TimeLimit>()->limitTime = 0.5f;
    auto* sprite = obj->addComponent<eng::SpriteRenderer>();
    eng::ObjRef ref = obj;
    frames(32);
    ASSERT_TRUE(ref.alive());
    EXPECT_EQ(obj->transform().localScale(), Vec2(2.0f, 2.0f));
    EXPECT_EQ(sprite->color.a, 1.0f);
    frames(1);
    EXPECT_FALSE(ref.alive());
}

struct BlinkCase {
    float limitTime;
    // For 10 s the slow blink is due at 7 s: 448 frames plus the starting one is 449. Its tween
    // takes the first visible step one frame later, in 450.
    int slowFrom;  // the slow blink's first step
    int fastMade;  // the frame whose routine step makes the fast blink
    int goneAfter;
};

// The frames follow from the limit: with 5 s the slow blink is made in frame 225 (3.5 s), the fast
// one in 257 (4 s), and the object goes in 321. Two limits are used so that fixed times in place
// of shares of the lifetime would fail.
TEST_F(EffectsTest, ABlinkingTimeLimitBlinksSlowlyFromSevenTenthsAndFasterFromEightTenths) {
    constexpr BlinkCase cases[] = {
        {10.0f, 450, 513, 641},  // slow from 7 s, fast from 8 s, end at 10 s
        {5.0f, 226, 257, 321},   // slow from 3.5 s, fast from 4 s
    };
    for (const BlinkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "limitTime " << c.limitTime);
        GameObject* obj = engine.createObject("blink");
        auto* limit = obj->addComponent<game::TimeLimit>();
        limit->limitTime = c.limitTime;
        limit->isJY = true;
        auto* sprite = obj->addComponent<eng::SpriteRenderer>();
        eng::ObjRef ref = obj;
        const int first = frame();
        // Moves on to frame f of this object's life. It can only go forward: a target already
        // passed gives a negative count, and frames() then runs nothing, so the calls below must
        // stay in rising order.
        auto to = [&](int f) { frames(first + f - frame()); };

        to(c.slowFrom - 1);
        EXPECT_EQ(sprite->color.a, 1.0f);
        to(c.slowFrom);
        EXPECT_LT(sprite->color.a, 1.0f);
        EXPECT_GT(sprite->color.a, 0.6f);
        to(c.slowFrom - 1 + 32);
        EXPECT_FLOAT_EQ(sprite->color.a, 0.6f) << "the slow blink reaches 0.6 in 0.5 s";
        // Sixteen frames are 0.25 s, so the fast blink takes half as long as the slow one to reach
        // its low point, and that point is deeper: 0.4 against 0.6.
        to(c.fastMade + 16);
        EXPECT_FLOAT_EQ(sprite->color.a, 0.4f) << "the fast blink, made later, wins over the slow one";
        to(c.fastMade + 32);
        // Only a lower bound is checked, because the value returned to depends on where the slow
        // blink had brought the alpha when the fast one was made.
        const float back = sprite->color.a;
        EXPECT_GT(back, 0.4f) << "and goes back to the alpha it started from";
        to(c.goneAfter - 1);
        EXPECT_TRUE(ref.alive());
        to(c.goneAfter);
        EXPECT_FALSE(ref.alive());
    }
}

// Within a life of 1 s both blink stages fall due, at 0.7 s and 0.8 s, yet one log line is
// expected. Losing the blink must not stop the routine from ending the object in frame 65.
TEST_F(EffectsTest, ABlinkWithoutASpriteIsLoggedOnceAndTheObjectStillEnds) {
    GameObject* obj = engine.createObject("bare");
    auto* limit = obj->addComponent<game::TimeLimit>();
    limit->limitTime = 1.0f;
    limit->isJY = true;
    eng::ObjRef ref = obj;
    frames(65);
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(log.count("TimeLimit on 'bare'"), 1u);
}

// ---------------------------------------------------------------- DestroyCreat

struct ExpiryCase {
    float limitTime;
    int endFrame;
};

// This timer already counts in the object's first frame, unlike the TimeLimit routine: 0.5 s ends
// in frame 32, not 33. A limit between two frames rounds up, as 0.3 s is 19.2 frames and ends in
// frame 20, and a limit of 0 ends in frame 1.
TEST_F(EffectsTest, DestroyCreatTurnsIntoItsFollowUpInTheFrameItsTimerReachesTheLimit) {
    eng::ObjRef follow = taggedTemplate("Smoke", "Smoke");
    constexpr ExpiryCase cases[] = {{0.0f, 1}, {0.5f, 32}, {0.3f, 20}};
    for (const ExpiryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "limitTime " << c.limitTime);
        // Clears the previous row's copy, or the count of 0 below would fail. The extra frame is
        // needed because a destroyed object is still found until the end of a frame.
        for (GameObject* s : engine.findAllWithTag("Smoke")) engine.destroy(s);
        frames(1);
        GameObject* obj = engine.createObject("shell");
        obj->transform().setPosition({1.5f, -2.0f});
        auto* dc = obj->addComponent<game::DestroyCreat>();
        dc->limitTime = c.limitTime;
        dc->creatGameObj = follow;
        eng::ObjRef ref = obj;
        // For the limit of 0 this runs no frames, so the two checks below then describe the object
        // before its first step.
        frames(c.endFrame - 1);
        EXPECT_EQ(copies("Smoke"), 0);
        EXPECT_TRUE(ref.alive());
        frames(1);
        EXPECT_FALSE(ref.alive());
        auto made = engine.findAllWithTag("Smoke");
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->transform().position(), Vec2(1.5f, -2.0f));
        frames(3);
        EXPECT_EQ(copies("Smoke"), 1) << "only once";
    }
}

TEST_F(EffectsAt60, DestroyCreatCountsItsOwnSingleFloatSumNotTheClock) {
    // 30 frame times of 1/60 s summed in single precision pass 0.5 by a hair, so a lifetime of
    // 0.5 s ends in frame 30; a lifetime of 3 s falls just short after 180 and ends in frame 181.
    struct Row {
        float limitTime;
        int endFrame;
    };
    constexpr Row rows[] = {{0.5f, 30}, {3.0f, 181}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "limitTime " << r.limitTime);
        GameObject* obj = engine.createObject("shell");
        auto* dc = obj->addComponent<game::DestroyCreat>();
        dc->limitTime = r.limitTime;
        // No follow-up is set in this test, so making one is switched off and only the end frame
        // matters.
        dc->isCreat = false;
        eng::ObjRef ref = obj;
        frames(r.endFrame - 1);
        EXPECT_TRUE(ref.alive());
        frames(1);
        EXPECT_FALSE(ref.alive());
    }
}

TEST_F(EffectsTest, DestroyCreatGivesItsRotationAndShakesTheCameraOnlyWhenAsked) {
    eng::ObjRef follow = taggedTemplate("Wreck", "Wreck");
    struct Row {
        bool isRotation, isShake;
        float followRotation;
    };
    constexpr Row rows[] = {{false, false, 0.0f}, {true, false, 30.0f}, {false, true, 0.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "isRotation " << r.isRotation << ", isShake " << r.isShake);
        // The shake request lives in static fields that outlast the object, so a request from an
        // earlier row would otherwise still be there.
        behaviours_test::resetShake();
        for (GameObject* s : engine.findAllWithTag("Wreck")) engine.destroy(s);
        frames(1);
        GameObject* obj = engine.createObject("shell");
        obj->transform().setLocalRotation(30.0f);
        auto* dc = obj->addComponent<game::DestroyCreat>();
        dc->creatGameObj = follow;
        dc->isRotation = r.isRotation;
        dc->isShake = r.isShake;
        // No limitTime is set here: the default lets the timer run out in the first frame, so a
        // single step is enough to make the follow-up.
        frames(1);
        auto made = engine.findAllWithTag("Wreck");
        ASSERT_EQ(made.size(), 1u);
        EXPECT_FLOAT_EQ(made[0]->transform().localRotation(), r.followRotation);
        EXPECT_EQ(ShakeCamera::isshakeCamera, r.isShake);
        if (r.isShake) {
            // Both values differ from what resetShake() leaves (0 and 0.005), so the checks prove
            // that DestroyCreat wrote them.
            EXPECT_EQ(ShakeCamera::shakeTime, 1.0f);
            EXPECT_EQ(ShakeCamera::shakeDelta, 0.0035f);
        }
    }
}

// Two objects with the same name lack a follow-up in the same frame, and together they may give
// only one log line. Both must still end, so the missing template must not cut the expiry short.
TEST_F(EffectsTest, DestroyCreatWithoutAFollowUpIsLoggedOnceAndStillEnds) {
    GameObject* a = engine.createObject("shell");
    a->addComponent<game::DestroyCreat>();
    GameObject* b = engine.createObject("shell");
    b->addComponent<game::DestroyCreat>();
    eng::ObjRef ra = a, rb = b;
    frames(1);
    EXPECT_FALSE(ra.alive());
    EXPECT_FALSE(rb.alive());
    EXPECT_EQ(log.count("DestroyCreat on 'shell'"), 1u);
}

// ---------------------------------------------------------------- BaoZhaController

class ExplosionCluster : public EffectsTest {
protected:
    // The base fixture is built first, so the engine is ready for use in this body. The cluster
    // stands away from the origin so that offsets from its position show, and both templates share
    // one tag, which lets a single count cover either kind. No frame runs here, so a test can
    // still change the fields before the start.
    explicit ExplosionCluster(double dt = 1.0 / 64.0) : EffectsTest(dt) {
        cluster = engine.createObject("cluster");
        cluster->transform().setPosition({2.0f, 3.0f});
        baoZha = cluster->addComponent<game::BaoZhaController>();
        baoZha->baoZhaObj = {taggedTemplate("BoomA", "Boom"), taggedTemplate("BoomB", "Boom")};
        ref = cluster;
    }
    // Runs the cluster to its end; returns the frames (from its creation) that made explosions.
    std::vector<int> explosionFrames(int* endFrame) {
        // Call it before any frame has run, as f counts from this call. It finds explosions by a
        // rise in the number of tagged copies, which works because the copies are never removed
        // here; several in one frame would be listed once. If the cluster outlives the 1999 steps,
        // endFrame is left as the caller set it.
        std::vector<int> out;
        int before = 0;
        for (int f = 1; ref.alive() && f < 2000; ++f) {
            engine.step();
            int now = copies("Boom");
            if (now > before) out.push_back(f);
            before = now;
            if (!ref.alive()) *endFrame = f;
        }
        return out;
    }

    GameObject* cluster = nullptr;
    game::BaoZhaController* baoZha = nullptr;
    eng::ObjRef ref;
};

class ExplosionClusterAt60 : public ExplosionCluster {
protected:
    ExplosionClusterAt60() : ExplosionCluster(1.0 / 60.0) {}
};

// The first explosion comes in frame 1 and the others 32 frames apart. A seventh would be due in
// frame 193, after the cluster has gone at 3 s, or 192 frames.
TEST_F(ExplosionCluster, SixExplosionsHalfASecondApartThenTheClusterEndsAtThreeSeconds) {
    int end = 0;
    EXPECT_EQ(explosionFrames(&end), (std::vector<int>{1, 33, 65, 97, 129, 161}));
    EXPECT_EQ(end, 192);
    EXPECT_EQ(copies("Boom"), 6);
}

// The gap is 30 frames because the float sum of 30 frame times just passes 0.5, while the 3 s end
// needs one frame more than the exact 180. Doubles or the engine clock could move these frames.
TEST_F(ExplosionClusterAt60, AtSixtyFramesASecondTheExplosionsComeAtTheFramesOfTheirFloatTimers) {
    int end = 0;
    EXPECT_EQ(explosionFrames(&end), (std::vector<int>{1, 31, 61, 91, 121, 151}));
    EXPECT_EQ(end, 181) << "180 single-precision frame times fall just short of 3 s";
}

TEST_F(ExplosionCluster, ARateOfZeroExplodesEveryFrameUpToTheEnd) {
    baoZha->rate = 0.0f;
    int end = 0;
    std::vector<int> made = explosionFrames(&end);
    EXPECT_EQ(end, 192);
    EXPECT_EQ(made.size(), 192u) << "one in every frame, the last one included";
}

TEST_F(ExplosionCluster, ExplosionsLandInTheSquareAroundTheClusterTurnedAtRandom) {
    baoZha->rate = 0.0f;
    // A copy by value: drawing from it leaves the engine's generator alone. It must be taken
    // before the first step, so that it replays the very numbers the cluster is about to draw.
    eng::Random copy = engine.random();
    int end = 0;
    explosionFrames(&end);
    std::set<std::string> kinds;
    std::vector<GameObject*> booms = engine.findAllWithTag("Boom");
    ASSERT_EQ(booms.size(), 192u);
    // The replay relies on the copies being listed in the order they were made. Each takes four
    // draws, so one extra or missing draw would shift every later explosion away from its expected
    // place.
    for (GameObject* b : booms) {
        // Draws in the order x offset, y offset, template, turn.
        const float dx = copy.range(-0.5f, 0.5f);
        const float dy = copy.range(-0.5f, 0.5f);
        // The upper bound of the integer range is excluded, so the pick is 0 or 1, an index into
        // the two templates.
        const int pick = copy.range(0, 2);
        const float turn = copy.range(-180.0f, 180.0f);
        EXPECT_EQ(b->transform().position(), Vec2(2.0f + dx, 3.0f + dy));
        EXPECT_EQ(b->name(), pick == 0 ? "BoomA" : "BoomB");
        EXPECT_FLOAT_EQ(b->transform().localRotation(), turn);
        kinds.insert(b->name());
    }
    EXPECT_EQ(kinds.size(), 2u) << "every template can be chosen";
}

TEST_F(ExplosionCluster, WithoutRandomRotationExplosionsAreUnturnedAndTheStartShakeIsOptional) {
    baoZha->isRandomRotation = false;
    baoZha->isShake = true;
    frames(1);
    EXPECT_TRUE(ShakeCamera::isshakeCamera);
    EXPECT_EQ(ShakeCamera::shakeTime, 0.8f);
    EXPECT_EQ(ShakeCamera::shakeDelta, 0.003f);
    // This loop would also pass with no explosions at all; the count on the next line rules that
    // out.
    for (GameObject* b : engine.findAllWithTag("Boom")) EXPECT_EQ(b->transform().localRotation(), 0.0f);
    EXPECT_EQ(copies("Boom"), 1);
}

// The list is emptied before the first step. Explosions still fall due several times during the 3
// s, but the log line may appear only once, and the end timer must not depend on anything being
// made.
TEST_F(ExplosionCluster, AnEmptyTemplateListIsLoggedOnceAndTheClusterStillEnds) {
    baoZha->baoZhaObj.clear();
    int end = 0;
    EXPECT_TRUE(explosionFrames(&end).empty());
    EXPECT_EQ(end, 192);
    EXPECT_EQ(log.count("BaoZhaController on 'cluster'"), 1u);
}

// ---------------------------------------------------------------- watchers

TEST_F(EffectsTest, YunshiDeadMakesBothFollowUpsOnceInTheFrameAfterTheWatchedObjectIsGone) {
    // The rock is destroyed between frames 5 and 6. During frame 6 the watcher still finds it, so
    // the follow-ups come in frame 7. They appear at the watcher's own position, not at the
    // rock's, and stop then keeps the check from firing again, since the reference stays empty
    // from there on.
    GameObject* rock = engine.createObject("rock");
    GameObject* watcher = engine.createObject("watcher");
    watcher->transform().setPosition({-1.0f, 4.0f});
    auto* yd = watcher->addComponent<game::YunshiDead>();
    yd->yunshi = rock;
    yd->yunshi1 = taggedTemplate("Shard1", "Shard");
    yd->yunshi2 = taggedTemplate("Shard2", "Shard");
    frames(5);
    EXPECT_EQ(copies("Shard"), 0);
    engine.destroy(rock);
    frames(1);
    EXPECT_EQ(copies("Shard"), 0) << "the rock is still there while this frame's updates run";
    frames(1);
    ASSERT_EQ(copies("Shard"), 2);
    for (GameObject* s : engine.findAllWithTag("Shard")) EXPECT_EQ(s->transform().position(), Vec2(-1.0f, 4.0f));
    EXPECT_TRUE(yd->stop);
    frames(10);
    EXPECT_EQ(copies("Shard"), 2) << "never again";
    EXPECT_NE(engine.findByName("watcher"), nullptr) << "the watcher itself stays";
}

// An unset reference reads the same as one whose object has gone, so the watcher fires at once. A
// missing follow-up is logged and passed over without holding back the other.
TEST_F(EffectsTest, YunshiDeadWithoutAWatchedObjectMakesItsFollowUpsInItsFirstFrame) {
    auto* yd = engine.createObject("watcher")->addComponent<game::YunshiDead>();
    yd->yunshi1 = taggedTemplate("Shard1", "Shard");
    frames(1);
    EXPECT_EQ(copies("Shard"), 1) << "the unset second follow-up is skipped";
    EXPECT_EQ(log.count("YunshiDead on 'watcher'"), 1u);
}

// The same one-frame delay as for YunshiDead: the boss is still there while the updates of the
// frame after destroy() run, so the halo goes one frame later. The orphan shows that an unset
// reference removes the object in its first frame.
TEST_F(EffectsTest, DestoryWhenObjmissEndsItsObjectOnceTheWatchedOneIsGone) {
    GameObject* boss = engine.createObject("boss");
    GameObject* halo = engine.createObject("halo");
    halo->addComponent<game::DestoryWhenObjmiss>()->dObj = boss;
    GameObject* orphan = engine.createObject("orphan");
    orphan->addComponent<game::DestoryWhenObjmiss>();
    eng::ObjRef haloRef = halo, orphanRef = orphan;
    frames(1);
    EXPECT_FALSE(orphanRef.alive()) << "never set counts as gone";
    frames(3);
    EXPECT_TRUE(haloRef.alive());
    engine.destroy(boss);
    frames(1);
    EXPECT_TRUE(haloRef.alive());
    frames(1);
    EXPECT_FALSE(haloRef.alive());
}

// In the template, dObj points at the template's own core. Instantiating must redirect it to the
// copy's core; otherwise a glow would watch an object outside its own meteor and miss the loss of
// its core.
TEST_F(EffectsTest, AWatchedPartOfATemplateIsTheCopysOwnPart) {
    engine.registerTemplate("Meteor", [](GameObject& root) {
        GameObject* core = root.engine().createObject("core", &root);
        GameObject* glow = root.engine().createObject("glow", &root);
        glow->addComponent<game::DestoryWhenObjmiss>()->dObj = core;
    });
    GameObject* copy = engine.instantiate(engine.getTemplate("Meteor"));
    GameObject* core = copy->transform().find("core");
    GameObject* glow = copy->transform().find("glow");
    EXPECT_EQ(glow->getComponent<game::DestoryWhenObjmiss>()->dObj.get(), core);
}

// ---------------------------------------------------------------- BoundaryDestory

TEST_F(EffectsTest, BoundaryDestoryRemovesObjectsStrictlyOutsideItsRectangle) {
    // The limits are 3.5 sideways and 5.5 up and down. A point on an edge or corner stays, 0.0001
    // beyond goes, and an object far outside stays when isBoundary is off.
    struct Row {
        Vec2 at;
        bool on;
        bool stays;
    };
    constexpr Row rows[] = {
        {{3.5f, 0.0f}, true, true},      {{3.5001f, 0.0f}, true, false}, {{-3.5f, 5.5f}, true, true},
        {{-3.5001f, 0.0f}, true, false}, {{0.0f, -5.5f}, true, true},    {{0.0f, -5.5001f}, true, false},
        {{0.0f, 5.6f}, true, false},     {{10.0f, 10.0f}, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "at (" << r.at.x << ", " << r.at.y << ")" << (r.on ? "" : ", off"));
        GameObject* obj = engine.createObject("bullet");
        obj->transform().setPosition(r.at);
        obj->addComponent<game::BoundaryDestory>()->isBoundary = r.on;
        eng::ObjRef ref = obj;
        frames(1);
        EXPECT_EQ(ref.alive(), r.stays);
    }
}

// ---------------------------------------------------------------- Penzhuang_Chaoxiangfuzhu

TEST_F(EffectsTest, ATouchOfTheTagEndsTheObjectHalfASecondLaterButNeverAfterItsLifetime) {
    // The contact arrives between frames, when the clock stands at 1 s, so 0.5 s later is frame 64
    // + 32 = 96. The 3 s lifetime counts from the start in frame 1 and ends in 193. A touch after
    // frame 179 would be due in 211, so the lifetime wins.
    struct Row {
        int touchAfter;  // frames after creation
        const char* tag;
        int goneAfter;
    };
    constexpr Row rows[] = {
        {64, "Enemys", 96},    // touched at 1 s: gone at 1.5 s
        {179, "Enemys", 193},  // touched at 2.8 s: still gone at 3 s
        {64, "Items", 193},    // another tag: lives its 3 s
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "touch " << r.tag << " after frame " << r.touchAfter);
        GameObject* enemy = engine.createObject("enemy");
        enemy->setTag(r.tag);
        GameObject* obj = engine.createObject("ram");
        auto* pz = obj->addComponent<game::Penzhuang_Chaoxiangfuzhu>();
        eng::ObjRef ref = obj;
        const int first = frame();
        frames(r.touchAfter);
        // The contact is reported by a direct call, so the test needs no colliders and fixes the
        // frame of the touch exactly.
        pz->onTriggerEnter(*enemy);
        frames(r.goneAfter - (frame() - first) - 1);
        EXPECT_TRUE(ref.alive());
        frames(1);
        EXPECT_FALSE(ref.alive());
        engine.destroy(enemy);
    }
}

// ---------------------------------------------------------------- SuipianMove

TEST_F(EffectsTest, AFragmentPicksItsLookAndAWholeSpinRateThenSpinsAtThatRate) {
    auto sprites = std::vector<eng::SpritePtr>{
        std::make_shared<eng::Sprite>("a", 4, 4, nullptr), std::make_shared<eng::Sprite>("b", 4, 4, nullptr),
        std::make_shared<eng::Sprite>("c", 4, 4, nullptr)};
    for (int i = 0; i < 20; ++i) {
        GameObject* obj = engine.createObject("shard");
        auto* renderer = obj->addComponent<eng::SpriteRenderer>();
        auto* sm = obj->addComponent<game::SuipianMove>();
        sm->sprite = sprites;
        // Taken anew for each fragment, before its first frame, so that the copy replays first the
        // index and then the spin.
        eng::Random copy = engine.random();
        frames(1);
        const int index = copy.range(0, 3);
        // The upper bound is excluded, so the rate is a whole number from -150 to 149 degrees a
        // second.
        const int spin = copy.range(-150, 150);
        EXPECT_EQ(sm->indexSprite, index);
        EXPECT_EQ(renderer->sprite, sprites[static_cast<size_t>(index)]);
        EXPECT_EQ(sm->rotationV, static_cast<float>(spin));
        // With the frame already run this makes 64, exactly one second, so the angle equals the
        // rate. The spin therefore has to begin in the very first frame.
        frames(63);
        EXPECT_NEAR(obj->transform().localRotation(), static_cast<float>(spin), 1e-3f) << "one second of spin";
        EXPECT_EQ(obj->transform().localScale(), Vec2(1.0f, 1.0f)) << "no shrink unless asked";
        engine.destroy(obj);
    }
}

// The scale falls by 0.8 a second, or 0.0125 a frame: 40 frames bring it from 1 to 0.5, and 80 to
// about 0. Rounding decides whether the last step lands just above or below zero, hence the bound
// of one step. Afterwards xJian is below 0 but is no longer copied to the transform, so the scale
// never turns negative.
TEST_F(EffectsTest, AShrinkingFragmentOfScaleOneVanishesInOneAndAQuarterSecondsButKeepsItsLastScale) {
    GameObject* obj = engine.createObject("shard");
    auto* sm = obj->addComponent<game::SuipianMove>();
    sm->isBianxiao = true;
    sm->xJian = sm->yJian = 1.0f;
    frames(40);
    EXPECT_NEAR(obj->transform().localScale().x, 0.5f, 1e-5f);
    frames(40);
    const Vec2 last = obj->transform().localScale();
    EXPECT_LT(last.x, 0.0125f);
    EXPECT_GE(last.x, 0.0f);
    EXPECT_EQ(last.x, last.y);
    frames(64);
    EXPECT_EQ(obj->transform().localScale(), last);
    EXPECT_LT(sm->xJian, 0.0f);
}

// With neither a sprite list nor a renderer the choice of a look is skipped, but the spin rate
// must still be drawn from its usual range.
TEST_F(EffectsTest, AFragmentWithoutLooksIsLoggedOnceAndStillSpins) {
    GameObject* obj = engine.createObject("shard");
    auto* sm = obj->addComponent<game::SuipianMove>();
    frames(1);
    EXPECT_EQ(log.count("SuipianMove on 'shard'"), 1u);
    EXPECT_GE(sm->rotationV, -150.0f);
    EXPECT_LE(sm->rotationV, 149.0f);
}

}  // namespace

/*
 * Runs sprite animations, random picture picks, a scale tween and a particle resize in small
 * engine scenes, then checks what is shown or how long an object lives. A test sets a behaviour's
 * fields before the first frame, steps the scene, and reads the renderer, the transform or the
 * log. Most scenes step by kFrame, 1/64 s, which binary floating point holds exactly, so many
 * expectations can name an exact frame. Power level, backdrop index and the weapon boost pass
 * through the G_V_C globals, not through the components.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/behaviours/BgKjzTongbu.h"
#include "game/behaviours/FireDonghua.h"
#include "game/behaviours/ParticleSizeSet.h"
#include "game/behaviours/RandomBG.h"
#include "game/behaviours/RandomSprite.h"
#include "game/behaviours/ScaleChange.h"
#include "game/behaviours/ZhenDonghua.h"
#include "game/behaviours/ZhendonghuaImage.h"
#include "tests/game/behaviours/FrameScene.h"

namespace game {
namespace {

using namespace behaviours_test;

using AnimationTest = BehaviourTest;

// The index into `list` of what a renderer shows; -1 for nothing or a stranger.
int shown(const eng::SpritePtr& s, const std::vector<eng::SpritePtr>& list) {
    // Matches the sprite itself, not its name, so the list must be the one given to the behaviour;
    // a second call to sprites() would not do.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == s) return static_cast<int>(i);
    return -1;
}

// Borrowed pointers: the scene owns both components, so neither may be used once the object or the
// scene is gone.
struct Animated {
    eng::SpriteRenderer* renderer;
    ZhenDonghua* anim;
};

// No frame runs in here, so a caller can still change the animation's fields before it first
// updates.
Animated animated(Scene& s, int frames) {
    eng::GameObject* o = s.object("flash");
    auto* r = o->addComponent<eng::SpriteRenderer>();
    auto* a = o->addComponent<ZhenDonghua>();
    a->spriteZhen = sprites(frames);
    return {r, a};
}

// The picture is the number of whole 0.1 s steps in the total time, modulo the four sprites. At
// 1/64 s, frame 13 is 0.203 s and shows 2, while frame 26 is 0.406 s, four steps, and wraps to 0.
TEST_F(AnimationTest, AFrameAnimationPicksItsFrameFromTheWholeTimeAnimated) {
    struct Row {
        int frame;
        int index;
    };
    struct Case {
        double frameTime;
        std::vector<Row> rows;
    };
    // fcp 10 over four frames. At 1/64 s 0.1 s lies between frames 6 and 7; at frame 32 the
    // single-precision 0.5 / 0.1 rounds to exactly 5. At 1/60 the sum of six frame times already
    // reaches frame 1, and 0.35 s (frame 21) shows frame 3.
    const Case cases[] = {
        {kFrame, {{1, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {19, 2}, {20, 3}, {25, 3}, {26, 0}, {31, 0}, {32, 1}}},
        {1.0 / 60.0, {{5, 0}, {6, 1}, {11, 1}, {12, 2}, {17, 2}, {18, 3}, {21, 3}, {23, 3}, {24, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame time " << c.frameTime);
        // A new scene for each frame time restarts the frame count, which the rows give from the
        // scene's start and so must list in rising order.
        Scene s(c.frameTime);
        Animated a = animated(s, 4);
        for (const Row& r : c.rows) {
            s.toFrame(r.frame);
            EXPECT_EQ(shown(a.renderer->sprite, a.anim->spriteZhen), r.index) << "frame " << r.frame;
        }
    }
}

TEST_F(AnimationTest, RaisingTheFrameRateJumpsThePictureAtOnce) {
    Scene s;
    Animated a = animated(s, 4);
    s.frames(1);
    // One frame short of 0.35 s, because the next frame adds its own time before picking: 0.35 /
    // 0.1 is 3.5, so picture 3.
    a.anim->timer = 0.35f - static_cast<float>(kFrame);
    s.frames(1);
    EXPECT_EQ(shown(a.renderer->sprite, a.anim->spriteZhen), 3);
    // Takes that frame's time back so the next pick is again made at 0.35 s, now with the new
    // rate. 0.35 / 0.02 is 17.5, so 17 steps, and 17 modulo 4 is 1. Carrying on from picture 3
    // would give another answer.
    a.anim->timer -= static_cast<float>(kFrame);
    a.anim->SetFcp(50);
    s.frames(1);
    EXPECT_EQ(shown(a.renderer->sprite, a.anim->spriteZhen), 1) << "17 frames at 50 a second, modulo 4";
}

TEST_F(AnimationTest, ThePowerLevelLengthensALimitedAnimationOnlyWhenAsked) {
    struct Row {
        int powerLevel;
        bool addLevelTime;
        int lifeFrames;  // at 1/64 s, from a set lifetime of 1 s
    };
    // Each level above the first adds half the set lifetime: level 3 gives 64 + 2 x 32 = 128
    // frames. With addLevelTime off, even level 5 keeps the plain 64.
    constexpr Row rows[] = {{1, true, 64},  {2, true, 96},  {3, true, 128},
                            {4, true, 160}, {5, true, 192}, {5, false, 64}};
    for (const Row& r : rows) {
        for (bool fire : {false, true}) {
            SCOPED_TRACE(testing::Message() << (fire ? "FireDonghua" : "ZhenDonghua") << " at power "
                                            << r.powerLevel << (r.addLevelTime ? "" : " without the level"));
            Scene s;
            // Set before the first frame, so the level is in place whenever the animation works
            // out its lifetime.
            G_V_C::equiment1Lv = r.powerLevel;
            eng::GameObject* o = s.object("flame");
            o->addComponent<eng::SpriteRenderer>();
            if (fire) {
                // The two classes are limited in different ways. This one takes its lifetime from
                // keepTime, while ZhenDonghua needs isTimeLimit switched on and is left here with
                // its default limit, which the 64 frames show to be 1 s.
                auto* f = o->addComponent<FireDonghua>();
                f->spriteFire = sprites(4);
                f->keepTime = 1.0f;
                f->isAddLevelTime = r.addLevelTime;
            } else {
                auto* z = o->addComponent<ZhenDonghua>();
                z->spriteZhen = sprites(4);
                z->isTimeLimit = true;
                z->isAddLevelTime = r.addLevelTime;
            }
            EXPECT_EQ(s.framesUntilGone(o), r.lifeFrames);
        }
    }
}

TEST_F(AnimationTest, AFlameWithoutAKeepTimeBurnsOnWhateverTheLevel) {
    for (int level : {1, 5}) {
        Scene s;
        G_V_C::equiment1Lv = level;
        eng::GameObject* o = s.object("flame");
        o->addComponent<eng::SpriteRenderer>();
        auto* f = o->addComponent<FireDonghua>();
        f->spriteFire = sprites(3);
        f->isAddLevelTime = true;
        // With keepTime left alone the flame has no end, and the level must not give it one. The 0
        // means it was still there after 1000 frames.
        EXPECT_EQ(s.framesUntilGone(o, 1000), 0);
    }
}

TEST_F(AnimationTest, AStoppedAnimationHoldsItsTimeAndItsLifetime) {
    Scene s;
    Animated a = animated(s, 4);
    a.anim->isTimeLimit = true;
    a.anim->limitTime = 0.5f;
    // Stopped for 100 frames, about 1.56 s, which is three times the 0.5 s limit. Neither the
    // animation time nor the lifetime may move, so the full 32 frames are left once it starts.
    a.anim->donghua = false;
    // Held as a reference that can tell whether the object is alive, since the raw component
    // pointers mean nothing after it is destroyed.
    eng::ObjRef ref = &a.anim->gameObject();
    s.frames(100);
    EXPECT_TRUE(ref.alive());
    EXPECT_EQ(a.anim->timer, 0.0f);
    a.anim->donghua = true;
    EXPECT_EQ(s.framesUntilGone(ref), 32);
}

// Three different faults share one scene and are told apart by their log text. All of them run
// through the 64 frames below, so a count of 1 shows that the message is not repeated each frame.
TEST_F(AnimationTest, AnAnimationWithNothingToShowOrNoRateLogsOnceAndLivesItsTime) {
    Scene s;
    Animated empty = animated(s, 0);
    empty.anim->isTimeLimit = true;
    Animated still = animated(s, 4);
    still.anim->fcp = 0;
    eng::GameObject* bare = s.object("no renderer");
    bare->addComponent<FireDonghua>()->spriteFire = sprites(2);
    // Having no pictures does not stop the lifetime: the object still goes after its default
    // second.
    EXPECT_EQ(s.framesUntilGone(&empty.anim->gameObject()), 64);
    EXPECT_EQ(still.renderer->sprite, nullptr);
    EXPECT_EQ(log.count("no frames"), 1u);
    EXPECT_EQ(log.count("fcp is 0"), 1u);
    EXPECT_EQ(log.count("no sprite renderer"), 1u);
    // A negative rate must show nothing as well, instead of giving a negative index into the
    // sprites.
    still.anim->fcp = -5;
    s.frames(3);
    EXPECT_EQ(still.renderer->sprite, nullptr);
}

TEST_F(AnimationTest, AnImageAnimationCountsRenderedFramesNotTime) {
    struct Row {
        double frameTime;
        float timeScale;
        int changesInASecond;
    };
    // The picture moves on at every tenth rendered frame, so 60 frames give 6 changes and 30 give
    // 3. A time scale of 0 makes no difference.
    constexpr Row rows[] = {{1.0 / 60.0, 1.0f, 6}, {1.0 / 30.0, 1.0f, 3}, {1.0 / 60.0, 0.0f, 6}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "frame time " << r.frameTime << ", time scale " << r.timeScale);
        Scene s(r.frameTime);
        s.engine.setTimeScale(r.timeScale);
        eng::GameObject* o = s.object("icon");
        auto* image = o->addComponent<eng::ui::Image>();
        auto* a = o->addComponent<ZhendonghuaImage>();
        a->spriteZhen = sprites(8);
        std::vector<int> indices;
        // Adding 0.5 rounds to the nearest count, so a quotient just under 60 is not cut to 59.
        int frames = static_cast<int>(1.0 / r.frameTime + 0.5);
        for (int i = 0; i < frames; ++i) {
            s.frames(1);
            indices.push_back(shown(image->sprite, a->spriteZhen));
        }
        // Entry i holds what frame i + 1 showed, so these three pin the first change to frame 10
        // and the second to frame 20.
        EXPECT_EQ(indices[8], 0) << "frame 9";
        EXPECT_EQ(indices[9], 1) << "frame 10";
        EXPECT_EQ(indices[19], 2) << "frame 20";
        int changes = 0;
        for (size_t i = 1; i < indices.size(); ++i) changes += indices[i] != indices[i - 1];
        EXPECT_EQ(changes, r.changesInASecond);
    }
}

TEST_F(AnimationTest, AnImageAnimationWithTheDefaultLimitEndsAfterItsFirstFrame) {
    Scene s;
    eng::GameObject* o = s.object("icon");
    o->addComponent<eng::ui::Image>();
    auto* a = o->addComponent<ZhendonghuaImage>();
    a->spriteZhen = sprites(2);
    // Only the switch is turned on. The limit keeps its default, which for this class ends the
    // object after one frame, unlike the full second of ZhenDonghua.
    a->isTimeLimit = true;
    EXPECT_EQ(s.framesUntilGone(o), 1);
}

TEST_F(AnimationTest, ARandomSpriteNeverShowsTheLastOfItsList) {
    std::map<int, int> counts;
    // The seeds are fixed, so the counts come out the same on every run.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Scene s(kFrame, seed);
        eng::GameObject* o = s.object("rock");
        auto* r = o->addComponent<eng::SpriteRenderer>();
        auto* pick = o->addComponent<RandomSprite>();
        pick->imgSprite = sprites(3);
        s.frames(1);
        ++counts[shown(r->sprite, pick->imgSprite)];
    }
    EXPECT_EQ(counts.count(2), 0u);
    // A renderer showing nothing would be counted under -1, and this sum would then fall short of
    // 400.
    EXPECT_EQ(counts[0] + counts[1], 400);
    // An even split of 400 draws has a standard deviation of 10, so 40 allows four of them.
    EXPECT_NEAR(counts[0], 200, 40);
}

TEST_F(AnimationTest, ARandomSpriteOfOneShowsItAndOfNoneLeavesTheRendererAlone) {
    Scene s;
    eng::GameObject* one = s.object("one");
    auto* r1 = one->addComponent<eng::SpriteRenderer>();
    auto* p1 = one->addComponent<RandomSprite>();
    // With a single sprite the last one is also the only one, so the rule of leaving out the last
    // does not apply.
    p1->imgSprite = sprites(1);
    eng::GameObject* none = s.object("none");
    auto* r0 = none->addComponent<eng::SpriteRenderer>();
    r0->sprite = behaviours_test::sprite("as drawn");
    none->addComponent<RandomSprite>();
    s.frames(1);
    EXPECT_EQ(r1->sprite, p1->imgSprite[0]);
    EXPECT_EQ(r0->sprite->name(), "as drawn");
    // Exactly one message in total: the empty list reports itself, and the list of one does not.
    EXPECT_EQ(log.count("RandomSprite"), 1u);
}

TEST_F(AnimationTest, TheBackdropIsDrawnOnceForTheSceneAndEveryDecorationMatchesIt) {
    std::set<int> drawn;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Scene s(kFrame, seed);
        const auto backdrops = sprites(4);
        std::vector<eng::SpriteRenderer*> decor, tiles;
        std::vector<std::vector<eng::SpritePtr>> decorLists;
        // Captures by reference, since the lists are filled when loadSceneNow runs this function
        // and are read after it.
        s.engine.registerScene("battle", [&](eng::Engine& e) {
            // Two backdrop tiles draw in turn and the later draw wins for both: every object of
            // the scene is created before any of them starts.
            for (int i = 0; i < 3; ++i) {
                eng::GameObject* d = e.createObject("decor");
                decor.push_back(d->addComponent<eng::SpriteRenderer>());
                decorLists.push_back(sprites(4));
                d->addComponent<BgKjzTongbu>()->kjzSprite = decorLists.back();
                // Stopping here gives the order decor, tile, decor, tile, decor. Decorations thus
                // stand before, between and after the tiles, and one that settled on the index
                // before the last draw would show the wrong picture.
                if (i == 2) break;
                eng::GameObject* tile = e.createObject("tile");
                tiles.push_back(tile->addComponent<eng::SpriteRenderer>());
                tile->addComponent<RandomBG>()->spriteBg = backdrops;
            }
        });
        ASSERT_TRUE(s.engine.loadSceneNow("battle"));
        s.frames(1);
        int id = G_V_C::bgId;
        ASSERT_GE(id, 0);
        ASSERT_LT(id, 4);
        drawn.insert(id);
        for (eng::SpriteRenderer* t : tiles) EXPECT_EQ(t->sprite, backdrops[static_cast<size_t>(id)]);
        for (size_t i = 0; i < decor.size(); ++i)
            EXPECT_EQ(decor[i]->sprite, decorLists[i][static_cast<size_t>(id)]) << "decoration " << i;
    }
    // Over 60 seeds each of the four backdrops turns up, the last included, unlike the pick made
    // by RandomSprite.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(AnimationTest, ADecorationTurnsToARandomAngleOnlyWhenAsked) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Scene s(kFrame, seed);
        auto* turned = s.with<BgKjzTongbu>(eng::Vec2{}, 40.0f);
        turned->isRandomRotation = true;
        // Shares the scene with the turned one and differs only in the switch, so its 40 degrees
        // must stay exactly as set.
        auto* kept = s.with<BgKjzTongbu>(eng::Vec2{}, 40.0f);
        s.frames(1);
        float a = turned->transform().localRotation();
        EXPECT_GE(a, -180.0f);
        EXPECT_LE(a, 180.0f);
        EXPECT_EQ(kept->transform().localRotation(), 40.0f);
    }
}

TEST_F(AnimationTest, AScaleUpGrowsToItsSizeOverItsTimeWithTheDefaultEase) {
    Scene s;
    // The scale is driven by a tween, so the engine needs this module before the behaviour starts.
    s.engine.addModule<eng::Tweens>();
    auto* c = s.with<ScaleChange>();
    c->timeC = 0.5f;  // 32 frames, from the start in frame 1
    // Frame 17 is 16 frames after the start in frame 1, half of the 32. The ease slows toward the
    // end: 1 - 0.5 x 0.5 = 0.75 of the way, a scale of 4.75.
    s.frames(17);
    EXPECT_NEAR(c->transform().localScale().x, 1.0f + 5.0f * 0.75f, 1e-4f) << "half the time, three quarters of the way";
    s.frames(15);
    // Frame 32 is one step short: 5 / 1024 is still missing, about 5.995. Frame 33 must land on 6
    // exactly.
    EXPECT_LT(c->transform().localScale().x, 6.0f);
    s.frames(1);
    EXPECT_EQ(c->transform().localScale(), eng::Vec2(6.0f, 6.0f));
}

TEST_F(AnimationTest, TheFasterWeaponBoostEnlargesParticlesThatStillHaveTheirStartSize) {
    struct Row {
        float changedTo;  // 0: left at the start size
        float after;
    };
    // The boost raises 0.8 to 1.8 only while the size is still 0.8. A size changed to 1.0 in the
    // meantime is left alone.
    constexpr Row rows[] = {{0.0f, 1.8f}, {1.0f, 1.0f}};
    for (const Row& r : rows) {
        Scene s;
        eng::GameObject* o = s.object("trail");
        auto* p = o->addComponent<eng::ParticleEmitter>();
        // Any size set beforehand is replaced: the behaviour brings it to 0.8 within the first two
        // frames.
        p->startSize = 3.0f;
        o->addComponent<ParticleSizeSet>();
        s.frames(2);
        EXPECT_EQ(p->startSize, 0.8f);
        if (r.changedTo != 0.0f) p->startSize = r.changedTo;
        // Switched on in mid-run, so the behaviour has to look at the flag while running and not
        // only at its start.
        G_V_C::isMoveUp = true;
        s.frames(1);
        EXPECT_EQ(p->startSize, r.after);
        G_V_C::isMoveUp = false;
        s.frames(1);
        EXPECT_EQ(p->startSize, r.after) << "it stays once set";
    }
}

}  // namespace
}  // namespace game

/*
 * Checks the camera shake and the behaviours that start music and explosion sounds. A shake is
 * requested through static state on ShakeCamera, which a component then counts down frame by frame
 * while it moves the camera's viewport; because that state is static, it outlives a camera or a
 * scene. The sound tests read the commands that reach a recording audio backend. Where a behaviour
 * draws random numbers, a test copies the engine's generator beforehand and replays the same
 * draws, so exact results can be expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "game/behaviours/MusicController.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/behaviours/SoundChose.h"
#include "game/state/G_V_C.h"
#include "tests/game/behaviours/EffectsFixture.h"
#include "game/state/Tags.h"

namespace {

using behaviours_test::EffectsAt60;
using behaviours_test::EffectsTest;
using eng::GameObject;
using eng::Rect;
using game::G_V_C;
using game::ShakeCamera;

constexpr Rect kWholeScreen{0.0f, 0.0f, 1.0f, 1.0f};

// Equals 1000 * delta * delta * (2r - 1), so r from 0 to 1 gives offsets between minus and plus
// 1000 * delta * delta. With delta 0.003 and r 0.75 that is 0.0045. The results are compared
// exactly, so the order of the operations matters: a shortened formula may round differently.
float offsetFor(float delta, float r) { return delta * (delta * 2000.0f * r - delta * 1000.0f); }

// A battle camera with its shake, started (the start re-arms the shake's values).
template <class Base>
class Shaking : public Base {
protected:
    // The base class depends on the template parameter, hence this-> and the template keyword. The
    // frame at the end lets the component start before a test calls ShakeC; a later start would
    // overwrite the requested time and strength.
    Shaking() {
        GameObject* obj = this->engine.createObject("Main Camera");
        cam = obj->template addComponent<eng::Camera>();
        shake = obj->template addComponent<ShakeCamera>();
        shake->cam = cam;
        this->frames(1);
    }
    // Frames until the shake ends (at most limit); checks every offset drawn on the way against
    // a copy of the random source. Returns the frame of the end, counted from the call.
    int runShake(float strength, int limit, int* offsetsDrawn) {
        // Must be copied before the first step, with no other user of the generator during the
        // run. The copy advances only when the viewport has changed, which keeps it level with the
        // shake's own draws.
        eng::Random copy = this->engine.random();
        Rect before = cam->viewport;
        for (int f = 1; f <= limit; ++f) {
            this->engine.step();
            // The frame that ends the shake must also restore the viewport, and it is not counted
            // as an offset.
            if (!ShakeCamera::isshakeCamera) {
                EXPECT_EQ(cam->viewport, kWholeScreen) << "frame " << f;
                return f;
            }
            if (!(cam->viewport == before)) {
                // Adds to the caller's count without resetting it, so the caller starts it at 0.
                ++*offsetsDrawn;
                const float expected = offsetFor(strength, copy.value());
                EXPECT_EQ(cam->viewport, (Rect{0.0f, expected, 1.0f, 1.0f})) << "frame " << f;
                EXPECT_LE(std::fabs(cam->viewport.y), strength * strength * 1000.0f);
            }
            before = cam->viewport;
        }
        // 0 means the shake was still running after limit frames; a real end is at least 1.
        return 0;
    }

    eng::Camera* cam = nullptr;
    ShakeCamera* shake = nullptr;
};

using ShakeTest = Shaking<EffectsTest>;
using ShakeAt60 = Shaking<EffectsAt60>;

TEST_F(ShakeTest, EachCallersShakeMovesThePictureVerticallyWithinItsStrengthAndEndsOnTheWholeScreen) {
    struct Row {
        float duration, strength;
        int endFrame;  // the frame whose single-precision countdown reaches 0 or below
    };
    // At 1/64 s a frame, 0.8 s is 51.2 frames and so ends in frame 52, while 1 s and 1.5 s come
    // out even at 64 and 96.
    constexpr Row rows[] = {
        {0.8f, 0.003f, 52},   // explosion cluster, ramming ship: 0.8f is a hair above 0.8
        {1.0f, 0.0035f, 64},  // an expiring DestroyCreat
        {1.0f, 0.003f, 64},   // a damage area
        {1.5f, 0.005f, 96},   // an enemy bullet hit
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.duration << " s at " << r.strength);
        ShakeCamera::ShakeC(r.duration, r.strength);
        int drawn = 0;
        EXPECT_EQ(runShake(r.strength, 200, &drawn), r.endFrame);
        // At 1/64 s a frame a new offset needs two frames (1/60 s must be passed), except the
        // first, which the armed frameTime of 0.03 lets through at once.
        EXPECT_EQ(drawn, r.endFrame / 2);
        // The end puts back the values that the start arms, so each row begins from the same
        // state. With frameTime at 0.03 again, the next shake also moves in its first frame.
        EXPECT_EQ(ShakeCamera::shakeTime, 1.0f);
        EXPECT_EQ(ShakeCamera::shakeDelta, 0.003f);
        EXPECT_EQ(shake->frameTime, 0.03f);
        frames(5);
        EXPECT_EQ(cam->viewport, kWholeScreen) << "idle leaves the viewport alone";
    }
}

TEST_F(ShakeAt60, AtSixtyFramesASecondEveryFrameOfAShakeDrawsANewOffset) {
    ShakeCamera::ShakeC(0.8f, 0.003f);
    int drawn = 0;
    const int end = runShake(0.003f, 200, &drawn);
    // 0.8f lies a hair above 0.8 and 48 single-precision frame times leave 1e-7 of it: the
    // picture is back on the whole screen in frame 49.
    EXPECT_EQ(end, 49);
    // The last frame only restores the viewport, which leaves 48 frames with one offset each.
    EXPECT_EQ(drawn, end - 1);
}

TEST_F(ShakeTest, TheFirstFrameOfAShakeAlreadyMovesThePicture) {
    ShakeCamera::ShakeC(0.8f, 0.003f);
    // Taken before the frame runs, so its next value is the one the shake is about to draw.
    eng::Random copy = engine.random();
    frames(1);
    EXPECT_EQ(cam->viewport.y, offsetFor(0.003f, copy.value()));
}

TEST_F(ShakeTest, WhilePausedTheShakeNeitherCountsDownNorMoves) {
    ShakeCamera::ShakeC(0.8f, 0.003f);
    frames(10);
    const Rect held = cam->viewport;
    const float left = ShakeCamera::shakeTime;
    // With the time scale at 0 frames still run but no game time passes, so both the countdown and
    // the wait for the next offset stand still.
    engine.setTimeScale(0.0f);
    frames(100);
    EXPECT_EQ(cam->viewport, held);
    EXPECT_EQ(ShakeCamera::shakeTime, left);
    EXPECT_TRUE(ShakeCamera::isshakeCamera);
    engine.setTimeScale(1.0f);
    int drawn = 0;
    EXPECT_EQ(runShake(0.003f, 200, &drawn), 42) << "the 52 frames of the shake, 10 of them before the pause";
}

TEST_F(ShakeTest, TheLatestCallWinsEvenWhenItIsShorterAndWeaker) {
    ShakeCamera::ShakeC(1.5f, 0.005f);
    frames(6);  // about 0.1 s into the strong shake
    // Time and strength are replaced, not added or compared. The first shake had 90 of its 96
    // frames left, but the end comes 52 frames after this call, and runShake holds each new offset
    // to the weaker strength.
    ShakeCamera::ShakeC(0.8f, 0.003f);
    int drawn = 0;
    EXPECT_EQ(runShake(0.003f, 200, &drawn), 52);
}

TEST_F(ShakeTest, AnIdleShakeLeavesTheViewportAlone) {
    // An unusual viewport, because an idle shake that kept writing the whole screen would go
    // unnoticed on the default one.
    cam->viewport = Rect{0.1f, 0.2f, 0.5f, 0.5f};
    frames(30);
    EXPECT_EQ(cam->viewport, (Rect{0.1f, 0.2f, 0.5f, 0.5f}));
    EXPECT_FALSE(ShakeCamera::isshakeCamera);
}

TEST_F(EffectsTest, AShakeFlaggedBeforeTheCameraStartsGoesOnAsOneSecondAtTheArmedStrength) {
    // No ShakeCamera exists yet, so only the static values are set. The component's start then
    // replaces 3 s and 0.02 with 1 s and 0.003 but leaves the flag up, so the shake ends in frame
    // 64 and stays within 0.003 * 0.003 * 1000 = 0.009. The added 1e-7 allows for rounding.
    ShakeCamera::ShakeC(3.0f, 0.02f);
    GameObject* obj = engine.createObject("Main Camera");
    auto* cam = obj->addComponent<eng::Camera>();
    obj->addComponent<ShakeCamera>()->cam = cam;
    frames(63);
    EXPECT_TRUE(ShakeCamera::isshakeCamera);
    EXPECT_LE(std::fabs(cam->viewport.y), 0.009f + 1e-7f);
    frames(1);
    EXPECT_FALSE(ShakeCamera::isshakeCamera);
    EXPECT_EQ(cam->viewport, kWholeScreen);
}

TEST_F(EffectsTest, AShakeRunningWhenASceneEndsGoesOnInTheNextScenesCamera) {
    auto battle = [](eng::Engine& e) {
        GameObject* obj = e.createObject("Main Camera");
        obj->setTag(game::tag::MainCamera);
        auto* cam = obj->addComponent<eng::Camera>();
        obj->addComponent<ShakeCamera>()->cam = cam;
    };
    engine.registerScene("Brakmoor", battle);
    engine.registerScene("Again", battle);
    ASSERT_TRUE(engine.loadSceneNow("Brakmoor"));
    frames(1);
    ShakeCamera::ShakeC(1.5f, 0.005f);
    frames(10);
    // The switch happens during the next frame, and the new camera's shake begins counting in the
    // frame after it. From there 1 + 62 + 1 = 64 frames make up the one second, whatever was left
    // of the 1.5 s.
    engine.loadScene("Again");
    frames(1);
    ASSERT_EQ(engine.activeScene(), "Again");
    EXPECT_TRUE(ShakeCamera::isshakeCamera);
    frames(1);
    // The first scene's camera is gone with its scene, so the camera is looked up again by tag.
    auto* cam = engine.findWithTag(game::tag::MainCamera)->getComponent<eng::Camera>();
    EXPECT_EQ(ShakeCamera::shakeDelta, 0.003f) << "the new camera's start re-armed the strength";
    EXPECT_NE(cam->viewport.y, 0.0f);
    EXPECT_LE(std::fabs(cam->viewport.y), 0.009f + 1e-7f);
    frames(62);
    EXPECT_TRUE(ShakeCamera::isshakeCamera);
    frames(1);
    EXPECT_FALSE(ShakeCamera::isshakeCamera) << "one second after the new camera started";
    EXPECT_EQ(cam->viewport, kWholeScreen);
}

TEST_F(EffectsTest, AShakeWithoutACameraIsLoggedOnceAndStillEnds) {
    engine.createObject("rig")->addComponent<ShakeCamera>();
    // Lets the component start first; otherwise its start would turn the 0.5 s into 1 s, and the
    // 64 frames of that would outlast the 40 run below. Half a second takes 32.
    frames(1);
    ShakeCamera::ShakeC(0.5f, 0.003f);
    frames(40);
    EXPECT_FALSE(ShakeCamera::isshakeCamera);
    EXPECT_EQ(log.count("ShakeCamera on 'rig'"), 1u);
}

// ---------------------------------------------------------------- music and explosion sounds

class Sound : public EffectsTest {
protected:
    Sound() {
        auto backend = std::make_unique<eng::RecordingAudioBackend>();
        recorded = backend.get();
        engine.addModule<eng::Audio>(std::move(backend));
    }
    // The samples are all zero, since the tests compare only a clip's name or pointer.
    static eng::ClipPtr clip(const char* name) {
        return std::make_shared<eng::AudioClip>(name, 1, 8000, std::vector<int16_t>(8000));
    }
    size_t commands(eng::AudioCommand::Kind kind) const {
        size_t n = 0;
        // Each comparison adds 0 or 1, which counts the commands of one kind whatever their clip.
        for (const auto& c : recorded->commands) n += c.kind == kind;
        return n;
    }

    eng::RecordingAudioBackend* recorded = nullptr;
};

TEST_F(Sound, TheMusicHolderStartsTheFirstClipOnlyWithSoundOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        recorded->commands.clear();
        G_V_C::isSound = on;
        GameObject* holder = engine.createObject("Music");
        holder->setTag(game::tag::Music);
        auto* source = holder->addComponent<eng::AudioSource>();
        source->loop = true;
        // The clips are assigned after the component is added, which is early enough because the
        // music starts only when a frame runs.
        holder->addComponent<game::MusicController>()->bgm = {clip("wave"), clip("boss")};
        frames(1);
        EXPECT_EQ(source->isPlaying(), on);
        EXPECT_EQ(recorded->count(eng::AudioCommand::Kind::Start, "wave"), on ? 1u : 0u);
        EXPECT_EQ(recorded->count(eng::AudioCommand::Kind::Start, "boss"), 0u);
        EXPECT_EQ(recorded->commands.size(), on ? 1u : 0u);
        EXPECT_EQ(source->clip() != nullptr, on) << "with sound off the source is left as it was";
        // Removes the holder and runs a frame, so that the second pass does not meet the first
        // one's music.
        engine.destroy(holder);
        frames(1);
    }
}

TEST_F(Sound, AMusicHolderWithoutClipsOrSourceIsLoggedAndSilent) {
    // The first object has a source but no clips, the second has clips but no source. The closing
    // quote in the expected text keeps 'Music' from matching 'Music2'.
    GameObject* a = engine.createObject("Music");
    a->addComponent<eng::AudioSource>();
    a->addComponent<game::MusicController>();
    GameObject* b = engine.createObject("Music2");
    b->addComponent<game::MusicController>()->bgm = {clip("wave")};
    frames(1);
    EXPECT_TRUE(recorded->commands.empty());
    EXPECT_EQ(log.count("MusicController on 'Music'"), 1u);
    EXPECT_EQ(log.count("MusicController on 'Music2'"), 1u);
}

TEST_F(Sound, AnExplosionPlaysOneRandomClipOnceWhereItStartsOnlyWithSoundOn) {
    const std::vector<eng::ClipPtr> clips = {clip("bang0"), clip("bang1"), clip("bang2")};
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        G_V_C::isSound = on;
        for (int i = 0; i < 6; ++i) {
            recorded->commands.clear();
            GameObject* boom = engine.createObject("boom");
            boom->transform().setPosition({1.0f, -2.0f});
            boom->addComponent<game::SoundChose>()->soundBaozha = clips;
            // Copied before the component runs, so it can replay the one draw that picks the clip.
            eng::Random copy = engine.random();
            frames(3);
            if (!on) {
                EXPECT_TRUE(recorded->commands.empty());
                // Equal next values show that the engine's generator has not moved on. The check
                // itself advances it, which does no harm because each round takes a new copy.
                EXPECT_EQ(engine.random().nextU32(), copy.nextU32()) << "nothing drawn with sound off";
                continue;
            }
            // The upper bound is exclusive, so the pick is 0, 1 or 2 and fits the three clips.
            const int pick = copy.range(0, 3);
            // One start after three frames shows that the sound is not repeated. Booms from
            // earlier rounds are not destroyed by the test, so they must stay silent too.
            ASSERT_EQ(commands(eng::AudioCommand::Kind::Start), 1u);
            const eng::AudioCommand& c = recorded->commands.front();
            EXPECT_TRUE(c.oneShot);
            EXPECT_EQ(c.clip, clips[static_cast<size_t>(pick)]);
            EXPECT_EQ(c.point, eng::Vec2(1.0f, -2.0f));
        }
    }
}

TEST_F(Sound, AnExplosionWithoutClipsIsLoggedOnceAndSilent) {
    engine.createObject("boom")->addComponent<game::SoundChose>();
    // A second object of the same name fails in the same way, yet the log holds a single line for
    // both.
    engine.createObject("boom")->addComponent<game::SoundChose>();
    frames(1);
    EXPECT_TRUE(recorded->commands.empty());
    EXPECT_EQ(log.count("SoundChose on 'boom'"), 1u);
}

}  // namespace

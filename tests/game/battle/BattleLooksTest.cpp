// The battle scene's picture and sound: the backdrop that scrolls without a gap, an explosion
// cluster that shakes the battle camera and puts it back, and the music holder with the wave and
// the boss music.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/behaviours/MusicController.h"
#include "game/behaviours/ShakeCamera.h"
#include "tests/game/battle/SceneFixture.h"
#include "game/state/Tags.h"

namespace battle_test {
namespace {

// Steps the loaded battle scene and reads back what a player would see and hear: tile positions,
// the camera's viewport and the state of the music source. Objects are looked up by name or tag,
// so renaming one in the scene breaks the lookup here. The shake state lives in statics that
// outlast the scene, which is why the fixture clears it after each test.
class BattleLooksTest : public BattleSceneTest {
protected:
    // A destructor also runs when an ASSERT leaves a test in mid-shake, so the next test starts
    // with no shake pending.
    ~BattleLooksTest() override {
        game::ShakeCamera::isshakeCamera = false;
        game::ShakeCamera::shakeTime = 0.0f;
    }
    // A missing object is reported but still returned as null, so the caller has to check before
    // using it.
    eng::GameObject* named(const char* name) {
        eng::GameObject* o = engine().findByName(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
};

TEST_F(BattleLooksTest, TheBackdropScrollsDownAndItsTwoTilesShowOnePictureWithoutAGap) {
    frames(1);
    eng::GameObject* a = named("Backdrop A");
    eng::GameObject* b = named("Backdrop B");
    ASSERT_TRUE(a && b);
    const eng::SpriteRenderer* ra = a->getComponent<eng::SpriteRenderer>();
    const eng::SpriteRenderer* rb = b->getComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(ra->sprite);
    EXPECT_EQ(rb->sprite, ra->sprite) << "the picture drawn for this battle on both tiles";
    const float startY = a->transform().position().y;
    frames(60);
    EXPECT_LT(a->transform().position().y, startY - 0.5f) << "it moves down";
    for (int f = 0; f < 40; ++f) {
        frames(60);
        // The absolute value is taken because either tile may be the upper one. For the gap to
        // stay at 12, a tile 12 below its neighbour has to land 12 above it, a jump of 24.
        const float gap = std::abs(a->transform().position().y - b->transform().position().y);
        ASSERT_NEAR(gap, 12.0f, 0.05f) << "second " << f << ": the tiles take turns edge to edge";
    }
}

TEST_F(BattleLooksTest, AnExplosionClusterShakesTheBattleCameraAndPutsItBack) {
    frames(2);
    eng::GameObject* camObj = engine().findWithTag(game::tag::MainCamera);
    ASSERT_NE(camObj, nullptr);
    const eng::Camera* cam = camObj->getComponent<eng::Camera>();
    ASSERT_NE(camObj->getComponent<game::ShakeCamera>(), nullptr);
    engine().instantiate(engine().getTemplate("EnemyBlastCluster"), {0.0f, 2.0f}, 0.0f);
    frames(2);
    EXPECT_TRUE(game::ShakeCamera::isshakeCamera);
    float largest = 0.0f;
    for (int f = 0; f < 40; ++f) {
        // The largest offset is kept over 40 frames, since a single frame may catch the viewport
        // at or near 0.
        largest = std::max(largest, std::abs(cam->viewport.y));
        frames(1);
    }
    EXPECT_GT(largest, 0.0f) << "the picture moves";
    EXPECT_LE(largest, 0.009f);
    frames(20);
    EXPECT_FALSE(game::ShakeCamera::isshakeCamera);
    // Compared exactly: the viewport has to return to its resting values, as a small remainder
    // from each blast could add up.
    EXPECT_EQ(cam->viewport.y, 0.0f);
    EXPECT_EQ(cam->viewport.height, 1.0f);
}

TEST_F(BattleLooksTest, TheMusicHolderPlaysTheWaveMusicAndHoldsTheBossMusic) {
    frames(1);
    eng::GameObject* music = engine().findWithTag(game::tag::Music);
    ASSERT_NE(music, nullptr);
    const auto* holder = music->getComponent<game::MusicController>();
    ASSERT_EQ(holder->bgm.size(), 2u);
    ASSERT_TRUE(holder->bgm[0]);
    ASSERT_TRUE(holder->bgm[1]);
    // Two distinct clips are needed for the next check to tell wave music from boss music.
    EXPECT_NE(holder->bgm[0], holder->bgm[1]);
    const auto* source = music->getComponent<eng::AudioSource>();
    EXPECT_EQ(source->clip(), holder->bgm[0]);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
}

}  // namespace
}  // namespace battle_test

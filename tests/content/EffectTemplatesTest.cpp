// The effect templates the battle's enemies leave behind: explosion clusters that spray their
// blasts and shake the camera, the single blasts with their frames and sound, the spinning
// debris, the boss's end that turns into one last blast, and the boss warning that pops in.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/ItemTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/behaviours/ZhenDonghua.h"
#include "game/state/G_V_C.h"
#include "tests/content/Libraries.h"
#include "tests/engine/support/LogCapture.h"

namespace {

using game::ShakeCamera;
using Kind = eng::AudioCommand::Kind;

class EffectTemplatesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content_test::registerArtAndSoundOnce(); }
    EffectTemplatesTest() {
        // The game state and the shake settings are static and outlive a test, so both are reset
        // here and again in the destructor.
        game::G_V_C::resetToDefaults();
        idleShake();
        auto backend = std::make_unique<eng::RecordingAudioBackend>();
        // The pointer is taken before the backend is moved into the audio module. It only watches;
        // the module owns the backend from then on.
        sounds = backend.get();
        engine.addModule<eng::Physics>();
        engine.addModule<eng::Tweens>();
        engine.addModule<eng::Audio>(std::move(backend));
        content::registerItemTemplates(engine);
        content::registerEnemyTemplates(engine);
    }
    ~EffectTemplatesTest() override {
        game::G_V_C::resetToDefaults();
        idleShake();
    }
    // The resting delta of 0.005 differs from the values the tests expect, 0.003 and 0.0035, so a
    // match proves that the effect wrote it.
    static void idleShake() {
        ShakeCamera::isshakeCamera = false;
        ShakeCamera::shakeTime = 0.0f;
        ShakeCamera::shakeDelta = 0.005f;
    }

    // The tests reckon 60 steps to a second, so 0.8 s is 48 steps. Their step counts leave a few
    // spare around each deadline.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    eng::GameObject* make(const char* name, eng::Vec2 at = {}) {
        return engine.instantiate(engine.getTemplate(name), at, 0.0f);
    }
    // Every live blast: the objects that play explosion frames.
    std::vector<eng::GameObject*> blasts() const {
        // Collected anew on every call. The pointers are plain ones, so use them before the next
        // step, which may destroy a blast.
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* o : engine.liveObjects())
            if (o->getComponent<game::ZhenDonghua>()) out.push_back(o);
        return out;
    }
    // Adds up all three clips, so a blast is counted whichever of them it plays.
    size_t explosionSounds() const {
        return sounds->count(Kind::Start, content::sound::kExplosionSmallA) +
               sounds->count(Kind::Start, content::sound::kExplosionSmallB) +
               sounds->count(Kind::Start, content::sound::kExplosionLarge);
    }

    // Declared before the engine and so destroyed after it, which keeps the capture in place while
    // the engine shuts down.
    testing_support::LogCapture log;
    eng::Engine engine;
    eng::RecordingAudioBackend* sounds = nullptr;
};

TEST_F(EffectTemplatesTest, AClusterSpraysBlastsAroundItselfWithOneShakeAndThenGoes) {
    const eng::Vec2 at{1.0f, 2.0f};
    eng::ObjRef cluster = make("EnemyBlastCluster", at);
    frames(1);
    EXPECT_TRUE(ShakeCamera::isshakeCamera);
    EXPECT_FLOAT_EQ(ShakeCamera::shakeTime, 0.8f);
    EXPECT_FLOAT_EQ(ShakeCamera::shakeDelta, 0.003f);
    std::set<eng::GameObject*> seen;
    // The limit of 60 steps lies beyond the 48 the cluster should live, so a cluster that never
    // ends fails the check below instead of hanging the test.
    for (int f = 0; f < 60 && cluster.alive(); ++f) {
        for (eng::GameObject* b : blasts()) {
            // A blast lives for many steps and is listed in each of them, so only its first
            // sighting is measured and counted.
            if (!seen.insert(b).second) continue;
            eng::Vec2 p = b->transform().position();
            EXPECT_LE(std::abs(p.x - at.x), 1.0f);
            EXPECT_LE(std::abs(p.y - at.y), 1.0f);
        }
        frames(1);
    }
    EXPECT_FALSE(cluster.alive()) << "the cluster lasts 0.8 s";
    // Blasts at 0, 0.12, 0.24 and so on up to 0.72 s make seven within 0.8 s. Asking for six
    // allows for one lost to rounding of the steps.
    EXPECT_GE(seen.size(), 6u) << "one blast every 0.12 s from the first frame";
    // A blast lasts about 40 steps, so 60 more outlive even one made in the cluster's last moment.
    frames(60);
    EXPECT_TRUE(blasts().empty()) << "every blast ends with its last frame";
    EXPECT_EQ(explosionSounds(), seen.size()) << "each blast sounds once";
    EXPECT_EQ(log.count("no explosion templates"), 0u);
}

TEST_F(EffectTemplatesTest, ABlastPlaysItsFramesInTwoThirdsOfASecond) {
    eng::ObjRef blast = make("EnemyBlast");
    frames(1);
    auto* r = blast->getComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(r->sprite);
    std::set<std::string> shown;
    // Two thirds of a second is 40 steps, and the loop stops just short of that. The renderer
    // belongs to the blast, so alive() must be asked before each read through r.
    for (int f = 0; f < 38 && blast.alive(); ++f) {
        if (r->sprite) shown.insert(r->sprite->name());
        frames(1);
    }
    // One frame may be missed, as sampling ends before the blast's last steps.
    EXPECT_GE(shown.size(), static_cast<size_t>(content::art::kExplosionFrames) - 1);
    frames(5);
    EXPECT_FALSE(blast.alive());
}

TEST_F(EffectTemplatesTest, DebrisTakesOneOfItsLooksSpinsAndGoes) {
    eng::ObjRef debris = make("EnemyDebris");
    // Gives the debris time to start and take its look before the sprite is read.
    frames(2);
    auto* r = debris->getComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(r->sprite);
    bool known = false;
    // The look is not fixed, so any name from the debris set will do.
    for (int i = 0; i < content::art::kDebrisCount; ++i) known |= r->sprite->name() == content::art::debrisSprite(i);
    EXPECT_TRUE(known) << r->sprite->name();
    float turned = debris->transform().rotation();
    frames(10);
    EXPECT_NE(debris->transform().rotation(), turned) << "it spins at its drawn rate";
    // Makes 82 steps in all, past the 72 that 1.2 s takes.
    frames(70);
    EXPECT_FALSE(debris.alive()) << "gone after 1.2 s";
}

TEST_F(EffectTemplatesTest, TheBossEndFlashesThenTurnsIntoOneLargeBlastWithAShake) {
    eng::ObjRef finale = make("BossFinale");
    // The flash lasts 24 steps: at 20 it must still be there with no blast, and at 30 it must have
    // been replaced.
    frames(20);
    EXPECT_TRUE(finale.alive());
    EXPECT_TRUE(blasts().empty());
    frames(10);
    EXPECT_FALSE(finale.alive()) << "0.4 s of flash";
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_TRUE(ShakeCamera::isshakeCamera);
    EXPECT_FLOAT_EQ(ShakeCamera::shakeDelta, 0.0035f);
    // The new blast gets one more step to start before its sound is counted.
    frames(1);
    EXPECT_EQ(sounds->count(Kind::Start, content::sound::kExplosionLarge), 1u);
}

TEST_F(EffectTemplatesTest, TheBossWarningPopsInSoundsItsSirenAndGoesAfterThreeSeconds) {
    eng::ObjRef warning = make(content::kBossWarningTemplate);
    frames(1);
    // The tolerance leaves room for the growth that the first step may already have added.
    EXPECT_NEAR(warning->transform().localScale().x, 0.2f, 0.05f) << "it starts small";
    EXPECT_EQ(sounds->count(Kind::Start, content::sound::kBossWarning), 1u);
    frames(60);
    EXPECT_FLOAT_EQ(warning->transform().localScale().x, 1.0f);
    // Brings the total to 183 steps, just over the 180 that make three seconds.
    frames(122);
    EXPECT_FALSE(warning.alive());
}

}  // namespace

// The special weapons and bombs as built: every weapon cast from the ship hurts the enemies in
// front of it and leaves nothing behind, the riding ones ride, and every bomb is a damage area.
#include <gtest/gtest.h>

#include <memory>

#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "content/templates/ShipTemplates.h"
#include "content/templates/WeaponTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/player/CharacterSkillProperty.h"
#include "game/player/SkillController.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"
#include "game/state/Tags.h"

namespace {

using game::G_V_C;

class WeaponTemplatesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The library is global, so another suite in the same program may have filled it already;
        // one known sprite stands for the whole set.
        if (!eng::SpriteLibrary::global().contains(content::art::shipSprite(0)))
            content::registerArt(eng::SpriteLibrary::global());
        if (!eng::AudioLibrary::global().contains(content::sound::kLaser))
            content::registerSound(eng::AudioLibrary::global());
    }
    WeaponTemplatesTest() {
        // The game state is static and outlives each test, so it goes back to its defaults here
        // and again in the destructor, whose body runs while the engine is still alive.
        G_V_C::resetToDefaults();
        G_V_C::enemyLevel = 1;
        engine.addModule<eng::Physics>();
        engine.addModule<eng::Tweens>();
        engine.addModule<eng::Audio>(std::make_unique<eng::RecordingAudioBackend>());
        content::registerWeaponTemplates(engine);
        content::registerShipTemplates(engine);
    }
    ~WeaponTemplatesTest() override { G_V_C::resetToDefaults(); }

    eng::GameObject* ship() {
        eng::GameObject* s = engine.createObject("Ship");
        s->setTag(game::tag::Player);
        s->transform().setPosition({0.0f, -3.0f});
        s->addComponent<eng::CircleCollider>()->radius = 0.12f;
        content::addShipSkills(*s);
        G_V_C::gameObjCharacter = s;
        return s;
    }
    // A field of tough enemies in front of the ship, and the hit points they hold together.
    void enemies() {
        // A grid of 5 columns and 7 rows, 35 enemies, with x from -1.8 to 1.8 and y from -2 to 4.
        // The lowest row is one unit above the ship at y = -3.
        for (int ix = -2; ix <= 2; ++ix)
            for (int iy = -2; iy <= 4; ++iy) {
                eng::GameObject* o = engine.createObject("Enemy");
                o->setTag(game::tag::Enemys);
                o->transform().setPosition({0.9f * static_cast<float>(ix), 1.0f * static_cast<float>(iy)});
                o->addComponent<eng::CircleCollider>()->radius = 0.4f;
                auto* u = o->addComponent<game::UnitStateProperty>();
                // High enough to outlast the casts: a death could change the live object count
                // that is compared with the baseline.
                u->hp = 1.0e6f;
                units.push_back(u);
            }
    }
    // Sums the loss over all units. Just below 1.0e6 a float moves in steps of 0.0625, so a single
    // hit under about 0.03 would leave hp unchanged.
    float hpTaken() const {
        float t = 0.0f;
        for (auto* u : units) t += 1.0e6f - u->hp;
        return t;
    }
    void seconds(float s) {
        // Counts 60 frames to the second and drops any fraction: 0.1 gives 6 steps, 3.0 gives 180.
        for (int i = 0, n = static_cast<int>(s * 60.0f); i < n; ++i) engine.step();
    }

    // Declared before the engine, so it is built first and destroyed last, and the engine's whole
    // life falls within it.
    testing_support::LogCapture log;
    eng::Engine engine;
    std::vector<game::UnitStateProperty*> units;
};

TEST_F(WeaponTemplatesTest, TheShipCasterHoldsTheThirteenWeaponsAndTakesThePickupsInterval) {
    eng::GameObject* s = ship();
    auto* c = s->getComponent<game::SkillController>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isGobleRate);
    ASSERT_EQ(c->skillsObj.size(), 13u);
    for (int id = 1; id <= 13; ++id) {
        // Ids count from 1 and slots from 0, so weapon 13 is in slot 12. Names pad to two digits,
        // as in SpecialWeapon_07 and SpecialWeapon_13.
        EXPECT_TRUE(c->skillsObj[static_cast<size_t>(id - 1)].alive()) << "weapon " << id;
        EXPECT_EQ(content::weaponTemplateName(id), eng::str("SpecialWeapon_", id < 10 ? "0" : "", id));
    }
}

TEST_F(WeaponTemplatesTest, EveryWeaponHurtsTheEnemiesBeforeTheShipAndLeavesNothingBehind) {
    eng::GameObject* s = ship();
    enemies();
    seconds(0.1f);
    // Taken once the ship and the enemies exist and have run a few frames, so that anything they
    // create at their start is already counted.
    size_t baseline = engine.liveObjectCount();
    for (int id = 1; id <= 13; ++id) {
        float before = hpTaken();
        G_V_C::equiment2Lv = id;
        G_V_C::mpTotal = 100.0f;
        G_V_C::skillTime = 100.0f;
        G_V_C::skillRate = 30.0f;  // one cast in the window
        // A round lasts 11 s but the interval is 30 s, so without this the wait begun by the
        // previous weapon's cast would hold back the next one.
        s->getComponent<game::SkillController>()->timer = 0.0f;
        G_V_C::isShoot = true;
        seconds(3.0f);
        EXPECT_GT(hpTaken(), before) << "weapon " << id;
        EXPECT_LT(G_V_C::skillTime, 100.0f) << "weapon " << id;
        G_V_C::isShoot = false;
        // With firing off, 8 s let the shots and effects of the cast run out before the objects
        // are counted.
        seconds(8.0f);
        EXPECT_EQ(engine.liveObjectCount(), baseline) << "weapon " << id << " left something behind";
    }
    EXPECT_EQ(log.count("no entry"), 0u);
}

TEST_F(WeaponTemplatesTest, EveryDamageAreaOfTheWeaponsIsAPlayerShotToTheRayCastBeam) {
    for (int id = 1; id <= 13; ++id) {
        eng::GameObject* w = engine.getTemplate(content::weaponTemplateName(id)).get();
        ASSERT_NE(w, nullptr);
        for (auto* a : w->getComponentsInChildren<game::CharacterSkillProperty>(true))
            EXPECT_EQ(a->gameObject().tag(), game::tag::PlaneBullets) << "weapon " << id << ", " << a->gameObject().name();
    }
}

TEST_F(WeaponTemplatesTest, EveryBombIsADamageAreaThatErasesBullets) {
    for (int i = 0; i < 9; ++i) {
        eng::GameObject* o = engine.getTemplate(content::shipBombTemplateName(i)).get();
        ASSERT_NE(o, nullptr);
        auto* a = o->getComponent<game::CharacterSkillProperty>();
        ASSERT_NE(a, nullptr) << "bomb " << i;
        EXPECT_GT(a->attackSpeed, 0.0f);
        EXPECT_EQ(a->targetTag_Two, "EnemyBullets");
        EXPECT_NE(o->getComponent<eng::CircleCollider>(), nullptr);
        EXPECT_EQ(o->tag(), game::tag::PlaneBullets) << "the ray-cast beam passes through it";
    }
    enemies();
    // Set off at the origin, about 4.4 units from the farthest enemies at (-1.8, 4) and (1.8, 4),
    // which it must still hurt within 30 frames.
    engine.instantiate(engine.getTemplate(content::shipBombTemplateName(0)), {0.0f, 0.0f}, 0.0f);
    seconds(0.5f);
    for (auto* u : units) EXPECT_LT(u->hp, 1.0e6f) << "the first bomb covers the screen";
}

}  // namespace

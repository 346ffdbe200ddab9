#pragma once
// A tiny battle for the special weapons, beams and homing shots: an engine (1/64 s a frame
// unless a test asks for 1/60) with physics, tweens and recorded audio; enemies and enemy
// bullets with hit circles; templates whose copies carry a tag so that a test can count them.
// The global state is put back before and after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"

namespace weapons_test {

using Style = game::UnitStateProperty::EnemyStyle;

inline eng::EngineConfig withFrame(double frameTime) {
    eng::EngineConfig c;
    c.frameTime = frameTime;
    c.seed = 11;
    return c;
}

class WeaponTest : public ::testing::Test {
protected:
    explicit WeaponTest(double frameTime = 1.0 / 64.0) : engine(withFrame(frameTime)) {
        reset();
        physics = engine.addModule<eng::Physics>();
        engine.addModule<eng::Tweens>();
        auto backend = std::make_unique<eng::RecordingAudioBackend>();
        sound = backend.get();
        engine.addModule<eng::Audio>(std::move(backend));
    }
    ~WeaponTest() override { reset(); }

    static void reset() {
        game::G_V_C::resetToDefaults();
        game::G_V_C::enemyLevel = 1;  // enemies keep the hit points a test gives them
        game::ShakeCamera::shakeTime = 0.0f;
        game::ShakeCamera::shakeDelta = 0.005f;
        game::ShakeCamera::isshakeCamera = false;
    }

    eng::GameObject* object(std::string name, eng::Vec2 at = {}, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = engine.createObject(std::move(name), parent);
        o->transform().setPosition(at);
        return o;
    }
    eng::GameObject* withCircle(eng::GameObject* o, float radius) {
        o->addComponent<eng::CircleCollider>()->radius = radius;
        return o;
    }
    eng::GameObject* tagged(std::string name, std::string tag, eng::Vec2 at, float radius) {
        eng::GameObject* o = withCircle(object(std::move(name), at), radius);
        o->setTag(std::move(tag));
        return o;
    }
    game::UnitStateProperty* enemy(eng::Vec2 at, float hp, Style style = Style::normal, float radius = 0.3f) {
        eng::GameObject* o = tagged("Enemy", "Enemys", at, radius);
        auto* unit = o->addComponent<game::UnitStateProperty>();
        unit->hp = hp;
        unit->enemyStyle = style;
        unit->deathTime = 100.0f;
        return unit;
    }
    eng::GameObject* enemyBullet(eng::Vec2 at, std::string tag = "EnemyBullets") {
        return tagged("EnemyBullet", std::move(tag), at, 0.1f);
    }
    eng::GameObject* liveShip(eng::Vec2 at = {}) {
        eng::GameObject* s = tagged("Ship", "Player", at, 0.2f);
        game::G_V_C::gameObjCharacter = s;
        return s;
    }
    // A template whose copies carry `tag`.
    eng::ObjRef taggedTemplate(const std::string& tag) {
        engine.registerTemplate(tag, [tag](eng::GameObject& root) { root.setTag(tag); });
        return engine.getTemplate(tag);
    }
    int copies(std::string_view tag) const { return static_cast<int>(engine.findAllWithTag(tag).size()); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    int frame() const { return static_cast<int>(engine.frameCount()); }

    testing_support::LogCapture log;
    eng::Engine engine;
    eng::Physics* physics = nullptr;
    eng::RecordingAudioBackend* sound = nullptr;
};

}  // namespace weapons_test

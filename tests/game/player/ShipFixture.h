#pragma once
// A tiny battle for the ship: an engine at 1/64 s a frame with input, physics, UI, tweens and
// audio; a camera tagged "MainCamera" at the origin; a stand-in director tagged
// "GameController" that records what the ship asks of it; bomb templates that tag their copies;
// and the ship itself, built as its template would be. The global state is put back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/player/CharacterStateProperty.h"
#include "game/player/JoyStick.h"
#include "game/player/PlayerController.h"
#include "game/player/ShipDirector.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"
#include "game/state/Tags.h"

namespace player_test {

// Stands in for the battle director and lists every call the ship makes on it.
struct FakeDirector : eng::ComponentOf<FakeDirector>, game::ShipDirector {
    std::vector<std::string> calls;
    eng::ClipPtr clip = std::make_shared<eng::AudioClip>("no_boom", 1, 8000, std::vector<int16_t>(8000, 0));
    void EndGUIDelay() override { calls.push_back("EndGUIDelay"); }
    void DeadPauseDelay() override { calls.push_back("DeadPauseDelay"); }
    void BoomUIText() override { calls.push_back("BoomUIText"); }
    eng::ClipPtr noBoomClip() const override { return clip; }
};

inline eng::EngineConfig at64() {
    eng::EngineConfig c;
    c.frameTime = 1.0 / 64.0;
    c.seed = 3;
    return c;
}

// Screen pixels of a world point while the camera sits at the origin (192 pixels a unit).
inline eng::Vec2 screenAt(eng::Vec2 world) {
    return {540.0f + world.x * 192.0f, 960.0f - world.y * 192.0f};
}

class ShipTest : public ::testing::Test {
protected:
    ShipTest() : engine(at64()) {
        game::G_V_C::resetToDefaults();
        game::JoyStick::gvc_h = game::JoyStick::gvc_v = 0.0f;
        eng::Screen::reset();
        input = engine.addModule<eng::Input>();
        engine.addModule<eng::Physics>();
        engine.addModule<eng::ui::UI>();
        engine.addModule<eng::Tweens>();
        audio = engine.addModule<eng::Audio>();
        camera = engine.createObject("Camera");
        camera->setTag(game::tag::MainCamera);
        camera->addComponent<eng::Camera>();
        eng::GameObject* d = engine.createObject("Director");
        d->setTag(game::tag::GameController);
        director = d->addComponent<FakeDirector>();
        for (int i = 0; i < game::PlayerController::kBoomCount; ++i) {
            std::string tag = "Boom" + std::to_string(i);
            engine.registerTemplate(tag, [tag](eng::GameObject& root) { root.setTag(tag); });
            booms.push_back(engine.getTemplate(tag));
        }
        engine.registerTemplate("Baohu", [](eng::GameObject& root) { root.setTag("Baohu"); });
        engine.registerTemplate("Blast", [](eng::GameObject& root) { root.setTag("Blast"); });
        engine.registerTemplate("LostCn", [](eng::GameObject& root) { root.setTag("LostCn"); });
        engine.registerTemplate("LostEn", [](eng::GameObject& root) { root.setTag("LostEn"); });
    }
    ~ShipTest() override {
        game::G_V_C::resetToDefaults();
        game::JoyStick::gvc_h = game::JoyStick::gvc_v = 0.0f;
        game::ShakeCamera::shakeTime = 0.0f;
        game::ShakeCamera::isshakeCamera = false;
    }

    // The ship as its template builds it: control and state on the root, with its hit circle.
    eng::GameObject* makeShip(bool vulnerable = true) {
        ship = engine.createObject("Ship");
        ship->setTag(game::tag::Player);
        ship->addComponent<eng::SpriteRenderer>();
        ship->addComponent<eng::CircleCollider>()->radius = 0.2f;
        control = ship->addComponent<game::PlayerController>();
        control->boom = booms;
        control->baohu = engine.getTemplate("Baohu");
        state = ship->addComponent<game::CharacterStateProperty>();
        state->isGobleHp = true;
        state->isGetHurt = vulnerable;
        state->hurtObj = ship;
        state->gaoliangObj = ship;
        state->siwangBaozhaObj = engine.getTemplate("Blast");
        state->ziLostPowerCn = engine.getTemplate("LostCn");
        state->ziLostPowerEn = engine.getTemplate("LostEn");
        game::G_V_C::gameObjCharacter = ship;
        return ship;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    int frame() const { return static_cast<int>(engine.frameCount()); }
    int copies(const std::string& tag) const { return static_cast<int>(engine.findAllWithTag(tag).size()); }
    void pointer(eng::PointerEvent::Type type, eng::Vec2 at) { input->inject({type, at}); }
    void down(eng::Vec2 at) { pointer(eng::PointerEvent::Type::Down, at); }
    void move(eng::Vec2 at) { pointer(eng::PointerEvent::Type::Move, at); }
    void up(eng::Vec2 at) { pointer(eng::PointerEvent::Type::Up, at); }
    // A press in the next frame and its release in the frame after.
    void tap(eng::Vec2 at = {540.0f, 1500.0f}) {
        down(at);
        frames(1);
        up(at);
        frames(1);
    }
    eng::Vec2 shipPos() const { return ship->transform().position(); }

    testing_support::LogCapture log;
    eng::Engine engine;
    eng::Input* input = nullptr;
    eng::Audio* audio = nullptr;
    eng::GameObject* camera = nullptr;
    FakeDirector* director = nullptr;
    std::vector<eng::ObjRef> booms;
    eng::GameObject* ship = nullptr;
    game::PlayerController* control = nullptr;
    game::CharacterStateProperty* state = nullptr;
};

}  // namespace player_test

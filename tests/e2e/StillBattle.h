#pragma once
// A battle as the game starts it, with the ship flown in and kept alive, where a test puts an
// enemy of the templates, held still, to watch one of its parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/enemies/EnemyMoveAI.h"
#include "tests/e2e/BattleDriver.h"

namespace e2e {

class StillBattle : public ::testing::Test {
protected:
    void SetUp() override {
        app::Options o;
        o.dt = 1.0 / 64.0;  // 0.25 s is 16 frames, 2.5 s 160
        o.scene = "Brakmoor";
        std::string error;
        game = startHeadless(o, error);
        ASSERT_TRUE(game) << error;
        engine().step();
        game::G_V_C::CharacterHp = 1000000.0f;  // the ship stands under the fire
        for (int i = 0; i < 64 * 3 && !ship(); ++i) engine().step();
        ASSERT_NE(ship(), nullptr);
    }
    eng::Engine& engine() { return game->engine(); }
    eng::GameObject* ship() { return game::G_V_C::gameObjCharacter.get(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().step();
    }
    // An enemy of the templates where the boss patterns end up, left unmoved by its pattern.
    eng::GameObject* spawn(const std::string& name, eng::Vec2 at = {0.0f, 3.0f}) {
        eng::GameObject* e = engine().instantiate(engine().getTemplate(name), at, 0.0f);
        e->getComponent<game::EnemyMoveAI>()->movingAI = -1;
        engine().step();
        return e;
    }

    LogCapture log;
    std::unique_ptr<app::Game> game;
};

}  // namespace e2e

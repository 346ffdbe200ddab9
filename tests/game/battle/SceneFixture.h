#pragma once
// The battle scene as the game runs it: the runner's engine and modules, the content registered,
// "Brakmoor" loaded. The global state is put back around each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runner.h"
#include "engine/core/Core.h"
#include "game/battle/GameController.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"
#include "game/state/Tags.h"

namespace battle_test {

class BattleSceneTest : public ::testing::Test {
protected:
    BattleSceneTest() {
        game::G_V_C::resetToDefaults();
        app::Options o;
        o.headless = true;
        o.scene = "Brakmoor";
        std::string error;
        game_ = app::Game::create(o, error);
        EXPECT_TRUE(game_) << error;
    }
    ~BattleSceneTest() override {
        game_.reset();
        game::G_V_C::resetToDefaults();
    }

    eng::Engine& engine() { return game_->engine(); }
    void frames(int n) { engine().run(static_cast<uint64_t>(n)); }
    game::GameController& director() {
        return *engine().findWithTag(game::tag::GameController)->getComponent<game::GameController>();
    }
    eng::GameObject* ship() const { return game::G_V_C::gameObjCharacter.get(); }

    testing_support::LogCapture log;
    std::unique_ptr<app::Game> game_;
};

}  // namespace battle_test

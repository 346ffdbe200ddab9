// The ship templates: one per ship id, each a ship that can be hit, bomb and die, with its own
// looks; and the floating stick's layout taking the drag of a touch anywhere on the screen.
#include <gtest/gtest.h>

#include "content/art/Art.h"
#include "content/templates/ShipTemplates.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/player/CharacterStateProperty.h"
#include "game/player/JoyStick.h"
#include "game/player/PlayerController.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"
#include "game/state/Tags.h"

namespace {

namespace art = content::art;
using game::G_V_C;

// Each test gets an engine with the four modules registered ahead of the ship templates. The gun
// and weapon templates are not registered here, so whatever the checks find must come from the
// ship templates alone.
class ShipTemplatesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!eng::SpriteLibrary::global().contains(art::shipSprite(0))) content::registerArt(eng::SpriteLibrary::global());
    }
    ShipTemplatesTest() {
        G_V_C::resetToDefaults();
        engine.addModule<eng::Input>();
        engine.addModule<eng::Physics>();
        engine.addModule<eng::ui::UI>();
        engine.addModule<eng::Tweens>();
        content::registerShipTemplates(engine);
    }
    ~ShipTemplatesTest() override {
        G_V_C::resetToDefaults();
        // The stick's axes are static and are not part of the G_V_C reset, so a drag left over
        // from one test would still push the ship in the next.
        game::JoyStick::gvc_h = game::JoyStick::gvc_v = 0.0f;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // Picks the ship by id in the globals as well as by template, and sets it as the current
    // character at once, so a test can use it before any frame has run.
    eng::GameObject* liveShip(int id) {
        G_V_C::characterId = id;
        eng::GameObject* ship = engine.instantiate(engine.getTemplate(content::shipTemplateName(id)), {0.0f, 0.0f}, 0.0f);
        G_V_C::gameObjCharacter = ship;
        return ship;
    }

    testing_support::LogCapture log;
    eng::Engine engine;
};

TEST_F(ShipTemplatesTest, EveryShipIdButNineteenHasAShipThatHitsCanKill) {
    for (int id = 0; id < art::kShipIdCount; ++id) {
        std::string name = content::shipTemplateName(id);
        // Id 19 has no ship, and asking for its name gives that of ship 0 instead. Otherwise the
        // number in a name is the id plus one, so id 0 is c01 and id 21 is c22.
        if (id == 19) {
            EXPECT_EQ(name, "Character_c01");
            continue;
        }
        ASSERT_TRUE(engine.hasTemplate(name)) << name;
        eng::GameObject* root = engine.getTemplate(name).get();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->tag(), game::tag::Player);
        auto* state = root->getComponent<game::CharacterStateProperty>();
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(state->isGobleHp);
        auto* control = root->getComponent<game::PlayerController>();
        ASSERT_NE(control, nullptr);
        // All nine bomb entries must point at live objects, not just fill their places in the
        // list.
        ASSERT_EQ(control->boom.size(), 9u);
        for (const eng::ObjRef& b : control->boom) EXPECT_TRUE(b.alive()) << name;
        EXPECT_TRUE(control->baohu.alive());
        eng::GameObject* magnet = root->transform().find("Citie");
        ASSERT_NE(magnet, nullptr);
        EXPECT_EQ(magnet->tag(), game::tag::Citie);
    }
    EXPECT_EQ(content::shipTemplateName(0), "Character_c01");
    EXPECT_EQ(content::shipTemplateName(21), "Character_c22");
}

TEST_F(ShipTemplatesTest, AShipShowsItsOwnPictureBombsAndDies) {
    eng::GameObject* ship = liveShip(17);
    // The looks are read after two frames, so that what the ship's components set when they start
    // is included.
    frames(2);
    ASSERT_TRUE(ship->getComponent<eng::SpriteRenderer>()->sprite);
    EXPECT_EQ(ship->getComponent<eng::SpriteRenderer>()->sprite->name(), art::shipSprite(17));
    eng::GameObject* glow = ship->transform().find("Lighter");
    ASSERT_TRUE(glow->getComponent<eng::SpriteRenderer>()->sprite);
    EXPECT_EQ(glow->getComponent<eng::SpriteRenderer>()->sprite->name(), art::shipLightSprite(17));
    EXPECT_EQ(ship->transform().find("BackFire")->transform().childCount(), 1) << "the exhaust";
    EXPECT_TRUE(ship->transform().find("GuangSu")->transform().child(0)->activeSelf()) << "power level 1's trail";
    // The count is taken right before the bomb, so the one extra object checked below is the bomb
    // itself. Boom is called directly and no frame runs in between that could add or remove
    // anything else.
    size_t before = engine.liveObjectCount();
    G_V_C::isBoom = true;
    G_V_C::boomV = 1;
    ship->getComponent<game::PlayerController>()->Boom();
    EXPECT_EQ(G_V_C::boomV, 0);
    EXPECT_EQ(engine.liveObjectCount(), before + 1);
    // The template's ship takes its hit points from the globals, as isGobleHp says, so zeroing the
    // global value kills it within the next frame.
    G_V_C::CharacterHp = 0.0f;
    frames(1);
    EXPECT_FALSE(G_V_C::gameObjCharacter.alive());
    EXPECT_EQ(log.count("unknown sprite"), 0u);
}

// The finger goes down at x = 300 and moves to 600 at the same height. A drag of 300 pixels to the
// right must give the full 1 sideways and 0 upwards at this sensitivity.
TEST_F(ShipTemplatesTest, TheStickTakesTheDragOfATouchAnywhere) {
    G_V_C::caozuoLingmingdu = 3.0f;
    engine.registerScene("StickOnly", [](eng::Engine& e) { content::buildJoyStick(e); });
    engine.loadSceneNow("StickOnly");
    auto* input = engine.module<eng::Input>();
    frames(1);
    input->inject({eng::PointerEvent::Type::Down, {300.0f, 1600.0f}});
    // The press and the move are given to separate frames, so the stick has a starting point
    // before the drag is measured.
    frames(1);
    input->inject({eng::PointerEvent::Type::Move, {600.0f, 1600.0f}});
    frames(1);
    EXPECT_NEAR(game::JoyStick::gvc_h, 1.0f, 1e-4f);
    EXPECT_NEAR(game::JoyStick::gvc_v, 0.0f, 1e-4f);
}

}  // namespace

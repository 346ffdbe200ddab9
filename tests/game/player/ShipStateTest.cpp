// The ship's state: hit points mirrored from the global state, the 3 s blink, the hit flash,
// rams, pick-ups and the death hand-over to the director.
#include "game/battle/ItemGet.h"
#include "tests/game/player/ShipFixture.h"
#include "game/state/Tags.h"

namespace player_test {
namespace {

using game::G_V_C;

// Plays the other side of the ship's encounters: bullet() does what a hit does to the global
// state, and touching() places something for the ship to run into. The ship's own component then
// reacts in the next frame.
class ShipStateTest : public ShipTest {
protected:
    // What an enemy bullet does to a vulnerable ship.
    void bullet() {
        // The flag is both the permission to hurt and the signal that a hit happened. Clearing it
        // starts the blink, and while it is clear further bullets return here without taking a
        // point.
        if (!state->isGetHurt) return;
        G_V_C::CharacterHp -= 1.0f;
        state->isGetHurt = false;
    }
    // The blink shows in the alpha alone: 1 is visible, 0 is hidden.
    float alpha() const { return ship->getComponent<eng::SpriteRenderer>()->color.a; }
    // An object with a hit circle at the ship, so that it touches the ship in the next step.
    eng::GameObject* touching(const std::string& tag, eng::Vec2 at) {
        eng::GameObject* o = engine.createObject(tag);
        o->setTag(tag);
        o->transform().setPosition(at);
        o->addComponent<eng::CircleCollider>()->radius = 0.1f;
        return o;
    }
};

TEST_F(ShipStateTest, AShieldTakesTheFirstBulletAndTheBlinkTheSecond) {
    // Two hit points stand for a shielded ship: the first bullet leaves one, the second kills.
    G_V_C::CharacterHp = 2.0f;
    makeShip();
    frames(2);
    bullet();
    frames(1);
    EXPECT_FLOAT_EQ(state->hp, 1.0f);
    bullet();
    // One frame and these 100 make about 1.6 s, still inside the 3 s blink. The next 100 bring it
    // to 201 frames, past the 192 that 3 s take, so the ship can be hurt again.
    frames(100);
    EXPECT_FLOAT_EQ(state->hp, 1.0f) << "a bullet during the blink does nothing";
    EXPECT_TRUE(director->calls.empty());
    frames(100);
    ASSERT_TRUE(state->isGetHurt);
    bullet();
    frames(1);
    // The order matters as well as the names, since the whole list of calls is compared.
    EXPECT_EQ(director->calls, (std::vector<std::string>{"EndGUIDelay", "DeadPauseDelay"}));
    EXPECT_EQ(copies("Blast"), 1);
    EXPECT_EQ(copies("Player"), 0) << "the ship is gone at the end of the frame of its death";
}

TEST_F(ShipStateTest, WithoutTheShieldOneBulletKillsAndTheDeathRunsOnce) {
    makeShip();
    frames(2);
    // Taken before the fatal frame. The ship still moves up 4/64 in that frame, and the effect is
    // expected at the new place, so the move comes before the death.
    eng::Vec2 at = shipPos();
    bullet();
    engine.step();
    EXPECT_EQ(director->calls.size(), 2u);
    ASSERT_EQ(copies("Blast"), 1);
    EXPECT_EQ(engine.findWithTag("Blast")->transform().position(), at + eng::Vec2(0.0f, 4.0f / 64.0f))
        << "where the ship was after this frame's move";
    // Pushing the hit points lower after the death must not start it again: neither the director
    // calls nor the blast may repeat.
    G_V_C::CharacterHp = -1.0f;
    frames(3);
    EXPECT_EQ(director->calls.size(), 2u);
    EXPECT_EQ(copies("Blast"), 1);
}

TEST_F(ShipStateTest, ASecondDeathEffectComesOnlyWhenTheTemplateAsksForIt) {
    makeShip();
    state->isDeadTwice = true;
    state->siwangObj = engine.getTemplate("Baohu");
    G_V_C::CharacterHp = 0.0f;
    frames(1);
    EXPECT_EQ(copies("Baohu"), 1);
}

TEST_F(ShipStateTest, TheBlinkShowsEvenTenthsHidesOddOnesAndEndsOpaqueAfterThreeSeconds) {
    // The ship starts out invulnerable here, so the blink runs from the first frame.
    makeShip(false);
    // The elapsed tenths decide the picture: 0.094 s is tenth 0 and visible, 0.109 s is tenth 1
    // and hidden, 0.203 s is tenth 2 and visible again.
    frames(6);  // 0.094 s
    EXPECT_EQ(alpha(), 1.0f);
    frames(1);  // 0.109 s
    EXPECT_EQ(alpha(), 0.0f);
    frames(6);  // 0.203 s
    EXPECT_EQ(alpha(), 1.0f);
    frames(178);  // 2.984 s
    EXPECT_FALSE(state->isGetHurt);
    state->isGetHurt = false;  // cleared again: does not restart the 3 s
    frames(1);  // 3 s
    EXPECT_TRUE(state->isGetHurt);
    EXPECT_EQ(ship->getComponent<eng::SpriteRenderer>()->color, eng::Color::white());
    // The timer goes back to zero so that the next blink gets its full 3 s.
    EXPECT_EQ(state->timer, 0.0f);
}

// One ram: the power level, vulnerability and language before it, and the level and text expected
// after it. Languages 1 and 2 give LostCn, 0 and 3 give LostEn.
struct RamCase {
    int level;
    bool vulnerable;
    int language;
    int levelAfter;
    const char* text;  // the power-loss text created, or null
};

class Ram : public ShipStateTest, public ::testing::WithParamInterface<RamCase> {};

TEST_P(Ram, RammingCostsAPowerLevelOnlyWhileVulnerableAndAboveLevelOne) {
    const RamCase& c = GetParam();
    G_V_C::equiment1Lv = c.level;
    G_V_C::languageNum = c.language;
    makeShip(c.vulnerable);
    frames(2);
    touching("Enemys", shipPos());
    frames(1);
    EXPECT_EQ(G_V_C::equiment1Lv, c.levelAfter);
    // The flash and the camera shake are expected in every case, including those where the ram
    // costs nothing.
    EXPECT_TRUE(state->isGaoliang);
    EXPECT_TRUE(ship->getComponent<eng::SpriteRenderer>()->flat());
    EXPECT_TRUE(game::ShakeCamera::isshakeCamera);
    EXPECT_FLOAT_EQ(game::ShakeCamera::shakeTime, 0.8f);
    for (const char* t : {"LostCn", "LostEn"}) EXPECT_EQ(copies(t), c.text && std::string(c.text) == t ? 1 : 0) << t;
    // A ram that costs a level starts the blink, so the flag is clear afterwards. At level 1
    // nothing is paid and a vulnerable ship stays vulnerable; a ship already blinking goes on
    // blinking.
    EXPECT_EQ(state->isGetHurt, c.vulnerable && c.level == 1);
    EXPECT_FLOAT_EQ(state->hp, 1.0f) << "a ram never costs hit points";
    frames(3);  // 0.0625 s: the 0.05 s flash is over
    EXPECT_FALSE(ship->getComponent<eng::SpriteRenderer>()->flat());
    EXPECT_FALSE(state->isGaoliang);
}

INSTANTIATE_TEST_SUITE_P(Cases, Ram,
                         ::testing::Values(RamCase{3, true, 0, 2, "LostEn"}, RamCase{3, true, 1, 2, "LostCn"},
                                           RamCase{2, true, 2, 1, "LostCn"}, RamCase{5, true, 3, 4, "LostEn"},
                                           RamCase{1, true, 0, 1, nullptr}, RamCase{3, false, 0, 3, nullptr}));

TEST_F(ShipStateTest, ASecondRamDuringTheBlinkCostsNothing) {
    G_V_C::equiment1Lv = 4;
    makeShip();
    frames(2);
    eng::GameObject* enemy = touching("Enemys", shipPos());
    frames(1);
    // The enemy is moved away and brought back so that a second contact begins. Seven frames, or
    // 0.11 s, pass from the first ram: far less than the blink, but longer than the 0.05 s flash,
    // so a flash seen at the end belongs to the second ram.
    enemy->transform().setPosition({3.0f, 3.0f});
    frames(5);
    enemy->transform().setPosition(shipPos());
    frames(1);
    EXPECT_EQ(G_V_C::equiment1Lv, 3);
    EXPECT_TRUE(state->isGaoliang) << "the second ram still flashes";
}

TEST_F(ShipStateTest, TheShipCollectsEveryPickUpItTouches) {
    makeShip();
    frames(2);
    for (game::ItemStyle kind : {game::ItemStyle::gasAdd, game::ItemStyle::gasAdd5}) {
        eng::GameObject* item = touching("Items", shipPos());
        item->addComponent<game::ItemGet>()->itemStyle = kind;
    }
    frames(1);
    // Both items are touched in the same step and both must count: together the two kinds add 6.
    EXPECT_EQ(G_V_C::gemOneceV, 6);
    EXPECT_EQ(copies("Items"), 0);
    EXPECT_EQ(log.count("add ge items sound here"), 2u);
}

TEST_F(ShipStateTest, AnItemWithoutItsComponentIsIgnored) {
    makeShip();
    frames(2);
    touching("Items", shipPos());
    frames(2);
    // The object carries the item tag but no ItemGet, so the ship has nothing to collect and
    // leaves it in the scene.
    EXPECT_EQ(copies("Items"), 1);
    EXPECT_EQ(log.count("add ge items sound here"), 0u);
}

// Contacts reach only the collider's own object: the magnet circle is a child of its own.
TEST_F(ShipStateTest, TheMagnetCircleNeitherCollectsNorRams) {
    G_V_C::equiment1Lv = 3;
    makeShip();
    eng::GameObject* magnet = engine.createObject("Citie", ship);
    magnet->setTag(game::tag::Citie);
    // A radius of 2 covers the item and the enemy, each placed 1 unit from the ship. If the
    // child's contacts were passed up to the ship, both would take effect.
    magnet->addComponent<eng::CircleCollider>()->radius = 2.0f;
    frames(2);
    eng::GameObject* item = touching("Items", shipPos() + eng::Vec2(1.0f, 0.0f));
    item->addComponent<game::ItemGet>()->itemStyle = game::ItemStyle::gasAdd;
    touching("Enemys", shipPos() + eng::Vec2(-1.0f, 0.0f));
    frames(2);
    EXPECT_EQ(G_V_C::gemOneceV, 0);
    EXPECT_EQ(G_V_C::equiment1Lv, 3);
    EXPECT_FALSE(state->isGaoliang);
}

}  // namespace
}  // namespace player_test

// Pick-ups: the effect of every kind, paying once, the staged MP raise, and the magnet pull.
#include <cmath>
#include <limits>
#include <set>

#include "game/battle/GotoCharacter.h"
#include "tests/game/battle/BattleFixture.h"
#include "game/state/Tags.h"

namespace battle_test {
namespace {

using game::G_V_C;
using game::ItemStyle;

// Applies pick-ups by calling Gongneng directly, with no collision involved, and reads the outcome
// from the shared G_V_C state, the recorded sound commands, the log and the objects left in the
// scene. A pick-up normally needs one frame after its creation to start, and another after its
// effect before its removal shows, so the frame calls between the steps matter. The magnet tests
// build on the same setup but move a bare object with GotoCharacter, handing it the trigger
// contacts by hand.
class PickupTest : public BattleTest {
protected:
    void SetUp() override {
        makeDirector();
        frames(1);
    }
    // A pick-up that has started (it found the director).
    game::ItemGet* started(ItemStyle style) {
        game::ItemGet* item = pickup(style);
        frames(1);
        return item;
    }
};

struct Effect {
    const char* name;
    ItemStyle style;
    int levelBefore;
    float hpBefore;
    int levelAfter;
    float hpAfter;
    int gems;  // added to the bank, the battle's gems and the MP
    int bombs;
    int captions;
    const char* sound;
};

class PickupEffectTest : public PickupTest, public ::testing::WithParamInterface<Effect> {};

TEST_P(PickupEffectTest, EachKindAppliesItsEffectPlaysItsSoundAndGoes) {
    const Effect& e = GetParam();
    G_V_C::equiment1Lv = e.levelBefore;
    G_V_C::CharacterHp = e.hpBefore;
    G_V_C::gasV = 100;
    G_V_C::gemOneceV = 10;
    G_V_C::skillTime = 3.0f;
    // The bomb count is read, not set, so the later check holds whatever number the fixture starts
    // with.
    int bombsBefore = G_V_C::boomV;
    game::ItemGet* item = started(e.style);
    item->Gongneng();
    EXPECT_TRUE(engine.findByName("Pickup")) << "removed at the end of the frame, not at once";
    frames(1);
    EXPECT_EQ(engine.findByName("Pickup"), nullptr);
    // Level and HP are compared with absolute values from the row, while gems and bombs are
    // compared as increases. Gem20, for example, must leave 120 in gasV, 30 in gemOneceV and 23 in
    // skillTime.
    EXPECT_EQ(G_V_C::equiment1Lv, e.levelAfter);
    EXPECT_EQ(G_V_C::CharacterHp, e.hpAfter);
    EXPECT_EQ(G_V_C::gasV, 100 + e.gems);
    EXPECT_EQ(G_V_C::gemOneceV, 10 + e.gems);
    EXPECT_EQ(G_V_C::skillTime, 3.0f + static_cast<float>(e.gems));
    EXPECT_EQ(G_V_C::boomV, bombsBefore + e.bombs);
    EXPECT_EQ(live("Caption"), e.captions);
    EXPECT_EQ(played(e.sound), 1);
    // Takes the expected sound's Finish commands off the total; what is left must be its Start
    // alone. One Start and one Finish give 2 - 1 = 1, and a command for another sound would break
    // the equality.
    EXPECT_EQ(sounds->count(eng::AudioCommand::Kind::Start, e.sound), sounds->commands.size() -
                  sounds->count(eng::AudioCommand::Kind::Finish, e.sound))
        << "no other sound";
    if (e.gems > 0) {
        EXPECT_EQ(director->hud.gemSingleText->text, "+" + std::to_string(e.gems));
    }
}

// A power-up raises the level by one and shows a caption from 1 up to 4. At level 5 it lifts HP
// from 1 to 2 instead, and no further. At level 0 it changes nothing, yet still plays its sound
// and is used up.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PickupEffectTest,
    ::testing::Values(Effect{"PowerAtLevel1", ItemStyle::powerAdd, 1, 1, 2, 1, 0, 0, 1, "power"},
                      Effect{"PowerAtLevel4", ItemStyle::powerAdd, 4, 1, 5, 1, 0, 0, 1, "power"},
                      Effect{"PowerAtFullGivesTheShield", ItemStyle::powerAdd, 5, 1, 5, 2, 0, 0, 0, "power"},
                      Effect{"PowerAtFullWithShield", ItemStyle::powerAdd, 5, 2, 5, 2, 0, 0, 0, "power"},
                      Effect{"PowerAtLevel0", ItemStyle::powerAdd, 0, 1, 0, 1, 0, 0, 0, "power"},
                      Effect{"Gem1", ItemStyle::gasAdd, 1, 1, 1, 1, 1, 0, 0, "gas1"},
                      Effect{"Gem5", ItemStyle::gasAdd5, 1, 1, 1, 1, 5, 0, 0, "gas5"},
                      Effect{"Gem20", ItemStyle::gasAdd20, 1, 1, 1, 1, 20, 0, 0, "gas20"},
                      Effect{"Bomb", ItemStyle::boomAdd, 1, 1, 1, 1, 0, 1, 0, "bomb"}),
    [](const ::testing::TestParamInfo<Effect>& info) { return std::string(info.param.name); });

struct WeaponCase {
    ItemStyle style;
    int id;
    float intervalAtLevel1;  // base / 1.05
};

class WeaponPickupTest : public PickupTest, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(WeaponPickupTest, AWeaponPickupSetsItsWeaponItsIntervalAndTenMp) {
    const WeaponCase& c = GetParam();
    // Speed level 1 and boost 1.0 give the divisor 1.0 + 0.05 x 1 = 1.05 on which the table's
    // intervals rest.
    G_V_C::equiment3Lv = 1;
    G_V_C::skillSpeed = 1.0f;
    G_V_C::skillTime = 4.0f;
    // Weapon 3 is held beforehand, so every row but item3 has to change the weapon.
    G_V_C::equiment2Lv = 3;
    started(c.style)->Gongneng();
    EXPECT_EQ(G_V_C::equiment2Lv, c.id);
    // The table's intervals are rounded to three decimals, hence a tolerance of half the last
    // digit.
    EXPECT_NEAR(G_V_C::skillRate, c.intervalAtLevel1, 0.0005f);
    EXPECT_EQ(G_V_C::skillTime, 14.0f);
    EXPECT_EQ(played("weapon"), 1);
    frames(1);
    EXPECT_EQ(engine.findByName("Pickup"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, WeaponPickupTest,
    ::testing::Values(WeaponCase{ItemStyle::item1, 1, 4.762f}, WeaponCase{ItemStyle::item2, 2, 4.762f},
                      WeaponCase{ItemStyle::item3, 3, 6.190f}, WeaponCase{ItemStyle::item4, 4, 3.333f},
                      WeaponCase{ItemStyle::item5, 5, 2.857f}, WeaponCase{ItemStyle::item6, 6, 4.286f},
                      WeaponCase{ItemStyle::item7, 7, 8.095f}, WeaponCase{ItemStyle::item8, 8, 1.905f},
                      WeaponCase{ItemStyle::item9, 9, 3.810f}, WeaponCase{ItemStyle::item10, 10, 1.143f},
                      WeaponCase{ItemStyle::item11, 11, 4.762f}, WeaponCase{ItemStyle::item12, 12, 4.762f},
                      WeaponCase{ItemStyle::itemNs13, 13, 1.905f}));

// Level and boost add up in one divisor: 1.2 + 0.05 x 9 = 1.65, so weapon 3's base of 6.5 s
// becomes about 3.94 s.
TEST_F(PickupTest, TheWeaponIntervalShrinksWithTheShipsSpeedLevelAndTheSpeedBoost) {
    G_V_C::equiment3Lv = 9;
    G_V_C::skillSpeed = 1.2f;
    started(ItemStyle::item3)->Gongneng();
    EXPECT_FLOAT_EQ(G_V_C::skillRate, 6.5f / (1.2f + 0.05f * 9.0f));
}

TEST_F(PickupTest, PickingUpTheWeaponHeldSetsItAgainAndAddsMp) {
    started(ItemStyle::item8)->Gongneng();
    // An interval no weapon has, so the check fails if the second pick-up skips its work because
    // the weapon is already held.
    G_V_C::skillRate = 99.0f;
    started(ItemStyle::item8)->Gongneng();
    EXPECT_EQ(G_V_C::equiment2Lv, 8);
    EXPECT_NEAR(G_V_C::skillRate, 1.905f, 0.0005f);
    EXPECT_EQ(G_V_C::skillTime, 20.0f);
}

TEST_F(PickupTest, TheRandomWeaponIsOneOfTheFirstTwelveWithItsOwnInterval) {
    // Indexed by weapon number; entry 0 is only a filler. These intervals are compared as they
    // stand, with no division by the ship's speed: weapon 1 gives 4 here, against 5 / 1.05 from
    // its own pick-up.
    const float rates[] = {0, 4, 4, 6, 3, 1, 4, 7, 2, 3.5f, 0.7f, 5, 5};
    std::set<int> drawn;
    // With even draws, the chance that 300 of them miss one of the twelve weapons is below one in
    // a billion, so the count of 12 at the end is dependable. No frame runs inside the loop.
    for (int i = 0; i < 300; ++i) {
        G_V_C::skillTime = 0.0f;
        game::ItemGet* item = pickup(ItemStyle::randomItem);
        item->Gongneng();
        int c = G_V_C::equiment2Lv;
        ASSERT_GE(c, 1);
        ASSERT_LE(c, 12) << "weapon 13 is never drawn";
        EXPECT_EQ(G_V_C::skillRate, rates[c]);
        EXPECT_EQ(G_V_C::skillTime, 10.0f);
        drawn.insert(c);
    }
    EXPECT_EQ(drawn.size(), 12u);
}

TEST_F(PickupTest, APickupPaysOnceWhenTwoContactsReachItBeforeItsRemoval) {
    G_V_C::gasV = 0;
    game::ItemGet* item = started(ItemStyle::gasAdd5);
    item->Gongneng();
    // The object still exists until the frame ends, so the pick-up itself has to refuse the second
    // call; otherwise the bank would hold 10.
    item->Gongneng();
    frames(1);
    EXPECT_EQ(G_V_C::gasV, 5);
    EXPECT_EQ(G_V_C::gemOneceV, 5);
    EXPECT_EQ(played("gas5"), 1);
}

TEST_F(PickupTest, AGemOnAFullBankStopsAtTheLargestInt) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // One below the limit, so adding 20 would overflow a signed int; the bank must stop at the
    // limit. The battle's gems start at the limit and must stay there.
    G_V_C::gasV = kMax - 1;
    G_V_C::gemOneceV = kMax;
    started(ItemStyle::gasAdd20)->Gongneng();
    EXPECT_EQ(G_V_C::gasV, kMax);
    EXPECT_EQ(G_V_C::gemOneceV, kMax);
}

TEST_F(PickupTest, AnUnknownKindDoesNothingAndStays) {
    for (int kind : {19, -1}) {
        game::ItemGet* item = started(static_cast<ItemStyle>(kind));
        G_V_C::gasV = 7;
        item->Gongneng();
        frames(1);
        EXPECT_EQ(G_V_C::gasV, 7);
        EXPECT_NE(engine.findByName("Pickup"), nullptr);
        EXPECT_TRUE(sounds->commands.empty());
        // An unknown kind does not remove itself. Left alive, it would satisfy the lookup by name
        // in the next round.
        eng::destroy(&item->gameObject());
        frames(1);
    }
    EXPECT_EQ(log.count("unknown pick-up kind"), 2u);
}

TEST_F(PickupTest, WithTheSoundOffPickupsAreSilent) {
    G_V_C::isSound = false;
    started(ItemStyle::gasAdd)->Gongneng();
    started(ItemStyle::powerAdd)->Gongneng();
    started(ItemStyle::boomAdd)->Gongneng();
    started(ItemStyle::item1)->Gongneng();
    frames(1);
    EXPECT_TRUE(sounds->commands.empty());
    EXPECT_EQ(G_V_C::gasV, 1);
}

TEST_F(PickupTest, ThePowerUpCaptionIsChosenByLanguageWhenThePickupStarts) {
    engine.registerTemplate("CaptionCn", [](eng::GameObject& r) { r.setTag("CaptionCn"); });
    engine.registerTemplate("CaptionEn", [](eng::GameObject& r) { r.setTag("CaptionEn"); });
    const std::pair<int, const char*> cases[] = {{0, "CaptionEn"}, {1, "CaptionCn"}, {2, "CaptionCn"},
                                                 {3, "CaptionEn"}, {4, "CaptionEn"}};
    for (auto [language, tag] : cases) {
        G_V_C::languageNum = language;
        // Back to level 1 each round, since a power-up at full level shows no caption.
        G_V_C::equiment1Lv = 1;
        game::ItemGet* item = pickup(ItemStyle::powerAdd, {0.5f, 1.5f});
        // The templates must be in place before the next frame, when the pick-up starts and
        // chooses between them.
        item->ziPowerUpCn = engine.getTemplate("CaptionCn");
        item->ziPowerUpEn = engine.getTemplate("CaptionEn");
        frames(1);
        item->Gongneng();
        std::vector<eng::GameObject*> shown = engine.findAllWithTag(tag);
        ASSERT_EQ(shown.size(), 1u) << language;
        EXPECT_EQ(shown[0]->transform().position(), (eng::Vec2{0.5f, 1.5f}));
        // Languages 1 and 2 share a tag, as do 0, 3 and 4, so a caption left over would make the
        // next count 2.
        eng::destroy(shown[0]);
        frames(1);
    }
}

TEST_F(PickupTest, ABombPickupWithoutADirectorStillAddsTheBomb) {
    eng::destroy(&director->gameObject());
    frames(1);
    G_V_C::boomV = 0;
    started(ItemStyle::boomAdd)->Gongneng();
    started(ItemStyle::gasAdd20)->Gongneng();
    EXPECT_EQ(G_V_C::boomV, 1);
    EXPECT_EQ(G_V_C::gemOneceV, 20);
    EXPECT_EQ(log.count("不能找到GameController物体"), 1u);
}

TEST_F(PickupTest, TheMpMaximumRisesOneStageACall) {
    struct Step {
        int n;
        int stageAfter;
        float totalAfter;
    };
    G_V_C::mpTotal = 20.0f;
    G_V_C::mpTotalUp = 0;
    game::ItemGet* item = pickup(ItemStyle::gasAdd);
    // Each call climbs one stage at most, however large the number: 100000 at stage 0 only reaches
    // stage 1, and the following 100 reaches stage 2. The second 100 is too few for stage 3. The
    // raises are 2, 4, 6, 8, 10, 20, 30 and 40, taking the maximum from 20 to 140, where it stays.
    const Step steps[] = {{49, 0, 20},    {100000, 1, 22}, {100, 2, 26},   {100, 2, 26},    {200, 3, 32},
                          {500, 4, 40},   {1000, 5, 50},   {1999, 5, 50},  {2000, 6, 70},   {5000, 7, 100},
                          {10000, 8, 140}, {100000, 8, 140}};
    for (const Step& s : steps) {
        item->MpTotalUp(s.n);
        EXPECT_EQ(G_V_C::mpTotalUp, s.stageAfter) << s.n;
        EXPECT_EQ(G_V_C::mpTotal, s.totalAfter) << s.n;
    }
    EXPECT_EQ(log.count("当前MP最大值提升40"), 1u);
}

// ---------------------------------------------------------------- the magnet pull

class MagnetTest : public PickupTest {
protected:
    // Ship and gem stand 3 across and 4 up from each other, so the pull starts from a distance of
    // exactly 5.
    void SetUp() override {
        PickupTest::SetUp();
        ship()->transform().setPosition({0.0f, -4.0f});
        gem = engine.createObject("gem");
        gem->transform().setPosition({3.0f, 0.0f});
        pull = gem->addComponent<game::GotoCharacter>();
        magnet = engine.createObject("magnet");
        magnet->setTag(game::tag::Citie);
        frames(1);
    }
    float distance() const { return eng::Vec2::distance(gem->transform().position(), ship()->transform().position()); }

    eng::GameObject* gem = nullptr;
    eng::GameObject* magnet = nullptr;
    game::GotoCharacter* pull = nullptr;
};

TEST_F(MagnetTest, APickupStandsStillUntilItTouchesTheMagnetField) {
    eng::GameObject* other = engine.createObject("bullet");
    other->setTag(game::tag::EnemyBullets);
    pull->onTriggerEnter(*other);
    frames(10);
    EXPECT_FALSE(pull->isGoto);
    EXPECT_EQ(gem->transform().position(), (eng::Vec2{3.0f, 0.0f}));
}

TEST_F(MagnetTest, TouchingTheFieldPullsThePickupStraightAtTheShipAtItsSpeed) {
    pull->onTriggerEnter(*magnet);
    EXPECT_TRUE(pull->isGoto);
    EXPECT_EQ(log.count("接触到磁铁范围"), 1u);
    float before = distance();  // 5
    // 32 frames make half a second, so at 5 units a second the gem covers 2.5 of the 5 units.
    frames(32);
    EXPECT_NEAR(distance(), before - 5.0f * 0.5f, 1e-4f);
    eng::Vec2 p = gem->transform().position();
    // Both sides are the share of the way still left, along x and along y. Halfway, at (1.5, -2),
    // each is 0.5; they differ as soon as the gem leaves the line.
    EXPECT_NEAR(p.x / 3.0f, (p.y + 4.0f) / 4.0f, 1e-5f) << "on the straight line";
}

TEST_F(MagnetTest, ThePullLandsOnTheShipAndFollowsItWhenItMoves) {
    pull->onTriggerEnter(*magnet);
    // Time for 7.5 units over a distance of 5: the exact match afterwards shows that the gem stops
    // on the ship and does not overshoot.
    seconds(1.5);
    EXPECT_EQ(gem->transform().position(), ship()->transform().position());
    ship()->transform().setPosition({-1.0f, -4.0f});
    // Leaving the field does not end the pull: the gem still follows the ship to its new place,
    // one unit away.
    pull->onTriggerExit(*magnet);
    frames(20);
    EXPECT_EQ(gem->transform().position(), (eng::Vec2{-1.0f, -4.0f}));
}

TEST_F(MagnetTest, WithoutALiveShipAPulledPickupStandsStill) {
    pull->onTriggerEnter(*magnet);
    frames(5);
    eng::destroy(ship());
    frames(1);  // the ship is there to the end of this frame
    eng::Vec2 at = gem->transform().position();
    frames(10);
    EXPECT_EQ(gem->transform().position(), at);
    // The pull stays switched on without a ship; only the movement stops.
    EXPECT_TRUE(pull->isGoto);
}

TEST_F(MagnetTest, ThePullStandsStillWhilePaused) {
    pull->onTriggerEnter(*magnet);
    // Time stops before the first frame after the contact, so the gem must not have moved at all.
    engine.setTimeScale(0.0f);
    frames(10);
    EXPECT_EQ(gem->transform().position(), (eng::Vec2{3.0f, 0.0f}));
}

}  // namespace
}  // namespace battle_test

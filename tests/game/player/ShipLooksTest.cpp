// The ship's looks, chosen by the ship id and the power level: picture, engine glow, trail,
// exhaust, magnet circle and drawing order.
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "game/player/BackFire.h"
#include "game/player/Characters.h"
#include "game/player/CitieChange.h"
#include "game/player/GuangSu.h"
#include "game/player/Lighter.h"
#include "game/player/TrailCengji.h"
#include "tests/game/player/ShipFixture.h"

namespace player_test {
namespace {

using game::G_V_C;

// Registers its small pictures by name up front, so a sprite looked up by name in a test can
// resolve. Each test then adds the one component it is about to an object from looks() and steps
// frames.
class ShipLooksTest : public ShipTest {
protected:
    ShipLooksTest() {
        for (const char* n : {"look_ship_a", "look_ship_b", "look_glow"})
            eng::SpriteLibrary::global().add(n, 4, 4, [] { return eng::Image(4, 4); });
    }
    // The renderer is in place before the test adds its component, which gives that component a
    // picture and a colour to change.
    eng::GameObject* looks(const char* name) {
        eng::GameObject* o = engine.createObject(name);
        o->addComponent<eng::SpriteRenderer>();
        return o;
    }
};

TEST_F(ShipLooksTest, ThePictureIsTheShipsOwnAndAnIdOutsideTheListShowsNothing) {
    // The list below has two entries and is counted from zero, so id 1 picks the second,
    // look_ship_b, and id 5 lies past the end.
    for (int id : {1, 5}) {
        G_V_C::characterId = id;
        eng::GameObject* o = looks("Ship");
        o->addComponent<game::Characters>()->spriteCharacters = {"look_ship_a", "look_ship_b"};
        frames(1);
        eng::SpritePtr s = o->getComponent<eng::SpriteRenderer>()->sprite;
        if (id == 1) {
            ASSERT_TRUE(s);
            EXPECT_EQ(s->name(), "look_ship_b");
        } else {
            EXPECT_FALSE(s);
        }
    }
    // The object made for id 1 still exists while id 5 is running, yet the message appears once.
    EXPECT_EQ(log.count("Characters: no entry for 5"), 1u);
}

struct GlowCase {
    int id;
    eng::Color first;  // the template's first colour is (0.1, 0.2, 0.3, 0.4)
};

class Glow : public ShipLooksTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(Glow, TheFirstColourIsTintedByShipIdAndTheGlowFlickersTenTimesASecond) {
    G_V_C::characterId = GetParam().id;
    eng::GameObject* o = looks("Glow");
    auto* l = o->addComponent<game::Lighter>();
    l->iR = 0.1f, l->iG = 0.2f, l->iB = 0.3f, l->iA = 0.4f;
    l->eR = 1.0f, l->eG = 0.0f, l->eB = 0.0f, l->eA = 1.0f;
    // Ten changes a second means one every 0.1 s, and a frame lasts 1/64 s. Six frames are still
    // short of that and the seventh is past it.
    frames(6);  // 0.094 s: the first colour
    EXPECT_EQ(o->getComponent<eng::SpriteRenderer>()->color, GetParam().first);
    frames(1);  // 0.109 s: the second
    // The second colour is the same for every ship id, so the tint must touch the first colour
    // only.
    EXPECT_EQ(o->getComponent<eng::SpriteRenderer>()->color, (eng::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(Ships, Glow,
                         ::testing::Values(GlowCase{0, {0.1f, 0.2f, 0.7f, 0.4f}}, GlowCase{10, {0.5f, 0.9f, 0.3f, 0.4f}},
                                           GlowCase{14, {0.9f, 0.7f, 0.3f, 0.4f}},
                                           GlowCase{16, {0.1f, 0.2f, 0.3f, 0.4f}},
                                           GlowCase{21, {0.1f, 0.2f, 0.3f, 0.4f}}));

TEST_F(ShipLooksTest, AGlowWithoutARateKeepsItsFirstColourAndSaysSoOnce) {
    G_V_C::characterId = 16;
    eng::GameObject* o = looks("Glow");
    auto* l = o->addComponent<game::Lighter>();
    // With a rate of zero there is no usable interval between changes. The 20 frames below last
    // 0.31 s, enough for three changes at the normal rate, so a flicker would show.
    l->fcp = 0;
    l->iR = 0.1f, l->iG = 0.2f, l->iB = 0.3f, l->iA = 0.4f;
    for (int f = 0; f < 20; ++f) {
        frames(1);
        ASSERT_EQ(o->getComponent<eng::SpriteRenderer>()->color, (eng::Color{0.1f, 0.2f, 0.3f, 0.4f})) << f;
    }
    EXPECT_EQ(log.count("Lighter on 'Glow': fcp is 0"), 1u);
}

TEST_F(ShipLooksTest, TheTrailOfTheStartingPowerLevelIsShown) {
    G_V_C::equiment1Lv = 5;
    eng::GameObject* o = engine.createObject("Trails");
    auto* g = o->addComponent<game::GuangSu>();
    std::vector<eng::GameObject*> trails;
    for (int i = 0; i < 5; ++i) {
        trails.push_back(engine.createObject("Trail", o));
        // All trails start switched off, so the one found active later was switched on by the
        // component.
        trails.back()->setActive(false);
        g->tuoWei.push_back(trails.back());
    }
    frames(1);
    // Levels count from 1 and the list from 0, so level 5 shows entry 4.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(trails[static_cast<size_t>(i)]->activeSelf(), i == 4) << i;
    EXPECT_EQ(g->indexTuo, 4);
}

TEST_F(ShipLooksTest, TheExhaustOfTheShipHangsUnderItsObject) {
    G_V_C::characterId = 1;
    eng::GameObject* o = engine.createObject("Back");
    o->transform().setPosition({1.0f, 2.0f});
    // The parent is scaled to one half to show that the exhaust's local scale stays at 1, leaving
    // its size to follow the parent's.
    o->transform().setLocalScale(0.5f);
    auto* b = o->addComponent<game::BackFire>();
    b->bF = {booms[0], booms[1]};
    frames(1);
    ASSERT_EQ(o->transform().childCount(), 1);
    eng::GameObject* fire = o->transform().child(0);
    // Ship id 1 selects the second entry of bF.
    EXPECT_EQ(fire->tag(), "Boom1");
    EXPECT_EQ(fire->transform().localScale(), eng::Vec2(1.0f, 1.0f));
    EXPECT_EQ(fire->transform().position(), eng::Vec2(1.0f, 2.0f));
}

TEST_F(ShipLooksTest, TheMagnetCircleGrowsAndBrightensWithTheMagnetBoost) {
    eng::GameObject* o = looks("Citie");
    auto* circle = o->addComponent<eng::CircleCollider>();
    auto* c = o->addComponent<game::CitieChange>();
    c->cMix = 1.0f, c->cMax = 3.0f, c->aMix = 0.1f, c->aMax = 0.5f;
    frames(1);
    EXPECT_EQ(circle->radius, 1.0f);
    EXPECT_EQ(o->getComponent<eng::SpriteRenderer>()->color.a, 0.1f);
    G_V_C::isCitie = true;
    // A single frame takes the radius from 1 to 3 and the alpha from 0.1 to 0.5, so the change is
    // a jump and not a gradual growth.
    frames(1);
    EXPECT_EQ(circle->radius, 3.0f);
    EXPECT_EQ(o->getComponent<eng::SpriteRenderer>()->color.a, 0.5f);
}

TEST_F(ShipLooksTest, TheDrawingOrderGoesToEveryActiveRendererOrToACanvasOfItsOwn) {
    eng::GameObject* world = looks("Effects");
    eng::GameObject* child = looks("Spark");
    // The child is attached before the first frame, so it is already under the object when the
    // order is handed out.
    child->transform().setParent(world);
    auto* t = world->addComponent<game::TrailCengji>();
    t->isUI = false;
    t->order = 7;
    eng::GameObject* ui = engine.createObject("UiTrail");
    // isUI is left at its default here, which is the canvas branch; the object above had to turn
    // it off.
    ui->addComponent<game::TrailCengji>()->order = 9;
    frames(1);
    EXPECT_EQ(world->getComponent<eng::SpriteRenderer>()->sortingOrder, 7);
    EXPECT_EQ(child->getComponent<eng::SpriteRenderer>()->sortingOrder, 7);
    // The object was created without a canvas, so the one found here was added by the component.
    auto* canvas = ui->getComponent<eng::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 9);
}

}  // namespace
}  // namespace player_test

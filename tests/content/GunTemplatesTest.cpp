// The gun rigs as built: every ship fires from its rig, harder at each power level, ship 21 in
// both forms, every shot template can hit, and the steering guns find an enemy off their line.
#include <gtest/gtest.h>

#include <set>

#include "content/art/Art.h"
#include "content/templates/GunTemplates.h"
#include "content/templates/ShipTemplates.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/player/CharacterBulletProperty.h"
#include "game/player/Eq1LvController.h"
#include "game/player/FireController.h"
#include "game/player/MoveAndTrack.h"
#include "game/player/NewRangeTar.h"
#include "game/player/XRaycastshoot.h"
#include "game/player/shootfireController.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"
#include "game/state/Tags.h"

namespace {

namespace art = content::art;
using game::G_V_C;

// Every test gets a fresh engine with physics and the gun templates, while the G_V_C values are
// static and outlive it, so they are reset both before the templates are registered and after the
// test. The log is declared before the engine, so it is built first and destroyed last and is
// there for the engine's whole life.
class GunTemplatesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The sprite library is global to the program, so another suite may have filled it
        // already. Ship 0's picture stands for the whole set: if it is there, nothing is
        // registered a second time.
        if (!eng::SpriteLibrary::global().contains(art::shipSprite(0))) content::registerArt(eng::SpriteLibrary::global());
    }
    GunTemplatesTest() {
        G_V_C::resetToDefaults();
        engine.addModule<eng::Physics>();
        content::registerGunTemplates(engine);
    }
    ~GunTemplatesTest() override { G_V_C::resetToDefaults(); }

    // Makes a bare object that carries only the guns, not a ship from its template. The global
    // ship id is set first so that it agrees with the rig being added.
    eng::GameObject* ship(int id) {
        G_V_C::characterId = id;
        eng::GameObject* s = engine.createObject("Ship");
        content::addShipGuns(*s, id);
        return s;
    }
    // An enemy of 0.4 radius that no test can kill.
    game::UnitStateProperty* toughEnemy(eng::Vec2 at) {
        eng::GameObject* enemy = engine.createObject("Enemy");
        enemy->setTag(game::tag::Enemys);
        enemy->transform().setPosition(at);
        enemy->addComponent<eng::CircleCollider>()->radius = 0.4f;
        auto* unit = enemy->addComponent<game::UnitStateProperty>();
        // Damage is read back as 1.0e6 minus hp. Floats just below a million are 0.0625 apart, so
        // a hit of 1 shows up while one of 0.01 would be rounded away.
        unit->hp = 1.0e6f;
        return unit;
    }
    // The damage of every shot made while the trigger is held for `seconds`.
    float damageFired(float seconds) {
        G_V_C::isShoot = true;
        float total = 0.0f;
        // The cast drops any part of a frame: 6 seconds give 360 steps.
        int n = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < n; ++i) {
            engine.step();
            // Shots are looked for after each step, so one that is made and gone within a single
            // step is not counted. The set of serials lives as long as the test, so a shot in
            // flight for many frames, or left over from an earlier call, adds its damage once. A
            // tagged object without a bullet property is remembered but adds nothing.
            for (eng::GameObject* o : engine.findAllWithTag(game::tag::PlaneBullets))
                if (seen.insert(o->serial()).second)
                    if (auto* b = o->getComponent<game::CharacterBulletProperty>())
                        total += game::CharacterBulletProperty::damageAt(b->attack, b->attackLvUp, G_V_C::equiment1Lv);
        }
        G_V_C::isShoot = false;
        return total;
    }

    testing_support::LogCapture log;
    eng::Engine engine;
    std::set<uint64_t> seen;
};

// Each level gets a new ship and the same six seconds, and must beat the level below by more than
// a tenth: after 100 damage the next level needs over 110. Level 1 is compared with zero, so it
// only has to fire. Over five levels the last must therefore exceed 1.46 times the first.
TEST_F(GunTemplatesTest, EveryShipFiresHarderAtEachPowerLevel) {
    for (int id = 0; id < art::kShipIdCount; ++id) {
        if (!art::shipExists(id)) continue;
        float previous = 0.0f;
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(::testing::Message() << "ship " << id << " level " << level);
            G_V_C::equiment1Lv = level;
            // The two-form ship is tested here in its first form, status 1; every other ship has
            // status 0.
            G_V_C::nwsStatus = id == art::kTwoFormShip ? 1 : 0;
            eng::GameObject* s = ship(id);
            float d = damageFired(6.0f);
            EXPECT_GT(d, previous * 1.1f);
            previous = d;
            // The old ship is destroyed and a frame is run before the next is made, so two ships
            // do not fire together. Its shots may still be flying, but their serials are already
            // in the set and are not credited to the next level.
            eng::destroy(s);
            engine.step();
        }
    }
    EXPECT_EQ(log.count("no entry"), 0u);
}

// Ship at the bottom, one tough enemy up and to the right, far off every straight gun line.
TEST_F(GunTemplatesTest, SteeringGunsFindAnEnemyOffTheirLineAndStraightOnesMissIt) {
    using game::TrackType;
    // One row is a ship at a power level. When steers is true, a seeker of the given type must
    // appear and the enemy must lose hit points; when false, no seeker of that type may appear and
    // the enemy must stay untouched.
    struct Case {
        int ship;
        int level;
        bool steers;
        TrackType type;
    };
    // Ship 13 is listed twice because its shots at level 5 must include both kinds of seeker, and
    // a row can ask for just one. Ships 17 and 21 are tried at level 4, the others at level 5.
    const Case cases[] = {
        {2, 5, true, TrackType::XTrack},         {5, 5, true, TrackType::OneTrackSlerp},
        {7, 5, true, TrackType::OneTrackSlerp},  {11, 5, true, TrackType::OneTrackSlerp},
        {13, 5, true, TrackType::XTrack},        {13, 5, true, TrackType::OneTrackSlerp},
        {15, 5, true, TrackType::OneTrackSlerp}, {17, 4, true, TrackType::OneTrackSlerp},
        {21, 4, true, TrackType::OneTrackSlerp}, {4, 5, false, TrackType::OneTrackSlerp},
        {0, 5, false, TrackType::OneTrackSlerp}, {9, 5, false, TrackType::OneTrackSlerp},
    };
    G_V_C::enemyLevel = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ship " << c.ship << " level " << c.level);
        G_V_C::equiment1Lv = c.level;
        G_V_C::nwsStatus = c.ship == art::kTwoFormShip ? 1 : 0;
        eng::GameObject* s = ship(c.ship);
        s->transform().setPosition({0.0f, -4.0f});
        // The enemy is 2.6 to the right of the ship and 7 above it. With its radius of 0.4, its
        // near edge is still 2.2 away from the line straight up from the ship, so a shot has to
        // turn to touch it.
        auto* unit = toughEnemy({2.6f, 3.0f});
        bool seekerSeen = false;  // a shot steered by a seeker of the asked kind
        G_V_C::isShoot = true;
        for (int i = 0; i < 6 * 60; ++i) {
            engine.step();
            for (eng::GameObject* o : engine.findAllWithTag(game::tag::PlaneBullets)) {
                // The seeker sits on the shot or below it and may be inactive, hence the true. The
                // shot itself must also have the moving component, since a seeker alone would not
                // steer anything.
                auto* seekerOf = o->getComponentInChildren<game::NewRangeTar>(true);
                if (seekerOf && seekerOf->trackType == c.type && o->getComponent<game::MoveAndTrack>())
                    seekerSeen = true;
            }
        }
        G_V_C::isShoot = false;
        // The loss is read before the enemy is destroyed below. A million is exact in a float, so
        // an untouched enemy gives exactly zero and the equality check for the straight guns
        // holds.
        float hpTaken = 1.0e6f - unit->hp;
        EXPECT_EQ(seekerSeen, c.steers);
        if (c.steers)
            EXPECT_GT(hpTaken, 0.0f) << "the steering shots reach the enemy";
        else
            EXPECT_EQ(hpTaken, 0.0f) << "the enemy is off every straight line";
        eng::destroy(s);
        eng::destroy(&unit->gameObject());
        // Four seconds without the trigger let the shots in flight go. Otherwise a steering shot
        // of this row could hit the next row's enemy or be taken for a shot of the next ship.
        for (int i = 0; i < 4 * 60; ++i) engine.step();
    }
    EXPECT_EQ(log.count("no entry"), 0u);
}

TEST_F(GunTemplatesTest, TheBeamShipsHeavySlotHoldsABeamThatReachesTheEnemyAheadWhileFiring) {
    G_V_C::enemyLevel = 1;
    G_V_C::equiment1Lv = 5;
    eng::GameObject* s = ship(14);
    s->transform().setPosition({0.0f, -4.0f});
    auto* unit = toughEnemy({0.0f, 1.0f});
    // The rig is read from the fire controller only after one frame has run, when the controller
    // has had its chance to make it.
    engine.step();
    auto* rig = s->getComponent<game::FireController>()->shootObj.get();
    ASSERT_NE(rig, nullptr);
    auto* ray = rig->getComponentInChildren<game::XRaycastshoot>(true);
    ASSERT_NE(ray, nullptr);
    EXPECT_FALSE(ray->gameObject().activeInHierarchy()) << "no beam before the trigger";
    G_V_C::isShoot = true;
    for (int i = 0; i < 60; ++i) engine.step();
    EXPECT_TRUE(ray->gameObject().activeInHierarchy());
    // Dividing the scale by the length factor turns it back into world units. The enemy's lower
    // edge is at 1.0 - 0.4 = 0.6, so a beam that started at y = -3.5 would have to be 4.1 long,
    // give or take 0.3.
    float reach = ray->gameObject().transform().localScale().y / game::XRaycastshoot::kLengthPerUnit;
    EXPECT_NEAR(reach, 1.0f - 0.4f - ray->gameObject().transform().position().y, 0.3f) << "stretched to the enemy";
    EXPECT_GT(ray->attackTotal, ray->attack) << "harder above power 1";
    EXPECT_GT(1.0e6f - unit->hp, 0.0f);
    G_V_C::isShoot = false;
    // One frame after the trigger is let go is all the beam gets to disappear.
    engine.step();
    EXPECT_FALSE(ray->gameObject().activeInHierarchy());
}

// Reads the registered templates themselves without making live copies. Some ships keep their
// slots in a shootfireController and others in an Eq1LvLayout, so the counts are taken in two
// ways.
TEST_F(GunTemplatesTest, RigsCarryTheLayoutOfTheirShip) {
    struct Case {
        int ship;
        int slots;
    };
    for (Case c : {Case{0, 5}, Case{17, 8}, Case{18, 2}, Case{20, 3}, Case{21, 5}}) {
        eng::GameObject* rig = engine.getTemplate(content::gunRigTemplateName(c.ship)).get();
        ASSERT_NE(rig, nullptr);
        auto* l = rig->getComponent<game::shootfireController>();
        ASSERT_NE(l, nullptr) << c.ship;
        EXPECT_EQ(l->shootsObj.size(), size_t(c.slots));
    }
    // A missing rig or layout counts as 0 slots, so it shows up as a wrong number in the checks
    // below instead of a null access.
    auto slotsOf = [&](int id) -> size_t {
        eng::GameObject* rig = engine.getTemplate(content::gunRigTemplateName(id)).get();
        auto* l = rig ? rig->getComponent<game::Eq1LvLayout>() : nullptr;
        return l ? l->gameObjFires.size() : 0;
    };
    EXPECT_EQ(slotsOf(3), 8u);
    EXPECT_EQ(slotsOf(15), 10u);
    EXPECT_EQ(slotsOf(16), 6u);
    EXPECT_EQ(slotsOf(1), 6u);
    // The list is shifted by one against the ship ids: entry 0 is empty, entry 20 belongs to id 19
    // and entry 22 to id 21. That makes 23 entries for ids 0 to 21.
    std::vector<eng::ObjRef> list = content::gunRigList(engine);
    ASSERT_EQ(list.size(), 23u);
    EXPECT_FALSE(list[0]);
    EXPECT_FALSE(list[20]) << "there is no ship 19";
    EXPECT_TRUE(list[22]);
}

// Goes through the plain and the heavy shot of each existing ship. A shot needs all of these parts
// at once: a picture to be seen, a collider and a target tag to hit, an attack above zero to hurt,
// and an effect object.
TEST_F(GunTemplatesTest, ShotTemplatesAreVisibleHittingPlayerShots) {
    for (int id = 0; id < art::kShipIdCount; ++id) {
        if (!art::shipExists(id)) continue;
        for (const std::string& name : {content::playerShotTemplateName(id), content::playerHeavyShotTemplateName(id)}) {
            SCOPED_TRACE(name);
            eng::GameObject* t = engine.getTemplate(name).get();
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->compareTag(game::tag::PlaneBullets));
            auto* r = t->getComponent<eng::SpriteRenderer>();
            ASSERT_TRUE(r && r->sprite);
            EXPECT_NE(t->getComponent<eng::Collider>(), nullptr);
            auto* b = t->getComponent<game::CharacterBulletProperty>();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->targetTag_One, "Enemys");
            EXPECT_GT(b->attack, 0.0f);
            EXPECT_TRUE(b->baozhaObj);
        }
    }
}

// The same ship fires twice for three seconds, first without charge and then with 60 charges, so
// the difference comes from the charges. If the plain run deals 100, the charged one must deal
// over 120, and the counter must have run down to 0 by the end.
TEST_F(GunTemplatesTest, Ship21SecondFormFiresAndItsChargeBurstsAddToIt) {
    G_V_C::equiment1Lv = 5;
    G_V_C::nwsStatus = 2;
    ship(art::kTwoFormShip);
    engine.step();
    float plain = damageFired(3.0f);
    EXPECT_GT(plain, 0.0f);
    G_V_C::nwsSkillNum = 60;
    float charged = damageFired(3.0f);
    EXPECT_GT(charged, plain * 1.2f);
    EXPECT_EQ(G_V_C::nwsSkillNum, 0);
}

// Status 1 is set on purpose for a ship with a single form. One frame must put it back to 0 and
// still leave the ship with a rig to fire.
TEST_F(GunTemplatesTest, OtherShipsHaveNoSecondForm) {
    G_V_C::nwsStatus = 1;
    eng::GameObject* s = ship(4);
    engine.step();
    EXPECT_EQ(G_V_C::nwsStatus, 0);
    EXPECT_TRUE(s->getComponent<game::FireController>()->shootObj);
}

// Here the trigger is not set by hand as in the other tests: a touch has to travel through the
// input module to the ship, which then raises and lowers isShoot itself. That needs the input, UI
// and tween modules and a tagged main camera before the ship is made.
TEST_F(GunTemplatesTest, AShipFromItsTemplateFiresWhileTheFingerIsDown) {
    auto* input = engine.addModule<eng::Input>();
    engine.addModule<eng::ui::UI>();
    engine.addModule<eng::Tweens>();
    content::registerShipTemplates(engine);
    eng::GameObject* cam = engine.createObject("Camera");
    cam->setTag(game::tag::MainCamera);
    cam->addComponent<eng::Camera>();
    G_V_C::characterId = 7;
    eng::GameObject* s = engine.instantiate(engine.getTemplate(content::shipTemplateName(7)), {0.0f, -3.0f}, 0.0f);
    content::addShipGuns(*s, 7);
    engine.step();
    // Nothing in this test sets the global character, so the ship from the template must have put
    // itself there in its first frame.
    EXPECT_EQ(G_V_C::gameObjCharacter.get(), s);
    input->inject({eng::PointerEvent::Type::Down, {540.0f, 1500.0f}});
    for (int i = 0; i < 30; ++i) engine.step();
    EXPECT_TRUE(G_V_C::isShoot);
    EXPECT_GT(engine.findAllWithTag(game::tag::PlaneBullets).size(), 0u);
    input->inject({eng::PointerEvent::Type::Up, {540.0f, 1500.0f}});
    // Sixty frames leave time both for the release to lower the trigger and for the last shots to
    // go, so the count below can be exactly zero.
    for (int i = 0; i < 60; ++i) engine.step();
    EXPECT_FALSE(G_V_C::isShoot);
    EXPECT_EQ(engine.findAllWithTag(game::tag::PlaneBullets).size(), 0u) << "the last shots have left the screen";
}

}  // namespace

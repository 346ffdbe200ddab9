/*
 * Registers the templates of the player's guns and hands them to a ship. Three tables drive it:
 * kShipGuns gives each ship its numbers, kSteering the flight of its heavy shots and missiles, and
 * the slot tables the places of its guns. registerGunTemplates stores builders for effects,
 * missiles, shots and one rig per ship. A rig is a set of slot objects with fire points under
 * them, passed to a level controller chosen by the layout. Templates find each other by name, so
 * registration must come before any rig is built or addShipGuns is called.
 */
#include "content/templates/GunTemplates.h"

#include <array>
#include <cmath>
#include <string_view>

#include "content/art/Art.h"
#include "content/templates/WeaponTemplates.h"
#include "game/state/Tags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/behaviours/BoundaryDestory.h"
#include "game/behaviours/MoveUp.h"
#include "game/behaviours/TimeLimit.h"
#include "game/behaviours/ZhenDonghua.h"
#include "game/player/CharacterBulletProperty.h"
#include "game/player/CharacterNwsAttController.h"
#include "game/player/Eq1LvController.h"
#include "game/player/FireAuto.h"
#include "game/player/FireAutoRandom.h"
#include "game/player/FireController.h"
#include "game/player/NwsShootController.h"
#include "game/player/XRaycastshoot.h"
#include "game/player/XlineController.h"
#include "game/player/ShootBulets.h"
#include "game/player/shootfireController.h"

namespace content {

namespace {

namespace art = content::art;
using game::BulletStyle;

// Drawing orders: shots under the ship (10), flashes and auras over it, sparks on top.
constexpr int kShotOrder = 6;
constexpr int kFlashOrder = 11;
constexpr int kAuraOrder = 12;
constexpr int kSparkOrder = 21;
// Names used only in this file: the blast a missile leaves where it hits, and the homing twin of
// kPlayerMissile that addPod picks for the ships with homing pods.
constexpr const char* kShotBlast = "PlayerShotBlast";
constexpr const char* kHomingPodMissile = "PlayerHomingMissile";

// Picks the slot table in slotsOf and the controller in buildRig. C01, C18, C19, C21 and C22 share
// shootfireController; the other four have a controller each.
enum class Layout { C01, C18, C19, C21, C22, Eq1, OfC04, OfC16, OfC17 };
// How the guns of a slot point: straight ahead, fanned out, or straight and wide apart.
enum class Spread { Parallel, Fan, Wall };
// What the pod slots carry: missile bursts, bursts of missiles and heavy shots, or heavy guns.
enum class Pod { None, Missile, Mixed };

// One row of kShipGuns, which is read by ship id as a plain index. The rows must therefore stay in
// id order, and an id without a ship still needs its row.
struct ShipGuns {
    Layout layout;
    Spread spread;
    float attack;      // damage of the ship's shot at power 1
    float attackLvUp;  // added per power level above 1
    float speed;       // shot speed, units a second
    float size;        // shot scale of the ships whose shots do not swell with power
    // addMainGun copies this into the gun only when it is above 0; at 0 the gun keeps the rate its
    // component starts with.
    float editorRate = 0.0f;  // interval of the ships without one in the per-ship table; 0 elsewhere
    Pod pod = Pod::None;
    // The heavy shot is copied from the main shot, so this flag holds for both. The pods' missiles
    // ignore it.
    bool piercing = false;  // slow heavy shots fly on through what they kill
};

// Damage is tuned to about 55-60 a second per gun at power 1, whatever the interval, so slow
// guns hit hard and fast ones sting; each level adds about a fifth. Ships whose layouts add
// few guns (18, 20) or start with one (0, 3, 21) or fire slowly at low power (16) make it up in
// damage per shot.
constexpr std::array<ShipGuns, art::kShipIdCount> kShipGuns = {{
    {.layout = Layout::C01, .spread = Spread::Fan, .attack = 12.0f, .attackLvUp = 2.0f, .speed = 16.0f,
     .size = 1.0f},  // 0
    {.layout = Layout::Eq1, .spread = Spread::Parallel, .attack = 30.0f, .attackLvUp = 6.0f, .speed = 11.0f,
     .size = 1.4f, .pod = Pod::Missile, .piercing = true},  // 1
    {.layout = Layout::Eq1, .spread = Spread::Fan, .attack = 10.0f, .attackLvUp = 2.0f, .speed = 15.0f,
     .size = 1.0f},  // 2
    {.layout = Layout::OfC04, .spread = Spread::Parallel, .attack = 7.0f, .attackLvUp = 1.2f, .speed = 18.0f,
     .size = 1.0f, .pod = Pod::Missile},  // 3
    {.layout = Layout::Eq1, .spread = Spread::Fan, .attack = 28.0f, .attackLvUp = 5.0f, .speed = 9.0f, .size = 1.0f,
     .pod = Pod::Mixed},  // 4
    {.layout = Layout::Eq1, .spread = Spread::Parallel, .attack = 14.0f, .attackLvUp = 3.0f, .speed = 15.0f,
     .size = 1.2f, .pod = Pod::Missile},  // 5
    {.layout = Layout::Eq1, .spread = Spread::Wall, .attack = 6.0f, .attackLvUp = 1.2f, .speed = 14.0f,
     .size = 1.1f},  // 6
    {.layout = Layout::Eq1, .spread = Spread::Fan, .attack = 17.0f, .attackLvUp = 3.5f, .speed = 17.0f, .size = 1.2f,
     .pod = Pod::Mixed},  // 7
    {.layout = Layout::Eq1, .spread = Spread::Wall, .attack = 28.0f, .attackLvUp = 5.0f, .speed = 10.0f, .size = 1.3f,
     .pod = Pod::Missile, .piercing = true},  // 8
    {.layout = Layout::Eq1, .spread = Spread::Parallel, .attack = 40.0f, .attackLvUp = 8.0f, .speed = 12.0f,
     .size = 1.5f, .pod = Pod::Mixed, .piercing = true},  // 9
    {.layout = Layout::Eq1, .spread = Spread::Parallel, .attack = 3.0f, .attackLvUp = 0.6f, .speed = 20.0f,
     .size = 1.0f},  // 10
    {.layout = Layout::Eq1, .spread = Spread::Fan, .attack = 8.0f, .attackLvUp = 1.6f, .speed = 14.0f, .size = 1.2f,
     .pod = Pod::Missile},  // 11
    {.layout = Layout::Eq1, .spread = Spread::Wall, .attack = 10.0f, .attackLvUp = 2.0f, .speed = 15.0f, .size = 1.2f,
     .editorRate = 0.16f, .pod = Pod::Mixed},  // 12
    {.layout = Layout::Eq1, .spread = Spread::Fan, .attack = 7.0f, .attackLvUp = 1.4f, .speed = 15.0f, .size = 1.0f,
     .pod = Pod::Missile},  // 13
    {.layout = Layout::Eq1, .spread = Spread::Parallel, .attack = 40.0f, .attackLvUp = 8.0f, .speed = 10.0f,
     .size = 1.0f, .piercing = true},  // 14
    {.layout = Layout::OfC16, .spread = Spread::Fan, .attack = 16.0f, .attackLvUp = 3.0f, .speed = 13.0f, .size = 1.2f,
     .pod = Pod::Missile},  // 15
    {.layout = Layout::OfC17, .spread = Spread::Fan, .attack = 20.0f, .attackLvUp = 2.5f, .speed = 13.0f, .size = 1.2f,
     .pod = Pod::Mixed},  // 16
    {.layout = Layout::C18, .spread = Spread::Parallel, .attack = 12.0f, .attackLvUp = 2.4f, .speed = 16.0f,
     .size = 1.1f, .editorRate = 0.2f, .pod = Pod::Missile},  // 17
    {.layout = Layout::C19, .spread = Spread::Parallel, .attack = 9.0f, .attackLvUp = 5.0f, .speed = 17.0f,
     .size = 1.1f, .editorRate = 0.11f, .pod = Pod::Missile},  // 18
    {.layout = Layout::Eq1, .spread = Spread::Parallel, .attack = 7.0f, .attackLvUp = 1.4f, .speed = 15.0f,
     .size = 1.0f, .editorRate = 0.12f},  // 19: no ship
    {.layout = Layout::C21, .spread = Spread::Fan, .attack = 16.0f, .attackLvUp = 9.0f, .speed = 14.0f, .size = 1.3f,
     .editorRate = 0.26f},  // 20
    {.layout = Layout::C22, .spread = Spread::Parallel, .attack = 15.0f, .attackLvUp = 2.5f, .speed = 16.0f,
     .size = 1.2f, .editorRate = 0.15f, .pod = Pod::Missile},  // 21
}};

// How a ship's heavy shots and pod missiles fly: straight up, homing in on the nearest enemy
// (turning smoothly), or sliding sideways to stay under it while flying up. A heavy gun of
// `Beam` is a ray-cast beam instead, held on while the trigger is.
enum class Flight { Straight, Homing, Tracking, Beam };
// Overrides for one ship, found by id and not by position, so the rows of kSteering may stand in
// any order.
struct ShipSteering {
    int id;
    // Beam changes the heavy slot only. The ship's heavy shot template is registered all the same,
    // because a pod slot without missiles fires it.
    Flight heavy;  // the heavy gun's shots, also drawn by mixed pods
    Flight pod;    // the pods' missiles
};
// The ships whose guns steer; every other ship fires straight.
constexpr ShipSteering kSteering[] = {
    {.id = 2, .heavy = Flight::Tracking, .pod = Flight::Straight},
    {.id = 5, .heavy = Flight::Straight, .pod = Flight::Homing},
    {.id = 7, .heavy = Flight::Homing, .pod = Flight::Straight},
    {.id = 11, .heavy = Flight::Straight, .pod = Flight::Homing},
    {.id = 13, .heavy = Flight::Tracking, .pod = Flight::Homing},
    {.id = 14, .heavy = Flight::Beam, .pod = Flight::Straight},
    {.id = 15, .heavy = Flight::Homing, .pod = Flight::Straight},
    {.id = 17, .heavy = Flight::Straight, .pod = Flight::Homing},
    {.id = 21, .heavy = Flight::Straight, .pod = Flight::Homing},
};
// A steering shot may circle a target it cannot reach; it ends after this long.
constexpr float kSteeringLife = 3.5f;

// A linear search over a handful of rows. A ship that is not listed, such as 0, gets Straight for
// both its heavy shots and its pods.
ShipSteering steeringOf(int id) {
    for (const ShipSteering& s : kSteering)
        if (s.id == id) return s;
    return {.id = id, .heavy = Flight::Straight, .pod = Flight::Straight};
}

// Decides which emitter buildSlot puts on the fire points: addMainGun, addPod, or for Heavy either
// addHeavyGun or addBeamGun.
enum class Role { Main, Heavy, Pod };
// One slot of a layout: `guns` fire points around (x, y). A single gun leans outward by `tilt`
// degrees; several fan out `tilt` degrees apart.
struct SlotDef {
    Role role;
    // The guns stand 0.1 apart and centred on x, so two guns at x 0 sit at -0.05 and 0.05.
    int guns;
    float x;
    float y;
    // Given without a side: for a single gun the sign of x decides which way it leans, so mirrored
    // slots carry the same positive tilt. A single gun at x 0 points straight ahead whatever its
    // tilt.
    float tilt;
};

// Every slot is a whole fan from the same spot, one gun larger than the slot before. With
// Spread::Fan the last one points its five guns at 14, 7, 0, -7 and -14 degrees.
constexpr SlotDef kC01Slots[] = {
    {.role = Role::Main, .guns = 1, .x = 0, .y = 0.2f, .tilt = 0},
    {.role = Role::Main, .guns = 2, .x = 0, .y = 0.2f, .tilt = 5},
    {.role = Role::Main, .guns = 3, .x = 0, .y = 0.2f, .tilt = 6},
    {.role = Role::Main, .guns = 4, .x = 0, .y = 0.2f, .tilt = 6},
    {.role = Role::Main, .guns = 5, .x = 0, .y = 0.2f, .tilt = 7},
};
// Mirrored pairs that move outward and back. Ship 17 uses them with Spread::Parallel, which keeps
// 0.3 of each tilt, so the heavy guns lean only 2.4 degrees.
constexpr SlotDef kC18Slots[] = {
    {.role = Role::Main, .guns = 1, .x = -0.08f, .y = 0.15f, .tilt = 0},
    {.role = Role::Main, .guns = 1, .x = 0.08f, .y = 0.15f, .tilt = 0},
    {.role = Role::Main, .guns = 1, .x = -0.2f, .y = 0.05f, .tilt = 4},
    {.role = Role::Main, .guns = 1, .x = 0.2f, .y = 0.05f, .tilt = 4},
    {.role = Role::Heavy, .guns = 1, .x = -0.3f, .y = 0, .tilt = 8},
    {.role = Role::Heavy, .guns = 1, .x = 0.3f, .y = 0, .tilt = 8},
    {.role = Role::Pod, .guns = 1, .x = -0.38f, .y = -0.2f, .tilt = 2},
    {.role = Role::Pod, .guns = 1, .x = 0.38f, .y = -0.2f, .tilt = 2},
};
// The two main guns have no tilt and fire side by side, 0.1 apart; the pod sits behind them.
constexpr SlotDef kC19Slots[] = {
    {.role = Role::Main, .guns = 2, .x = 0, .y = 0.2f, .tilt = 0},
    {.role = Role::Pod, .guns = 1, .x = 0, .y = -0.2f, .tilt = 0},
};
// There is no pod slot here, in step with ship 20, whose pod kind is None.
constexpr SlotDef kC21Slots[] = {
    {.role = Role::Main, .guns = 1, .x = -0.14f, .y = 0.05f, .tilt = 3},
    {.role = Role::Main, .guns = 1, .x = 0.14f, .y = 0.05f, .tilt = 3},
    {.role = Role::Heavy, .guns = 1, .x = 0, .y = 0.25f, .tilt = 0},
};
// Ship 21's first form. Its Parallel spread turns the three-gun slot into angles of 1.2, 0 and
// -1.2 degrees.
constexpr SlotDef kC22Slots[] = {
    {.role = Role::Main, .guns = 1, .x = 0, .y = 0.2f, .tilt = 0},
    {.role = Role::Main, .guns = 2, .x = 0, .y = 0.2f, .tilt = 0},
    {.role = Role::Main, .guns = 3, .x = 0, .y = 0.2f, .tilt = 4},
    {.role = Role::Pod, .guns = 1, .x = -0.32f, .y = -0.1f, .tilt = 3},
    {.role = Role::Pod, .guns = 1, .x = 0.32f, .y = -0.1f, .tilt = 3},
};
// The layout most ships share, so a change here moves the guns of all of them. The controller
// receives the slots in this order, which makes the position of a row matter as much as its
// values.
constexpr SlotDef kEq1Slots[] = {
    {.role = Role::Main, .guns = 1, .x = -0.1f, .y = 0.1f, .tilt = 3},
    {.role = Role::Main, .guns = 1, .x = 0.1f, .y = 0.1f, .tilt = 3},
    {.role = Role::Heavy, .guns = 1, .x = 0, .y = 0.22f, .tilt = 0},
    {.role = Role::Main, .guns = 1, .x = -0.28f, .y = -0.05f, .tilt = 8},
    {.role = Role::Main, .guns = 1, .x = 0.28f, .y = -0.05f, .tilt = 8},
    {.role = Role::Pod, .guns = 1, .x = 0, .y = -0.25f, .tilt = 0},
};
// Ship 3 only. Its Parallel spread flattens the outer pair from 7 to 2.1 degrees.
constexpr SlotDef kOfC04Slots[] = {
    {.role = Role::Main, .guns = 1, .x = 0, .y = 0.2f, .tilt = 0},
    {.role = Role::Main, .guns = 1, .x = -0.12f, .y = 0.1f, .tilt = 3},
    {.role = Role::Main, .guns = 1, .x = 0.12f, .y = 0.1f, .tilt = 3},
    {.role = Role::Heavy, .guns = 1, .x = 0, .y = 0.25f, .tilt = 0},
    {.role = Role::Main, .guns = 1, .x = -0.26f, .y = 0, .tilt = 7},
    {.role = Role::Main, .guns = 1, .x = 0.26f, .y = 0, .tilt = 7},
    {.role = Role::Pod, .guns = 1, .x = -0.34f, .y = -0.2f, .tilt = 2},
    {.role = Role::Pod, .guns = 1, .x = 0.34f, .y = -0.2f, .tilt = 2},
};
// Ship 15 only. It fans out, so the tilts apply in full, and its two heavy guns stand close
// together and launch homing shots.
constexpr SlotDef kOfC16Slots[] = {
    {.role = Role::Main, .guns = 1, .x = -0.1f, .y = 0.1f, .tilt = 2},
    {.role = Role::Main, .guns = 1, .x = 0.1f, .y = 0.1f, .tilt = 2},
    {.role = Role::Main, .guns = 1, .x = -0.22f, .y = 0.05f, .tilt = 6},
    {.role = Role::Main, .guns = 1, .x = 0.22f, .y = 0.05f, .tilt = 6},
    {.role = Role::Heavy, .guns = 1, .x = -0.06f, .y = 0.25f, .tilt = 0},
    {.role = Role::Heavy, .guns = 1, .x = 0.06f, .y = 0.25f, .tilt = 0},
    {.role = Role::Main, .guns = 1, .x = -0.34f, .y = -0.05f, .tilt = 11},
    {.role = Role::Main, .guns = 1, .x = 0.34f, .y = -0.05f, .tilt = 11},
    {.role = Role::Pod, .guns = 1, .x = -0.4f, .y = -0.2f, .tilt = 3},
    {.role = Role::Pod, .guns = 1, .x = 0.4f, .y = -0.2f, .tilt = 3},
};
// Ship 16 only. No slot has the Heavy role; this ship's heavy shots come out of its mixed pods
// instead.
constexpr SlotDef kOfC17Slots[] = {
    {.role = Role::Main, .guns = 1, .x = -0.1f, .y = 0.1f, .tilt = 2},
    {.role = Role::Main, .guns = 1, .x = 0.1f, .y = 0.1f, .tilt = 2},
    {.role = Role::Main, .guns = 1, .x = -0.24f, .y = 0, .tilt = 7},
    {.role = Role::Main, .guns = 1, .x = 0.24f, .y = 0, .tilt = 7},
    {.role = Role::Pod, .guns = 1, .x = -0.34f, .y = -0.15f, .tilt = 3},
    {.role = Role::Pod, .guns = 1, .x = 0.34f, .y = -0.15f, .tilt = 3},
};

// Ship 21's second form: slot 0 at level 1 only, slot 1 the normal fire, slots 2..4 the charge
// bursts of levels 3..5, each a wider stream than the last.
constexpr SlotDef kNwsSlots[] = {
    {.role = Role::Main, .guns = 2, .x = 0, .y = 0.2f, .tilt = 14},
    {.role = Role::Main, .guns = 2, .x = 0, .y = 0.2f, .tilt = 0},
    {.role = Role::Heavy, .guns = 2, .x = 0, .y = 0.25f, .tilt = 4},
    {.role = Role::Heavy, .guns = 3, .x = 0, .y = 0.25f, .tilt = 5},
    {.role = Role::Heavy, .guns = 4, .x = 0, .y = 0.25f, .tilt = 5},
};
// Passed to buildSlots as the heavy interval of the second form, so it sets the pace of the three
// Heavy slots. The two Main slots take their rate from addMainGun.
constexpr float kBurstStreamRate = 0.05f;

// A view of one of the constant arrays above, without ownership. Those arrays live as long as the
// program, so it can be copied and kept freely.
struct SlotTable {
    const SlotDef* slots;
    int count;
};
// The length is deduced from the array, so a slot can be added to a table without updating a
// count.
template <size_t N>
constexpr SlotTable table(const SlotDef (&s)[N]) {
    return {s, static_cast<int>(N)};
}

SlotTable slotsOf(Layout l) {
    switch (l) {
        case Layout::C01: return table(kC01Slots);
        case Layout::C18: return table(kC18Slots);
        case Layout::C19: return table(kC19Slots);
        case Layout::C21: return table(kC21Slots);
        case Layout::C22: return table(kC22Slots);
        case Layout::Eq1: return table(kEq1Slots);
        case Layout::OfC04: return table(kOfC04Slots);
        case Layout::OfC16: return table(kOfC16Slots);
        case Layout::OfC17: return table(kOfC17Slots);
    }
    // All the layouts return above; this line only gives a defined result for a value outside the
    // enum.
    return table(kEq1Slots);
}

// Names count from 1 and are padded to two digits: id 0 ends in 01, id 8 in 09 and id 9 in 10. An
// id without a ship gives an empty string, so callers check shipExists before they register or
// look up a name.
std::string perShipName(const char* prefix, int id) {
    if (!art::shipExists(id)) return std::string();
    int n = id + 1;
    return eng::str(prefix, n < 10 ? "0" : "", n);
}

std::string sparkName(art::Tint t) { return eng::str("PlayerShotSpark_", art::tintName(t)); }

// The interval a heavy gun or pod of the ship is based on.
float baseInterval(int id) {
    // The id is used as an index without a check here, so it must lie within the ship tables.
    float r = game::ShootBulets::kShipRates[static_cast<size_t>(id)];
    if (id == game::ShootBulets::kLevelRateShip) return 0.3f;
    // The per-ship table wins wherever it holds a positive rate, and editorRate only fills the
    // gaps. addBeamGun divides by the result, so a beam ship needs a positive value in one of the
    // two.
    return r > 0.0f ? r : kShipGuns[static_cast<size_t>(id)].editorRate;
}

// ---- projectiles and flashes

struct ShotValues {
    BulletStyle style;
    float attack;
    float attackLvUp;
    float speed;
    float accel;  // per second, up to three times the starting speed
    bool piercing;
    // The name of a template, not the template itself; buildShot looks it up when it assembles the
    // shot.
    std::string spark;
    Flight flight;
};

// A collider that covers the bright body of the sprite: a circle for round shots, a box for
// long ones.
void addColliderFor(eng::GameObject& root, const eng::SpriteRenderer& r) {
    // Without a sprite the size falls back to 0.2 by 0.4, which gives a box of 0.12 by 0.32.
    eng::Vec2 size = r.sprite ? r.sprite->worldSize() : eng::Vec2{0.2f, 0.4f};
    // Sides that differ by less than 0.05 count as round: a sprite of 0.30 by 0.32 gets a circle
    // of radius 0.105, while one of 0.2 by 0.5 gets a box of 0.12 by 0.4.
    if (std::fabs(size.x - size.y) < 0.05f)
        root.addComponent<eng::CircleCollider>()->radius = 0.35f * size.x;
    else
        root.addComponent<eng::BoxCollider>()->size = {size.x * 0.6f, size.y * 0.8f};
}

// Whatever is neither Straight nor Homing is built as a sideways tracker. Beam must not get this
// far, which is why registerShipShots turns it into Straight first.
void addMover(eng::GameObject& root, const ShotValues& v) {
    if (v.flight == Flight::Straight) {
        auto* move = root.addComponent<game::MoveUp>();
        move->speed = v.speed;
        move->speedAv = v.accel;
        // The cap follows the starting speed. A missile that starts at 4 and gains 18 a second
        // stops gaining at 12, after about 0.44 s; with no acceleration the cap plays no part.
        move->speedMax = v.speed * 3.0f;
        return;
    }
    // The tracker glides sideways onto its target in about 0.2 s, the homing shot turns smoothly.
    game::TrackType type = v.flight == Flight::Homing ? game::TrackType::OneTrackSlerp : game::TrackType::XTrack;
    float turn = v.flight == Flight::Homing ? 2.0f : 0.1f;
    content::addSeekingFlight(root, {type, v.speed, v.accel, v.speed * 3.0f, turn});
    // Only the seeking shots get a time limit; a straight one leaves the screen by itself and
    // meets the boundary check.
    root.addComponent<game::TimeLimit>()->limitTime = kSteeringLife;
}

void buildShot(eng::GameObject& root, std::string_view sprite, const ShotValues& v) {
    eng::Engine& engine = root.engine();
    root.setTag(game::tag::PlaneBullets);
    auto* r = root.addComponent<eng::SpriteRenderer>();
    r->setSprite(sprite);
    r->sortingOrder = kShotOrder;
    // Needs the sprite set above, since the collider is measured from it.
    addColliderFor(root, *r);
    addMover(root, v);
    root.addComponent<game::BoundaryDestory>();
    auto* hit = root.addComponent<game::CharacterBulletProperty>();
    hit->bulletStyle = v.style;
    hit->attack = v.attack;
    hit->attackLvUp = v.attackLvUp;
    hit->targetTag_One = game::tag::Enemys;
    // Carries the piercing flag over, so that a kill does not end the shot.
    hit->isBulletHpDead = v.piercing;
    hit->baozhaObj = engine.getTemplate(v.spark);
}

void look(eng::GameObject& root, std::string_view sprite, int order, float scale) {
    auto* r = root.addComponent<eng::SpriteRenderer>();
    r->setSprite(sprite);
    r->sortingOrder = order;
    root.transform().setLocalScale(scale);
}

void shortLived(eng::GameObject& root, std::string_view sprite, int order, float scale, float life) {
    look(root, sprite, order, scale);
    root.addComponent<game::TimeLimit>()->limitTime = life;
}

// One spark for each tint, since a ship's shots leave sparks in its own colour, and a single blast
// shared by all missiles.
void registerEffects(eng::Engine& engine) {
    for (int t = 0; t < art::kTintCount; ++t) {
        art::Tint tint = art::Tint(t);
        // The tint is captured by value because the builder outlives this loop.
        engine.registerTemplate(sparkName(tint), [tint](eng::GameObject& root) {
            shortLived(root, art::sparkSprite(tint), kSparkOrder, 0.6f, 0.1f);
        });
    }
    engine.registerTemplate(kShotBlast, [](eng::GameObject& root) {
        // No sprite is set here; the animation below holds the pictures and plays them on this
        // renderer.
        auto* r = root.addComponent<eng::SpriteRenderer>();
        r->sortingOrder = kSparkOrder;
        root.transform().setLocalScale(0.6f);
        auto* anim = root.addComponent<game::ZhenDonghua>();
        for (int f = 0; f < art::kExplosionFrames; ++f)
            anim->spriteZhen.push_back(eng::SpriteLibrary::global().find(art::explosionSprite(art::Blast::Fire, f)));
        // The time limit below divides by this same 40, so the blast ends with its last frame: 8
        // frames would take 0.2 s. Change both together.
        anim->fcp = 40;
        anim->isTimeLimit = true;
        anim->limitTime = static_cast<float>(art::kExplosionFrames) / 40.0f;
    });
}

// Stores three templates for one ship: its main shot, its heavy shot and its muzzle flash. The
// values are copied into the builders, because the locals here are gone by the time a shot is
// built.
void registerShipShots(eng::Engine& engine, int id) {
    const ShipGuns& g = kShipGuns[static_cast<size_t>(id)];
    std::string spark = sparkName(art::shipTint(id));
    ShotValues main{BulletStyle::normal, g.attack, g.attackLvUp, g.speed, 0.0f, g.piercing, spark, Flight::Straight};
    engine.registerTemplate(playerShotTemplateName(id), [id, main](eng::GameObject& root) {
        buildShot(root, art::shipShotSprite(id, 1), main);
    });
    // The heavy gun fires half as often, so it hits a little more than twice as hard.
    ShotValues heavy = main;
    // For ship 0 this turns damage 12 into 26.4 and the gain per level from 2 to 4.4, and the next
    // line slows the shot from 16 to 13.6.
    heavy.attack *= 2.2f;
    heavy.attackLvUp *= 2.2f;
    heavy.speed *= 0.85f;
    // A beam ship's heavy shots (fired by its pod slot) fly straight.
    Flight f = steeringOf(id).heavy;
    heavy.flight = f == Flight::Beam ? Flight::Straight : f;
    engine.registerTemplate(playerHeavyShotTemplateName(id), [id, heavy](eng::GameObject& root) {
        buildShot(root, art::shipShotSprite(id, 3), heavy);
    });
    engine.registerTemplate(muzzleFlashTemplateName(id), [id](eng::GameObject& root) {
        shortLived(root, art::muzzleSprite(art::shipTint(id)), kFlashOrder, 0.4f, 0.05f);
    });
}

// A missile that speeds up: the pods' heavy hitter, and three times as hard on obstacles. The
// homing one starts the same and turns toward the nearest enemy.
void registerMissile(eng::Engine& engine) {
    // Both missiles share the same numbers for every ship; they differ only in flight, name and
    // picture. Damage here does not follow kShipGuns.
    for (Flight f : {Flight::Straight, Flight::Homing}) {
        bool straight = f == Flight::Straight;
        ShotValues v{BulletStyle::missile, 16.0f, 3.5f, 4.0f, 18.0f, false, kShotBlast, f};
        engine.registerTemplate(straight ? kPlayerMissile : kHomingPodMissile, [v, straight](eng::GameObject& root) {
            buildShot(root, art::missileSprite(straight ? 0 : 1), v);
        });
    }
}

// ---- rigs

std::vector<eng::ObjRef> perShipTable(eng::Engine& engine, std::string (*name)(int)) {
    // Keeps one entry for each id, empty where there is no ship, so that the position in the list
    // equals the ship id. Dropping the empty entries would shift all later ships.
    std::vector<eng::ObjRef> out;
    for (int id = 0; id < art::kShipIdCount; ++id)
        out.push_back(art::shipExists(id) ? engine.getTemplate(name(id)) : eng::ObjRef());
    return out;
}

float gunAngle(const SlotDef& s, float offset, Spread spread) {
    // Positive angles lean left. Two guns with tilt 5 have offsets -0.5 and 0.5 and so lean 2.5
    // and -2.5 degrees; a single gun left of the centre leans by its full tilt to the left.
    float lean = s.guns > 1 ? -offset * s.tilt : (s.x < 0.0f ? s.tilt : (s.x > 0.0f ? -s.tilt : 0.0f));
    switch (spread) {
        // Not quite parallel: 0.3 of the lean stays, so a tilt of 8 still opens the pattern by 2.4
        // degrees.
        case Spread::Parallel: return lean * 0.3f;
        case Spread::Fan: return lean;
        case Spread::Wall: return 0.0f;
    }
    return lean;
}

// The gun receives the shots and flashes of every ship, indexed by ship id, not only those of the
// ship it is built for. Of its numbers, the interval and the shot size are this ship's own.
void addMainGun(eng::GameObject& fp, int id, eng::Engine& engine) {
    const ShipGuns& g = kShipGuns[static_cast<size_t>(id)];
    auto* e = fp.addComponent<game::ShootBulets>();
    e->bullets = perShipTable(engine, &playerShotTemplateName);
    e->fireDonghua = perShipTable(engine, &muzzleFlashTemplateName);
    if (g.editorRate > 0.0f) e->rate = g.editorRate;
    e->isRateUp = true;
    e->sizeBullets = g.size;
}

void addHeavyGun(eng::GameObject& fp, int id, eng::Engine& engine, float rate) {
    auto* e = fp.addComponent<game::ShootBulets>();
    // Unlike the main gun, this one has a list with a single shot and a rate chosen by the caller,
    // so both flags that addMainGun leaves alone are switched off.
    e->isbulletGoble = false;
    e->isRateGoble = false;
    e->rate = rate;
    e->bullets = {engine.getTemplate(playerHeavyShotTemplateName(id))};
    e->fireDonghua = {engine.getTemplate(muzzleFlashTemplateName(id))};
    e->isRateUp = true;
    e->sizeBullets = kShipGuns[static_cast<size_t>(id)].size;
}

// The beam of the heavy slot: about as hard a second as the heavy shots it stands for, ticking
// every 0.04 s on the first enemy in its way.
void addBeamGun(eng::GameObject& fp, int id, eng::Engine& engine) {
    const ShipGuns& g = kShipGuns[static_cast<size_t>(id)];
    // Damage of a heavy shot, divided by the heavy interval of twice the base, times the length of
    // a tick. With attack 40 and a base interval of 0.5 that is 88 a second, or 3.52 a tick. The
    // 0.04 has to match the pace at which the ray ticks.
    float perTick = g.attack * 2.2f / (baseInterval(id) * 2.0f) * 0.04f;
    // The beam and its flash are children of the fire point, so they move and tilt with it.
    eng::GameObject* beam = engine.createObject("Beam", &fp);
    auto* r = beam->addComponent<eng::SpriteRenderer>();
    r->setSprite(art::beamSprite(art::shipTint(id)));
    r->sortingOrder = kShotOrder;
    auto* ray = beam->addComponent<game::XRaycastshoot>();
    ray->attack = perTick;
    // Keeps the ratio of the ship's own shot: with attack 40 and 8 per level the beam also gains a
    // fifth of its starting damage per level. This needs an attack above 0.
    ray->attackLvUp = perTick * g.attackLvUp / g.attack;
    ray->baozhaObj = engine.getTemplate(sparkName(art::shipTint(id)));
    eng::GameObject* muzzle = engine.createObject("Muzzle", &fp);
    look(*muzzle, art::muzzleSprite(art::shipTint(id)), kFlashOrder, 0.5f);
    // Both show only once the trigger is held.
    beam->setActive(false);
    muzzle->setActive(false);
    auto* x = fp.addComponent<game::XlineController>();
    x->xlineObj = beam;
    x->donghuaObj = muzzle;
}

// The two burst emitters share all the settings below but not the type of cBulletObj: FireAuto
// takes one template, FireAutoRandom a list. The emitter is returned so that the caller can fill
// it in.
template <class Burst>
Burst* addBurst(eng::GameObject& fp, int id, eng::Engine& engine) {
    auto* e = fp.addComponent<Burst>();
    e->delay = 1.0f;
    e->rate = 0.09f;
    e->num = 2;
    e->numAdd = 1;
    e->addLv = 3;
    e->isRateUp = true;
    e->kaihuoObj = engine.getTemplate(muzzleFlashTemplateName(id));
    return e;
}

void addPod(eng::GameObject& fp, int id, eng::Engine& engine) {
    eng::ObjRef missile =
        engine.getTemplate(steeringOf(id).pod == Flight::Straight ? kPlayerMissile : kHomingPodMissile);
    switch (kShipGuns[static_cast<size_t>(id)].pod) {
        case Pod::Missile: addBurst<game::FireAuto>(fp, id, engine)->cBulletObj = missile; break;
        case Pod::Mixed: {
            // The draw never reaches the last entry, so the list ends with a spare heavy shot.
            eng::ObjRef heavy = engine.getTemplate(playerHeavyShotTemplateName(id));
            addBurst<game::FireAutoRandom>(fp, id, engine)->cBulletObj = {missile, heavy, heavy};
            break;
        }
        // The layout has a pod slot but the ship has no pods, so a heavy gun takes the place. It
        // fires faster than one in a heavy slot: a base interval of 0.2 gives 0.3 here and 0.4
        // there.
        case Pod::None: addHeavyGun(fp, id, engine, baseInterval(id) * 1.5f); break;
    }
}

// A slot object with its fire points, each carrying the emitter of the slot's role.
eng::GameObject* buildSlot(eng::GameObject& parent, const SlotDef& s, int id, Spread spread, float heavyRate) {
    eng::Engine& engine = parent.engine();
    eng::GameObject* slotObj = engine.createObject("Slot", &parent);
    // A wall stretches the positions sideways by half, which makes up for its guns having no
    // angle: x -0.28 becomes -0.42. The height stays as it is.
    float wide = spread == Spread::Wall ? 1.5f : 1.0f;
    for (int j = 0; j < s.guns; ++j) {
        // Centres the guns on the slot: one gun gives 0, three give -1, 0 and 1, four give -1.5 to
        // 1.5. gunAngle uses the same offset, so place and lean always agree.
        float offset = static_cast<float>(j) - static_cast<float>(s.guns - 1) * 0.5f;
        eng::GameObject* fp = engine.createObject("FirePoint", slotObj);
        fp->transform().setLocalPosition({(s.x + offset * 0.1f) * wide, s.y});
        fp->transform().setLocalRotation(gunAngle(s, offset, spread));
        switch (s.role) {
            case Role::Main: addMainGun(*fp, id, engine); break;
            case Role::Heavy:
                // A beam takes no heavyRate; addBeamGun works the interval into its damage
                // instead.
                if (steeringOf(id).heavy == Flight::Beam)
                    addBeamGun(*fp, id, engine);
                else
                    addHeavyGun(*fp, id, engine, heavyRate);
                break;
            case Role::Pod: addPod(*fp, id, engine); break;
        }
    }
    return slotObj;
}

std::vector<eng::ObjRef> buildSlots(eng::GameObject& root, SlotTable t, int id, float heavyRate, int activeFirst) {
    std::vector<eng::ObjRef> out;
    Spread spread = kShipGuns[static_cast<size_t>(id)].spread;
    for (int i = 0; i < t.count; ++i) {
        eng::GameObject* s = buildSlot(root, t.slots[i], id, spread, heavyRate);
        // Only the first activeFirst slots start switched on. buildRig asks for one, so a new rig
        // fires its first slot until its controller changes that; the second form asks for all.
        s->setActive(i < activeFirst);
        out.push_back(s);
    }
    return out;
}

// L can be any controller with a gameObjFires list. The list holds references only; the slot
// objects themselves hang under the rig.
template <class L>
void addTableLayout(eng::GameObject& root, std::vector<eng::ObjRef> slots) {
    root.addComponent<L>()->gameObjFires = std::move(slots);
}

void buildRig(eng::GameObject& root, int id) {
    Layout layout = kShipGuns[static_cast<size_t>(id)].layout;
    // Slots come first, since the controller added below is given the finished list, in table
    // order. Heavy guns get twice the base interval.
    std::vector<eng::ObjRef> slots = buildSlots(root, slotsOf(layout), id, baseInterval(id) * 2.0f, 1);
    switch (layout) {
        case Layout::Eq1: addTableLayout<game::Eq1LvController>(root, slots); break;
        case Layout::OfC04: addTableLayout<game::Eq1LvControllerOfC04>(root, slots); break;
        case Layout::OfC16: addTableLayout<game::Eq1LvControllerOfC16>(root, slots); break;
        case Layout::OfC17: addTableLayout<game::Eq1LvControllerOfC17>(root, slots); break;
        default: root.addComponent<game::shootfireController>()->shootsObj = slots; break;
    }
}

// ---- the ship's parts

eng::GameObject* part(eng::GameObject& parent, const char* name, std::string_view sprite, eng::Vec2 at, int order) {
    // With an empty sprite the object is a bare holder for children and `order` has no effect.
    eng::GameObject* o = parent.engine().createObject(name, &parent);
    o->transform().setLocalPosition(at);
    if (!sprite.empty()) {
        auto* r = o->addComponent<eng::SpriteRenderer>();
        r->setSprite(sprite);
        r->sortingOrder = order;
    }
    return o;
}

// Sits at the ship's centre and starts hidden; the caller keeps the pointer in FireController,
// which is how it can be switched on later.
eng::GameObject* aura(eng::GameObject& ship, const char* name, std::string_view sprite) {
    eng::GameObject* o = part(ship, name, sprite, {}, kAuraOrder);
    o->setActive(false);
    return o;
}

void addSecondFormGuns(eng::GameObject& parent, game::CharacterNwsAttController& att) {
    eng::GameObject* guns = part(parent, "SecondFormGuns", "", {}, 0);
    auto* nws = guns->addComponent<game::NwsShootController>();
    SlotTable t = table(kNwsSlots);
    // All the slots are active here, unlike in a rig, because the parent is switched off as a
    // whole just below. Ship 21's Parallel spread applies as well, so the 14 degree tilt of slot 0
    // leaves its guns at 2.1 and -2.1 degrees.
    nws->shootsObj = buildSlots(*guns, t, art::kTwoFormShip, kBurstStreamRate, t.count);
    guns->setActive(false);
    att.bsShoot = guns;
}

void addTwoFormParts(eng::GameObject& ship, int id, game::CharacterNwsAttController& att) {
    eng::GameObject* parts = part(ship, "C22Parts", "", {}, 0);
    // Every ship gets this holder, so `obj` is always set; the bodies, light, exhaust and second
    // guns exist only on the two-form ship.
    att.obj = parts;
    if (id != art::kTwoFormShip) return;
    // The drawing orders 10, 9 and 8 put the body over its light and the light over the exhaust.
    att.fjObj = part(*parts, "FirstFormBody", art::shipSprite(id), {}, 10);
    att.fjlightObj = part(*parts, "FirstFormLight", art::shipLightSprite(id), {0.0f, -0.45f}, 9);
    att.backfireObj = part(*parts, "FirstFormExhaust", art::flameSprite(0), {0.0f, -0.55f}, 8);
    att.nwsObj = part(*parts, "SecondFormBody", art::shipSecondFormSprite(), {}, 10);
    // The ship starts in its first form. Both bodies share the same place and order, so one of
    // them has to be hidden.
    att.nwsObj->setActive(false);
    addSecondFormGuns(*parts, att);
}

}  // namespace

// These four return an empty string for an id without a ship.
std::string gunRigTemplateName(int id) { return perShipName("GunRig_c", id); }
std::string playerShotTemplateName(int id) { return perShipName("PlayerShot_c", id); }
std::string playerHeavyShotTemplateName(int id) { return perShipName("PlayerShotHeavy_c", id); }
std::string muzzleFlashTemplateName(int id) { return perShipName("MuzzleFlash_c", id); }

std::vector<eng::ObjRef> gunRigList(eng::Engine& engine) {
    // The list starts with an empty entry, so a rig stands at its ship id plus one: ship 0 at
    // index 1, ship 21 at 22. That matches the number in the template's name.
    std::vector<eng::ObjRef> out{eng::ObjRef()};
    std::vector<eng::ObjRef> rigs = perShipTable(engine, &gunRigTemplateName);
    out.insert(out.end(), rigs.begin(), rigs.end());
    return out;
}

void addShipGuns(eng::GameObject& ship, int id) {
    auto* fc = ship.addComponent<game::FireController>();
    // Every ship carries the rigs of all ships; `id` matters only for the two-form parts below.
    // The templates must be registered by now, because they are looked up here.
    fc->fireObj = gunRigList(ship.engine());
    fc->dunObj = aura(ship, "Shield", art::kShield);
    fc->gongsuObj = aura(ship, "RateUp", art::kRateUpAura);
    fc->huifuObj = aura(ship, "Recovery", art::kRecoveryAura);
    // Added to every ship, whether or not it has a second form.
    auto* att = ship.addComponent<game::CharacterNwsAttController>();
    addTwoFormParts(ship, id, *att);
}

void registerGunTemplates(eng::Engine& engine) {
    // Effects and missiles go first because shots and pods refer to them by name.
    registerEffects(engine);
    registerMissile(engine);
    for (int id = 0; id < art::kShipIdCount; ++id) {
        // An id without a ship has an empty name, so registering it would store templates under
        // that.
        if (!art::shipExists(id)) continue;
        registerShipShots(engine, id);
        // The rig is only described here, not built. Its main guns look up the shots of all ships,
        // so it must not be built before this loop has finished.
        engine.registerTemplate(gunRigTemplateName(id), [id](eng::GameObject& root) { buildRig(root, id); });
    }
}

}  // namespace content

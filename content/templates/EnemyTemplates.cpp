#include "content/templates/EnemyTemplates.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "content/art/Art.h"
#include "content/art/SpriteDef.h"
#include "content/sound/Sound.h"
#include "content/templates/ItemTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/ItemGet.h"
#include "game/behaviours/BaoZhaController.h"
#include "game/behaviours/Boss04Hand.h"
#include "game/behaviours/BoundaryDestory.h"
#include "game/behaviours/DestoryWhenObjmiss.h"
#include "game/behaviours/DestroyCreat.h"
#include "game/behaviours/EmenyMoveDown.h"
#include "game/behaviours/FireSaoshe.h"
#include "game/behaviours/FireYaobai.h"
#include "game/behaviours/FireYaobaiNew.h"
#include "game/behaviours/MoveDown.h"
#include "game/behaviours/MoveGas.h"
#include "game/behaviours/MoveGasUI.h"
#include "game/behaviours/MoveLeftAndRight.h"
#include "game/behaviours/RandomMove.h"
#include "game/behaviours/RandomSprite.h"
#include "game/behaviours/RotateSelf.h"
#include "game/behaviours/ScaleChange.h"
#include "game/behaviours/SoundChose.h"
#include "game/behaviours/SuipianMove.h"
#include "game/behaviours/TimeLimit.h"
#include "game/behaviours/YunshiDead.h"
#include "game/behaviours/ZhenDonghua.h"
#include "game/behaviours/chaoxiang.h"
#include "game/behaviours/chaoxiang2.h"
#include "game/behaviours/rounfuzhu.h"
#include "game/enemies/EnemyBulletProperty.h"
#include "game/enemies/EnemyMoveAI.h"
#include "game/enemies/EnemyShoot.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/player/HitMoveUp.h"
#include "game/waves/Shuaguai.h"
#include "game/state/Tags.h"

namespace content {

namespace {

namespace art = content::art;
using Style = game::UnitStateProperty::EnemyStyle;
using art::Tint;

// ---- drawing orders: enemies under the ship (10), bullets over it, effects over both
constexpr int kEnemyOrder = 5;
// One below kEnemyOrder, so small and special enemies are drawn over a mid-boss or boss that they
// cross.
constexpr int kBossOrder = 4;
constexpr int kBulletOrder = 12;
constexpr int kEffectOrder = 20;
// Above the effects as well, so no explosion can cover the warning.
constexpr int kWarningOrder = 40;

constexpr const char* kBlast = "EnemyBlast";
constexpr const char* kBlastPlasma = "EnemyBlastPlasma";
constexpr const char* kBlastCluster = "EnemyBlastCluster";
constexpr const char* kBossBlastCluster = "BossBlastCluster";
constexpr const char* kBossFinale = "BossFinale";
constexpr const char* kBossFinaleBlast = "BossFinaleBlast";
constexpr const char* kDebris = "EnemyDebris";
constexpr const char* kBulletHit = "EnemyBulletHit";
constexpr const char* kAimMarker = "EnemyAimMarker";
constexpr const char* kRockDust = "RockDust";
constexpr const char* kShardLeft = "MeteorShardLeft";
constexpr const char* kShardRight = "MeteorShardRight";

// Enemies enter from beyond the screen's edges (up to x 4.5, y 8), so they are only removed once
// they are well past every entry point; bullets a little sooner.
constexpr game::BoundaryDes kEnemyBounds{.xMin = -7.0f, .xMax = 7.0f, .yMin = -8.0f, .yMax = 12.0f};
// Still wider than the entry points: a bullet fired by an enemy at x 4.5 has half a unit before it
// is removed, and one fired at y 8 has a full unit. Tighter bounds could remove shots right at the
// edge.
constexpr game::BoundaryDes kBulletBounds{.xMin = -5.0f, .xMax = 5.0f, .yMin = -7.0f, .yMax = 9.0f};

// ---- enemy bullets: one template a pattern; a fan is a holder whose children fly apart
enum class Shot : uint8_t { none, round, needle, rice3, orb5, ring, bigOrb };
// One row describes a whole shot pattern. A fan of 1 becomes a single bullet object, anything
// above 1 a holder with that many child bullets.
struct BulletDef {
    // The template's name, used by registerBullets to store it and by addGun to find it again.
    const char* name;
    art::EnemyBullet kind;
    Tint tint;
    float speed;
    // The collision size wanted on screen, after scaling; buildBullet divides it by the scale to
    // get the collider's own radius.
    float radius;
    int fan;       // bullets side by side
    float spread;  // degrees between two of them
    // Must not be zero, because the collider radius is divided by it.
    float scale;
};
// The rows follow the order of Shot from round onwards, since bulletOf finds them by position. A
// new shot needs its enumerator and its row at the same place. The ring closes exactly: 12 bullets
// at 30 degrees make 360.
constexpr std::array<BulletDef, 6> kBullets = {{
    {.name = "EnemyBullet_round", .kind = art::EnemyBullet::Round, .tint = Tint::Orange, .speed = 3.5f, .radius = 0.1f,
     .fan = 1, .spread = 0.0f, .scale = 1.0f},
    {.name = "EnemyBullet_needle", .kind = art::EnemyBullet::Needle, .tint = Tint::Red, .speed = 5.5f, .radius = 0.07f,
     .fan = 1, .spread = 0.0f, .scale = 1.0f},
    {.name = "EnemyBullet_rice3", .kind = art::EnemyBullet::Rice, .tint = Tint::Pink, .speed = 3.2f, .radius = 0.07f,
     .fan = 3, .spread = 18.0f, .scale = 1.0f},
    {.name = "EnemyBullet_orb5", .kind = art::EnemyBullet::Orb, .tint = Tint::Purple, .speed = 2.8f, .radius = 0.12f,
     .fan = 5, .spread = 14.0f, .scale = 0.7f},
    {.name = "EnemyBullet_ring", .kind = art::EnemyBullet::Round, .tint = Tint::Cyan, .speed = 2.4f, .radius = 0.1f,
     .fan = 12, .spread = 30.0f, .scale = 1.0f},
    {.name = "EnemyBullet_bigOrb", .kind = art::EnemyBullet::Orb, .tint = Tint::Yellow, .speed = 2.0f, .radius = 0.22f,
     .fan = 1, .spread = 0.0f, .scale = 1.4f},
}};
// Shot::none has no row, so the index is one less than the enum value: orb5 is 4 and takes row 3.
// Passing none would wrap round to a huge index, so callers must rule it out first, as buildEnemy
// does.
const BulletDef& bulletOf(Shot s) { return kBullets[static_cast<size_t>(s) - 1]; }

// ---- guns. A negative chance keeps a gun silent in the early waves: the enemy level adds 2 per
// level, so a gun at -30 first fires around level 16 (late waves, or the higher difficulties).
struct Gun {
    Shot shot = Shot::none;
    float delay = 3.0f;
    float rate = 0.1f;
    int num = 1;
    bool aimed = false;
    bool growing = false;  // one more shot a volley per enemy level
    bool marker = false;   // the volley is announced where the enemy is
    int chance = 100;
    float intY = -1.0f;  // nothing starts from the bottom of the screen, right by the ship
    float x = 0.0f, y = 0.0f;  // where the gun sits on the enemy
    // How its fire point turns; a turning gun sits on a turret of its own and fires along the
    // turret's down axis.
    enum class Turn : uint8_t {
        fixed,
        aim,          // keeps its down axis on the ship
        lagAim,       // eases after a sight that is kept on the ship, turnRate a second
        sweep,        // turnRate degrees every turnTime seconds, on round and round
        sweepBack,    // the same, reversing every sweepSteps steps
        swingFrames,  // turnRate degrees a drawn frame, turnTime frames each way
        swing,        // turnRate degrees a second, turnTime seconds each way
        orbit,        // circles the hull at turnRate degrees a second, facing outwards
        arm,          // on an arm that swings turnRate degrees a second, reversing every turnTime s
        followArm,    // eases after the arm built before it, turnRate a second
    };
    Turn turn = Turn::fixed;
    float turnRate = 0.0f;
    float turnTime = 0.0f;
    int sweepSteps = 0;
    float startAngle = 0.0f;  // the turret's (or arm's) turn when the enemy is made
};
constexpr Gun at(Gun g, float x, float y) {
    g.x = x;
    g.y = y;
    return g;
}
using Turn = Gun::Turn;
constexpr Gun turning(Gun g, float x, float y, Turn how, float rate = 0.0f, float time = 0.0f) {
    g = at(g, x, y);
    g.turn = how;
    g.turnRate = rate;
    g.turnTime = time;
    return g;
}
constexpr Gun aimed(Gun g, float x, float y) { return turning(g, x, y, Turn::aim); }
constexpr Gun lagging(Gun g, float x, float y, float rate) { return turning(g, x, y, Turn::lagAim, rate); }
constexpr Gun orbiting(Gun g, float x, float y, float rate) { return turning(g, x, y, Turn::orbit, rate); }
constexpr Gun followingArm(Gun g, float x, float y, float rate) { return turning(g, x, y, Turn::followArm, rate); }
constexpr Gun swinging(Gun g, float x, float y, Turn how, float rate, float time) {
    return turning(g, x, y, how, rate, time);
}
constexpr Gun sweeping(Gun g, float x, float y, float step, float every, int steps = 0) {
    g = turning(g, x, y, steps > 0 ? Turn::sweepBack : Turn::sweep, step, every);
    g.sweepSteps = steps;
    // Centre the back-and-forth: it runs from one step before the start to steps - 1 after it.
    g.startAngle = steps > 0 ? -0.5f * step * static_cast<float>(steps - 2) : 0.0f;
    return g;
}
// The arm starts at half its swing and first turns against the sign of rate, so that it swings
// evenly about hanging straight down.
constexpr Gun onArm(Gun g, float x, float y, float rate, float every) {
    g = swinging(g, x, y, Turn::arm, rate, every);
    g.startAngle = 0.5f * rate * every;
    return g;
}
constexpr Gun kNoGun{};
constexpr Gun kSwarmShot{.shot = Shot::round, .delay = 3.0f, .rate = 0.1f, .num = 1, .aimed = true, .chance = -30};
constexpr Gun kPotshot{.shot = Shot::round, .delay = 3.0f, .rate = 0.1f, .num = 1, .aimed = true, .chance = 15};
constexpr Gun kPair{.shot = Shot::needle, .delay = 2.6f, .rate = 0.15f, .num = 2, .aimed = true, .chance = 25};
constexpr Gun kBurst{.shot = Shot::needle, .delay = 3.0f, .rate = 0.12f, .num = 3, .aimed = true, .chance = 35};
constexpr Gun kSpread{.shot = Shot::rice3, .delay = 3.4f, .rate = 0.3f, .num = 1, .aimed = true, .chance = 35};
constexpr Gun kDownSpread{.shot = Shot::rice3, .delay = 3.0f, .rate = 0.3f, .num = 2, .chance = 30};
constexpr Gun kHeavy{.shot = Shot::orb5, .delay = 4.0f, .rate = 0.4f, .num = 1, .aimed = true, .marker = true,
    .chance = 45};
constexpr Gun kMine{.shot = Shot::ring, .delay = 5.0f, .rate = 0.1f, .num = 1, .chance = -10};
constexpr Gun kTurret{.shot = Shot::orb5, .delay = 4.0f, .rate = 0.35f, .num = 1, .aimed = true, .chance = 55};
constexpr Gun kTank{.shot = Shot::needle, .delay = 2.2f, .rate = 0.12f, .num = 3, .aimed = true, .chance = 45};
constexpr Gun kCarrier{.shot = Shot::rice3, .delay = 3.5f, .rate = 0.25f, .num = 2, .chance = 55};
constexpr Gun kStation{.shot = Shot::ring, .delay = 5.0f, .rate = 0.5f, .num = 1, .chance = 60};
constexpr Gun kLance{.shot = Shot::needle, .delay = 3.2f, .rate = 0.08f, .num = 1, .aimed = true, .growing = true,
    .marker = true, .chance = 40};
constexpr Gun kMidFan{.shot = Shot::orb5, .delay = 2.8f, .rate = 0.35f, .num = 2, .aimed = true, .chance = 65};
constexpr Gun kMidSide{.shot = Shot::needle, .delay = 2.2f, .rate = 0.12f, .num = 3, .aimed = true, .chance = 55};
constexpr Gun kMidRing{.shot = Shot::ring, .delay = 4.5f, .rate = 0.45f, .num = 1, .chance = 55};
constexpr Gun kBossFan{.shot = Shot::orb5, .delay = 3.0f, .rate = 0.35f, .num = 2, .aimed = true, .marker = true,
    .chance = 70, .intY = -5.0f};
constexpr Gun kBossRing{.shot = Shot::ring, .delay = 4.5f, .rate = 0.4f, .num = 1, .chance = 60, .intY = -5.0f};
constexpr Gun kBossStream{.shot = Shot::needle, .delay = 5.0f, .rate = 0.08f, .num = 1, .aimed = true, .growing = true,
    .marker = true, .chance = 50, .intY = -5.0f};
constexpr Gun kBossSpray{.shot = Shot::rice3, .delay = 3.0f, .rate = 0.2f, .num = 2, .chance = 60, .intY = -5.0f};
constexpr Gun kBossOrbs{.shot = Shot::bigOrb, .delay = 3.5f, .rate = 0.5f, .num = 3, .aimed = true, .chance = 60,
    .intY = -5.0f};
constexpr int kGunSlots = 3;
using Guns = std::array<Gun, kGunSlots>;

// ---- the enemies. Hit points are at enemy level 1 (the unit adds 20 % per level above it) and
// are set against a ship that does about 100 a second at power 1: the swarms fall to a touch,
// a special takes a few seconds, a boss half a minute or more.
enum class Rank : uint8_t { small, special, mid, boss };
enum class Look : uint8_t { small, special, mid, boss, obstacle };
struct EnemyDef {
    Rank rank;
    Look look;
    int art;  // picture index within the look
    float hp;
    int score;
    float radius;  // circle collider, world units
    float speed;   // S of the patterns that leave it to the template
    float T;       // T of the patterns that leave it to the template
    Guns guns{};
    Style style = Style::normal;
    bool powerUp = false;
    float boxW = 0.0f, boxH = 0.0f;  // a box collider instead of the circle
    // A meteor: the rock rides a carrier that, once the rock is shot apart, lets two shards go
    // where it broke.
    bool meteor = false;
    // A floating mine: it bobs up under fire and its light pulses faster once it has been hit.
    bool floats = false;
};

constexpr std::array<EnemyDef, kSmallEnemyTemplates> kSmall = {{
    {.rank = Rank::small, .look = Look::small, .art = 0, .hp = 10, .score = 5, .radius = 0.34f, .speed = 2.0f,
     .T = 3.0f, .guns = {kSwarmShot}},
    {.rank = Rank::small, .look = Look::small, .art = 1, .hp = 10, .score = 5, .radius = 0.34f, .speed = 2.0f,
     .T = 3.0f, .guns = {kSwarmShot}},
    {.rank = Rank::small, .look = Look::small, .art = 2, .hp = 16, .score = 6, .radius = 0.36f, .speed = 2.0f,
     .T = 3.0f, .guns = {kSwarmShot}},
    {.rank = Rank::small, .look = Look::small, .art = 3, .hp = 16, .score = 6, .radius = 0.36f, .speed = 2.0f,
     .T = 3.0f, .guns = {kPotshot}},
    {.rank = Rank::small, .look = Look::small, .art = 4, .hp = 24, .score = 8, .radius = 0.36f, .speed = 2.2f,
     .T = 3.0f, .guns = {kPotshot}},
    {.rank = Rank::small, .look = Look::small, .art = 5, .hp = 24, .score = 8, .radius = 0.36f, .speed = 2.2f,
     .T = 3.0f, .guns = {kPotshot}},
    {.rank = Rank::small, .look = Look::small, .art = 6, .hp = 60, .score = 12, .radius = 0.38f, .speed = 1.8f,
     .T = 3.0f, .guns = {kPair}},
    {.rank = Rank::small, .look = Look::small, .art = 7, .hp = 80, .score = 15, .radius = 0.38f, .speed = 2.5f,
     .T = 2.0f, .guns = {kSpread}},
    {.rank = Rank::small, .look = Look::small, .art = 8, .hp = 30, .score = 8, .radius = 0.36f, .speed = 2.0f,
     .T = 3.0f, .guns = {kPotshot}},
    {.rank = Rank::small, .look = Look::small, .art = 9, .hp = 30, .score = 8, .radius = 0.36f, .speed = 2.0f,
     .T = 3.0f, .guns = {kPair}},
    {.rank = Rank::small, .look = Look::obstacle, .art = 0, .hp = 150, .score = 10, .radius = 0.46f, .speed = 1.2f,
     .T = 3.0f, .style = Style::obstacle, .meteor = true},
    {.rank = Rank::small, .look = Look::obstacle, .art = 1, .hp = 180, .score = 12, .radius = 0.46f, .speed = 1.4f,
     .T = 3.0f, .style = Style::obstacle, .meteor = true},
    {.rank = Rank::small, .look = Look::obstacle, .art = 2, .hp = 220, .score = 12, .radius = 0.0f, .speed = 1.0f,
     .T = 3.0f, .style = Style::obstacle, .boxW = 1.0f, .boxH = 0.6f},
    {.rank = Rank::small, .look = Look::obstacle, .art = 3, .hp = 120, .score = 15, .radius = 0.4f, .speed = 1.0f,
     .T = 3.0f, .guns = {kMine}, .style = Style::obstacle, .floats = true},
    {.rank = Rank::small, .look = Look::small, .art = 14, .hp = 120, .score = 15, .radius = 0.38f, .speed = 1.8f,
     .T = 3.0f, .guns = {kBurst}},
    {.rank = Rank::small, .look = Look::small, .art = 15, .hp = 110, .score = 15, .radius = 0.38f, .speed = 1.6f,
     .T = 3.5f, .guns = {kSpread}},
    {.rank = Rank::small, .look = Look::small, .art = 16, .hp = 120, .score = 15, .radius = 0.38f, .speed = 1.8f,
     .T = 3.0f, .guns = {kBurst}},
    {.rank = Rank::small, .look = Look::small, .art = 17, .hp = 200, .score = 20, .radius = 0.4f, .speed = 1.5f,
     .T = 3.0f, .guns = {kHeavy}},
    {.rank = Rank::small, .look = Look::small, .art = 18, .hp = 200, .score = 20, .radius = 0.4f, .speed = 1.8f,
     .T = 3.0f, .guns = {kDownSpread, at(kPotshot, 0.0f, -0.3f)}},
    {.rank = Rank::small, .look = Look::small, .art = 19, .hp = 180, .score = 20, .radius = 0.4f, .speed = 1.8f,
     .T = 3.0f, .guns = {kBurst}},
    {.rank = Rank::small, .look = Look::small, .art = 20, .hp = 160, .score = 20, .radius = 0.4f, .speed = 2.0f,
     .T = 3.0f, .guns = {kSpread}},
    {.rank = Rank::small, .look = Look::small, .art = 21, .hp = 12, .score = 5, .radius = 0.34f, .speed = 3.0f,
     .T = 3.0f, .guns = {kSwarmShot}},
    {.rank = Rank::small, .look = Look::small, .art = 22, .hp = 25, .score = 8, .radius = 0.36f, .speed = 2.4f,
     .T = 3.0f, .guns = {kPotshot}},
    {.rank = Rank::small, .look = Look::small, .art = 23, .hp = 90, .score = 12, .radius = 0.38f, .speed = 2.0f,
     .T = 3.0f, .guns = {kPair}},
    {.rank = Rank::small, .look = Look::small, .art = 24, .hp = 300, .score = 30, .radius = 0.42f, .speed = 1.5f,
     .T = 4.0f, .guns = {kLance, at(kDownSpread, 0.0f, -0.3f)}},
    {.rank = Rank::small, .look = Look::small, .art = 25, .hp = 250, .score = 25, .radius = 0.42f, .speed = 1.6f,
     .T = 3.0f, .guns = {kHeavy}},
    {.rank = Rank::small, .look = Look::small, .art = 26, .hp = 220, .score = 25, .radius = 0.42f, .speed = 2.0f,
     .T = 3.0f, .guns = {kBurst, kDownSpread}},
    {.rank = Rank::small, .look = Look::small, .art = 27, .hp = 150, .score = 15, .radius = 0.4f, .speed = 1.8f,
     .T = 3.0f, .guns = {kSpread}},
}};

// "specail_1" is the most common enemy of the early waves, so it brings the power-ups.
constexpr std::array<EnemyDef, kSpecialEnemyTemplates> kSpecial = {{
    {.rank = Rank::special, .look = Look::special, .art = 0, .hp = 450, .score = 40, .radius = 0.6f, .speed = 1.2f,
     .T = 4.0f, .guns = {aimed(kTurret, 0.0f, -0.1f)}},
    {.rank = Rank::special, .look = Look::special, .art = 1, .hp = 260, .score = 30, .radius = 0.58f, .speed = 1.5f,
     .T = 1.0f, .guns = {kTank}, .powerUp = true},
    {.rank = Rank::special, .look = Look::special, .art = 2, .hp = 500, .score = 40, .radius = 0.0f, .speed = 0.9f,
     .T = 3.0f, .guns = {kCarrier}, .boxW = 1.1f, .boxH = 0.9f},
    {.rank = Rank::special, .look = Look::special, .art = 3, .hp = 700, .score = 50, .radius = 0.64f, .speed = 0.8f,
     .T = 3.0f, .guns = {kStation, at(kPotshot, 0.0f, -0.4f)}},
    {.rank = Rank::special, .look = Look::special, .art = 4, .hp = 650, .score = 50, .radius = 0.6f, .speed = 0.9f,
     .T = 3.0f, .guns = {kHeavy, at(kTank, 0.0f, -0.4f)}},
    {.rank = Rank::special, .look = Look::special, .art = 5, .hp = 60, .score = 10, .radius = 0.5f, .speed = 2.0f,
     .T = 3.0f, .guns = {kSwarmShot}},
    {.rank = Rank::special, .look = Look::special, .art = 6, .hp = 60, .score = 10, .radius = 0.5f, .speed = 2.0f,
     .T = 3.0f, .guns = {kSwarmShot}},
    {.rank = Rank::special, .look = Look::special, .art = 7, .hp = 380, .score = 35, .radius = 0.6f, .speed = 1.0f,
     .T = 3.0f, .guns = {kCarrier}, .powerUp = true},
    {.rank = Rank::special, .look = Look::special, .art = 8, .hp = 380, .score = 35, .radius = 0.6f, .speed = 1.0f,
     .T = 3.0f, .guns = {aimed(kTurret, 0.0f, -0.1f)}},
    {.rank = Rank::special, .look = Look::special, .art = 9, .hp = 500, .score = 40, .radius = 0.6f, .speed = 1.0f,
     .T = 3.0f, .guns = {kStation}},
}};

// Mid-boss 0 always flies straight down, so it crawls; 1 stops and sways (pattern 34: it stops
// 5 S below its entry at y 8).
constexpr std::array<EnemyDef, kMidBossTemplates> kMid = {{
    {.rank = Rank::mid, .look = Look::mid, .art = 0, .hp = 2400, .score = 200, .radius = 0.95f, .speed = 0.45f,
     .T = 3.0f, .guns = {kMidFan, at(kMidSide, -0.7f, -0.3f), at(kMidSide, 0.7f, -0.3f)}},
    {.rank = Rank::mid, .look = Look::mid, .art = 1, .hp = 2600, .score = 220, .radius = 0.95f, .speed = 1.0f,
     .T = 3.0f, .guns = {kMidRing, aimed(kMidSide, 0.0f, -0.8f)}},
    {.rank = Rank::mid, .look = Look::mid, .art = 2, .hp = 2200, .score = 200, .radius = 0.95f, .speed = 0.8f,
     .T = 4.0f, .guns = {kMidFan, kMidRing}},
    {.rank = Rank::mid, .look = Look::mid, .art = 3, .hp = 2500, .score = 220, .radius = 0.0f, .speed = 0.8f,
     .T = 3.0f, .guns = {kMidSide, at(kMidFan, -0.8f, 0.0f), at(kMidFan, 0.8f, 0.0f)}, .boxW = 1.8f, .boxH = 1.6f},
}};

// Each boss fires through turning parts of its own mix (turrets that aim, lag, sweep, swing or
// circle the hull, and arms), so that no two fire alike. The volleys themselves, and so the
// bullets a second, are those of the guns they carry.
// Bosses 0 and 2 fly pattern 37 (down for T seconds, then stay: 1.2 x 4 s ends at y 3.2), the
// pattern-34 ones stop at y 3 and sway by T / 2, the pattern-35 ones box about at T a step.
constexpr std::array<EnemyDef, kBossTemplates> kBoss = {{
    {.rank = Rank::boss, .look = Look::boss, .art = 0, .hp = 6000, .score = 1000, .radius = 1.25f, .speed = 1.2f,
     .T = 4.0f, .guns = {aimed(kBossFan, 0.0f, -0.6f), sweeping(kBossStream, -1.0f, -0.4f, 6.0f, 0.1f, 8)}},
    {.rank = Rank::boss, .look = Look::boss, .art = 1, .hp = 6200, .score = 1000, .radius = 1.2f, .speed = 1.0f,
     .T = 4.0f, .guns = {swinging(kBossSpray, 0.0f, 0.2f, Turn::swing, 20.0f, 2.0f), aimed(kBossOrbs, 0.0f, -0.8f)}},
    {.rank = Rank::boss, .look = Look::boss, .art = 2, .hp = 6500, .score = 1000, .radius = 1.3f, .speed = 1.2f,
     .T = 4.0f, .guns = {sweeping(kBossRing, 0.0f, 0.3f, 5.0f, 0.25f), lagging(kBossFan, 0.0f, -0.7f, 0.4f)}},
    {.rank = Rank::boss, .look = Look::boss, .art = 3, .hp = 6200, .score = 1000, .radius = 1.25f, .speed = 1.0f,
     .T = 4.0f, .guns = {lagging(kBossStream, 0.0f, -0.4f, 2.0f), orbiting(kBossSpray, 0.0f, -1.5f, 40.0f)}},
    {.rank = Rank::boss, .look = Look::boss, .art = 4, .hp = 6800, .score = 1100, .radius = 1.3f, .speed = 0.5f,
     .T = 3.0f, .guns = {swinging(kBossFan, 0.0f, -0.6f, Turn::swingFrames, 1.5f, 40.0f), kBossRing}},
    {.rank = Rank::boss, .look = Look::boss, .art = 5, .hp = 6600, .score = 1100, .radius = 1.2f, .speed = 1.0f,
     .T = 4.0f, .guns = {aimed(kBossOrbs, 0.0f, -0.6f), sweeping(kBossStream, 1.0f, -0.4f, 5.0f, 0.08f, 10)}},
    {.rank = Rank::boss, .look = Look::boss, .art = 6, .hp = 6800, .score = 1100, .radius = 1.25f, .speed = 0.5f,
     .T = 3.0f, .guns = {sweeping(kBossSpray, 0.0f, 0.2f, 4.0f, 0.1f, 10), aimed(kBossStream, 0.0f, -0.7f)}},
    {.rank = Rank::boss, .look = Look::boss, .art = 7, .hp = 7000, .score = 1200, .radius = 1.25f, .speed = 1.0f,
     .T = 4.0f,
     .guns = {kBossRing, onArm(kBossFan, -1.0f, -0.3f, 34.0f, 2.5f), onArm(kBossFan, 1.0f, -0.3f, -34.0f, 2.5f)}},
    {.rank = Rank::boss, .look = Look::boss, .art = 8, .hp = 7200, .score = 1200, .radius = 1.3f, .speed = 1.0f,
     .T = 4.0f,
     .guns = {swinging(kBossOrbs, 0.0f, -0.7f, Turn::swing, 12.0f, 3.0f), sweeping(kBossSpray, 0.0f, 0.3f, 7.5f, 0.1f),
              aimed(kBossStream, -0.9f, -0.3f)}},
    {.rank = Rank::boss, .look = Look::boss, .art = 9, .hp = 7000, .score = 1200, .radius = 1.3f, .speed = 3.0f,
     .T = 4.0f,
     .guns = {aimed(kBossFan, 0.0f, -0.3f), swinging(kBossStream, 0.0f, -0.9f, Turn::swingFrames, 2.0f, 16.0f)}},
    {.rank = Rank::boss, .look = Look::boss, .art = 10, .hp = 14000, .score = 5000, .radius = 0.0f, .speed = 3.0f,
     .T = 4.0f, .guns = {sweeping(kBossRing, 0.0f, 0.2f, 6.0f, 0.2f), onArm(kBossFan, -1.4f, -0.5f, 26.0f, 2.0f),
                         followingArm(kBossStream, 1.4f, -0.5f, 0.8f)},
     .boxW = 3.6f, .boxH = 2.8f},
}};

// ---- what a rank drops and how it goes. Gem chances in percent; see the unit state for how
// the level raises them.
struct RankDef {
    // The first three belong to the templates gasAdd, gasAdd5 and gasAdd20 in that order, and
    // gemsPerLevel is what the unit state gets as dropGoldsLvUp.
    float gems, gems5, gems20, gemsPerLevel;
    int gemCount;
    float items;
    bool doubleItems = false;
    // True gives the power-up drop to every enemy of the rank; below mid-boss, single rows ask for
    // it through EnemyDef::powerUp.
    bool powerUp = false;
    // Tied to the keep time of the cluster the rank uses: 0.6 against 0.8 for a mid-boss and 1.6
    // against 1.8 for a boss. The explosions thus run a little longer than the dying unit, and a
    // change to one side calls for a change to the other.
    float deathTime;
    // The name of an effect template, looked up in setUpUnit; it has to be one that
    // registerEffects stores.
    const char* blast;
    int order;
    float flash;
};
// In the order of Rank (small, special, mid, boss), because rankOf uses the enum value as the
// index.
constexpr std::array<RankDef, 4> kRanks = {{
    {.gems = 12.0f, .gems5 = 4.0f, .gems20 = 0.0f, .gemsPerLevel = 0.3f, .gemCount = 1, .items = 1.5f,
     .deathTime = 0.05f, .blast = kBlast, .order = kEnemyOrder, .flash = 0.05f},
    {.gems = 60.0f, .gems5 = 15.0f, .gems20 = 2.0f, .gemsPerLevel = 0.8f, .gemCount = 3, .items = 8.0f,
     .doubleItems = true, .deathTime = 0.1f, .blast = kBlastPlasma, .order = kEnemyOrder, .flash = 0.06f},
    {.gems = 99.0f, .gems5 = 30.0f, .gems20 = 8.0f, .gemsPerLevel = 1.0f, .gemCount = 6, .items = 40.0f,
     .doubleItems = true, .powerUp = true, .deathTime = 0.6f,
     .blast = kBlastCluster, .order = kBossOrder, .flash = 0.06f},
    {.gems = 99.0f, .gems5 = 40.0f, .gems20 = 15.0f, .gemsPerLevel = 1.0f, .gemCount = 12, .items = 99.0f,
     .doubleItems = true, .powerUp = true, .deathTime = 1.6f,
     .blast = kBossBlastCluster, .order = kBossOrder, .flash = 0.06f},
}};
// There is no range check; a fifth rank needs a fifth row, or this reads past the end.
const RankDef& rankOf(Rank r) { return kRanks[static_cast<size_t>(r)]; }

// The lookup happens when a builder runs and not when it is registered, so the clips only have to
// be in the library by then.
eng::ClipPtr clip(std::string_view name) { return eng::AudioLibrary::global().find(name); }

std::vector<eng::SpritePtr> spritesOf(const std::vector<std::string>& names) {
    return eng::SpriteLibrary::global().findAll(names);
}

// Gives an object its picture and drawing order. The renderer is returned for callers that want to
// change more, as buildBossFinale does with the colour; the others ignore it.
eng::SpriteRenderer* drawn(eng::GameObject& o, std::string_view sprite, int order) {
    auto* r = o.addComponent<eng::SpriteRenderer>();
    r->setSprite(sprite);
    r->sortingOrder = order;
    return r;
}

// ---- effects

void buildBlast(eng::GameObject& root, art::Blast kind, float scale, std::string_view sound) {
    std::vector<std::string> frames;
    for (int f = 0; f < art::kExplosionFrames; ++f) frames.push_back(art::explosionSprite(kind, f));
    // The first frame is shown at once, so the blast has a picture before the animation first
    // advances. This needs at least one explosion frame.
    drawn(root, frames.front(), kEffectOrder);
    root.transform().setLocalScale(scale);
    auto* anim = root.addComponent<game::ZhenDonghua>();
    anim->spriteZhen = spritesOf(frames);
    anim->fcp = 12;
    // The life is the frame count divided by the same 12 that is set as fcp, so the blast goes
    // when its frames have been shown once; eight frames, for example, would last 0.67 seconds.
    // Change both numbers together, or the animation is cut short or outstays its last frame.
    root.addComponent<game::TimeLimit>()->limitTime = static_cast<float>(art::kExplosionFrames) / 12.0f;
    root.addComponent<game::SoundChose>()->soundBaozha = {clip(sound)};
}

// Sets up an object with no picture of its own: what is seen are the small blasts it refers to.
// The mid-boss and boss clusters differ only in the three numbers passed in.
void buildCluster(eng::GameObject& root, float spread, float keep, float rate) {
    eng::Engine& engine = root.engine();
    auto* c = root.addComponent<game::BaoZhaController>();
    // Both are registered before the clusters in registerEffects.
    c->baoZhaObj = {engine.getTemplate(kBlast), engine.getTemplate(kBlastPlasma)};
    c->offSet = spread;
    c->keepTime = keep;
    c->rate = rate;
    c->isShake = true;
}

// The pictures of the pieces that a hull or a rock breaks into.
std::vector<std::string> debrisLooks() {
    std::vector<std::string> looks;
    for (int i = 0; i < art::kDebrisCount; ++i) looks.push_back(art::debrisSprite(i));
    return looks;
}

void buildDebris(eng::GameObject& root) {
    const std::vector<std::string> looks = debrisLooks();
    drawn(root, looks.front(), kEffectOrder);
    root.addComponent<game::SuipianMove>()->sprite = spritesOf(looks);
    root.addComponent<game::MoveGas>()->offSet = 2.5f;
    root.addComponent<game::TimeLimit>()->limitTime = 1.2f;
}

// A boss's end: a flash at the centre of the screen that swells and bursts into one last large
// blast.
void buildBossFinale(eng::GameObject& root) {
    auto* r = drawn(root, art::kShockwave, kEffectOrder);
    r->color = art::tintColour(Tint::White);
    root.transform().setLocalScale(4.0f);
    auto* swell = root.addComponent<game::ScaleChange>();
    swell->maxSc = 6.5f;
    swell->timeC = 0.4f;
    auto* fuse = root.addComponent<game::DestroyCreat>();
    fuse->limitTime = 0.4f;
    fuse->creatGameObj = root.engine().getTemplate(kBossFinaleBlast);
    fuse->isShake = true;
}

// The last blast throws a ring of gem glints that fly up to the gem counter, shrinking as they go.
void addGemGlints(eng::GameObject& blast, float blastScale) {
    constexpr int kGlints = 6;
    for (int i = 0; i < kGlints; ++i) {
        float a = 2.0f * eng::kPi * static_cast<float>(i) / static_cast<float>(kGlints);
        eng::GameObject* g = blast.engine().createObject("Gem glint", &blast);
        g->transform().setLocalPosition(eng::Vec2{std::cos(a), std::sin(a)} * (1.2f / blastScale));
        g->transform().setLocalScale(0.9f / blastScale);
        drawn(*g, art::kGemIcon, kEffectOrder + 1);
        g->addComponent<game::MoveGasUI>()->speed = 6.0f + static_cast<float>(i % 3);
        auto* shrink = g->addComponent<game::ScaleChange>();
        shrink->maxSc = 0.3f / blastScale;
        shrink->timeC = 0.6f;
    }
}

// Rock dust: a few chips drifting apart, shrinking away.
void buildRockDust(eng::GameObject& root) {
    const std::vector<std::string> looks = debrisLooks();
    const std::vector<eng::SpritePtr> pictures = spritesOf(looks);
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* chip = root.engine().createObject("Chip", &root);
        chip->transform().setLocalScale(0.5f);
        drawn(*chip, looks.front(), kEffectOrder);
        auto* tumble = chip->addComponent<game::SuipianMove>();
        tumble->sprite = pictures;
        tumble->isBianxiao = true;
        tumble->xJian = tumble->yJian = 0.5f;
        chip->addComponent<game::RandomMove>();
    }
    root.addComponent<game::TimeLimit>()->limitTime = 0.8f;
}

void buildMarker(eng::GameObject& root) {
    drawn(root, art::kAimMarker, kEffectOrder);
    root.transform().setLocalScale(1.5f);
    auto* life = root.addComponent<game::TimeLimit>();
    // Derived from the shooter's own lead time, so that the marker is still there when the volley
    // comes and goes 0.2 seconds later. A fixed number here would fall out of step if kMarkerLead
    // changed.
    life->limitTime = game::EnemyShoot::kMarkerLead + 0.2f;
    life->isSale = true;
}

// The warning rides on the camera for three seconds, blinking out, with its siren.
void buildWarning(eng::GameObject& root) {
    drawn(root, art::kBossWarning, kWarningOrder);
    auto* life = root.addComponent<game::TimeLimit>();
    life->limitTime = 3.0f;
    life->isSale = true;
    life->isJY = true;
    root.addComponent<game::SoundChose>()->soundBaozha = {clip(sound::kBossWarning)};
}

void registerEffects(eng::Engine& engine) {
    engine.registerTemplate(kBlast, [](eng::GameObject& r) { buildBlast(r, art::Blast::Fire, 1.1f, sound::kExplosionSmallA); });
    engine.registerTemplate(kBlastPlasma,
                            [](eng::GameObject& r) { buildBlast(r, art::Blast::Plasma, 1.8f, sound::kExplosionSmallB); });
    engine.registerTemplate(kBossFinaleBlast, [](eng::GameObject& r) {
        buildBlast(r, art::Blast::Violet, 6.0f, sound::kExplosionLarge);
        addGemGlints(r, 6.0f);
    });
    engine.registerTemplate(kRockDust, buildRockDust);
    engine.registerTemplate(kBlastCluster, [](eng::GameObject& r) { buildCluster(r, 1.0f, 0.8f, 0.12f); });
    engine.registerTemplate(kBossBlastCluster, [](eng::GameObject& r) { buildCluster(r, 1.6f, 1.8f, 0.08f); });
    engine.registerTemplate(kDebris, buildDebris);
    engine.registerTemplate(kBossFinale, buildBossFinale);
    engine.registerTemplate(kAimMarker, buildMarker);
    engine.registerTemplate(kBossWarningTemplate, buildWarning);
    engine.registerTemplate(kBulletHit, [](eng::GameObject& root) {
        drawn(root, art::sparkSprite(Tint::White), kEffectOrder);
        root.addComponent<game::TimeLimit>()->limitTime = 0.25f;
    });
}

// ---- bullets

void buildBullet(eng::GameObject& o, const BulletDef& def) {
    o.setTag(game::tag::EnemyBullets);
    drawn(o, art::enemyBulletSprite(def.kind, def.tint), kBulletOrder);
    o.transform().setLocalScale(def.scale);
    // The collider is scaled along with the object, so the wanted radius is divided by the scale
    // first. For orb5, 0.12 / 0.7 gives about 0.171, which the scale of 0.7 brings back to 0.12.
    // Without this the drawn size would silently change how easily a bullet hits.
    o.addComponent<eng::CircleCollider>()->radius = def.radius / def.scale;
    auto* hit = o.addComponent<game::EnemyBulletProperty>();
    // The player is the one target set, so enemy bullets are not aimed at hitting other enemies.
    hit->targetTag_One = game::tag::Player;
    hit->baozhaObj = o.engine().getTemplate(kBulletHit);
    auto* fly = o.addComponent<game::MoveDown>();
    fly->speed = def.speed;
    // The limit equals the starting speed, which keeps the bullet at the pace given in the table.
    fly->speedMax = def.speed;
    o.addComponent<game::BoundaryDestory>()->boundaryDes = kBulletBounds;
}

// A fan turns with the volley (aimed at the ship, or along the enemy's own down); the holder
// outlives its last bullet by a little.
void buildFan(eng::GameObject& root, const BulletDef& def) {
    // The holder has no bounds check, so time alone removes it. The longest way through
    // kBulletBounds is its diagonal, about 18.9 units, which the slowest fan, the ring at 2.4 a
    // second, covers in some 7.9 seconds. A slower fan or wider bounds would need more than 8.
    root.addComponent<game::TimeLimit>()->limitTime = 8.0f;
    // Centres the fan on the holder's own direction. For orb5 that is -0.5 * 14 * 4 = -28, giving
    // -28, -14, 0, 14 and 28 degrees. The ring runs from -165 to 165, and the next step would land
    // on its first bullet again, so none is doubled.
    float first = -0.5f * def.spread * static_cast<float>(def.fan - 1);
    for (int k = 0; k < def.fan; ++k) {
        eng::GameObject* b = root.engine().createObject("Bullet", &root);
        // The rotation is local, so turning the holder turns the whole fan and keeps the angles
        // between its bullets.
        b->transform().setLocalRotation(first + def.spread * static_cast<float>(k));
        // Each child is a full bullet with its own tag, collider, movement and bounds, so the
        // bullets of a fan hit and leave the screen one by one.
        buildBullet(*b, def);
    }
}

// The builders keep a reference to their row and not a copy. That holds because kBullets is a
// constant with static storage and lives as long as the program; a table local to this function
// would leave them dangling.
void registerBullets(eng::Engine& engine) {
    for (const BulletDef& def : kBullets)
        engine.registerTemplate(def.name, [&def](eng::GameObject& root) {
            if (def.fan > 1)
                buildFan(root, def);
            else
                buildBullet(root, def);
        });
}

// ---- enemies

std::string pictureOf(const EnemyDef& e) {
    // Without a default case the compiler can warn when a new Look has no picture here.
    switch (e.look) {
        case Look::small: return art::smallEnemySprite(e.art);
        case Look::special: return art::specialEnemySprite(e.art);
        case Look::mid: return art::midBossSprite(e.art);
        case Look::boss: return art::bossSprite(e.art);
        case Look::obstacle: return art::obstacleSprite(e.art);
    }
    // Reached only with a value outside the enum; it gives every path a valid sprite name.
    return art::smallEnemySprite(0);
}

// Adds exactly one collider, a box when the row gives a width and a circle otherwise.
void addCollider(eng::GameObject& root, const EnemyDef& e) {
    if (e.boxW > 0.0f)
        root.addComponent<eng::BoxCollider>()->size = {e.boxW, e.boxH};
    else
        root.addComponent<eng::CircleCollider>()->radius = e.radius;
}

// Obstacles tumble; the picture spins on a child so that the flight stays straight.
void addLook(eng::GameObject& root, const EnemyDef& e, int order) {
    // Everything but obstacles carries its picture on the root itself and needs no child.
    if (e.look != Look::obstacle) {
        drawn(root, pictureOf(e), order);
        return;
    }
    eng::GameObject* body = root.engine().createObject("Body", &root);
    drawn(*body, pictureOf(e), order);
    // Only the child turns. The collider, the guns and the movement sit on the root, so a tumbling
    // mine still flies and fires in its own steady direction.
    auto* spin = body->addComponent<game::RotateSelf>();
    spin->rotationV = 40.0f;
    spin->isRandomFangxiang = true;
}

eng::GameObject* turret(eng::GameObject& parent, eng::Vec2 at, float angle, int order) {
    eng::GameObject* t = parent.engine().createObject("Turret", &parent);
    t->transform().setLocalPosition(at);
    t->transform().setLocalRotation(angle);
    drawn(*t, art::kEnemyTurret, order + 1);
    return t;
}

// A boss's arm hangs from its shoulder; the gun sits in its claw.
eng::GameObject* arm(eng::GameObject& root, const Gun& g, int order) {
    eng::GameObject* a = root.engine().createObject("Arm", &root);
    a->transform().setLocalPosition({g.x, g.y});
    a->transform().setLocalRotation(g.startAngle);
    drawn(*a, art::kEnemyArm, order);
    auto* swing = a->addComponent<game::Boss04Hand>();
    swing->speed = g.turnRate;
    swing->jiange = g.turnTime;
    return a;
}

// Bosses aim with their own kind of aimer; both keep the down axis on the ship.
void addAimer(eng::GameObject& o, bool boss) {
    if (boss)
        o.addComponent<game::Enemychaoxiang>();
    else
        o.addComponent<game::chaoxiang>();
}

void easeAfter(eng::GameObject& o, eng::GameObject* target, float rate) {
    auto* follow = o.addComponent<game::chaoxiang2>();
    follow->lookTarget = target;
    follow->rotateSpeed = rate;
}

// The two swingers share their fields; one counts drawn frames, the other seconds.
template <class Swing>
void swingWith(eng::GameObject& o, const Gun& g) {
    auto* swing = o.addComponent<Swing>();
    swing->rotateSpeed = g.turnRate;
    swing->fudu = g.turnTime;
    swing->isYaobai = true;
}

// The fire point of a turning gun, with the component that turns it. `lastArm` is the arm built
// for an earlier gun of the same enemy, for a turret that follows it.
eng::GameObject* turningPoint(eng::GameObject& root, const Gun& g, bool boss, int order, eng::GameObject*& lastArm) {
    if (g.turn == Turn::arm) {
        lastArm = arm(root, g, order);
        return turret(*lastArm, {0.0f, -1.1f}, 0.0f, order);
    }
    eng::GameObject* t = turret(root, {g.x, g.y}, g.startAngle, order);
    switch (g.turn) {
        case Turn::aim: addAimer(*t, boss); break;
        case Turn::lagAim: {
            eng::GameObject* sight = root.engine().createObject("Sight", &root);
            sight->transform().setLocalPosition({g.x, g.y});
            addAimer(*sight, boss);
            easeAfter(*t, sight, g.turnRate);
            break;
        }
        case Turn::sweep:
        case Turn::sweepBack: {
            auto* sweep = t->addComponent<game::FireSaoshe>();
            sweep->rotateOffset = g.turnRate;
            sweep->jiange = g.turnTime;
            sweep->rate = g.turnTime;  // the faster-fire boost steps it a quarter faster
            sweep->isYaobai = g.turn == Turn::sweepBack;
            sweep->numChange = g.sweepSteps;
            break;
        }
        case Turn::swingFrames: swingWith<game::FireYaobai>(*t, g); break;
        case Turn::swing: swingWith<game::FireYaobaiNew>(*t, g); break;
        case Turn::orbit: {
            auto* orbit = t->addComponent<game::rounfuzhu>();
            orbit->isRound = true;
            orbit->fuzhuTransform = &root;
            orbit->aroundSpeed = g.turnRate;
            break;
        }
        case Turn::followArm:
            if (lastArm)
                easeAfter(*t, lastArm, g.turnRate);
            else
                eng::log::skipOnce("EnemyTemplates", root.name(), "a turret follows an arm that was not built");
            break;
        case Turn::fixed:
        case Turn::arm: break;
    }
    return t;
}

void addGun(eng::GameObject& root, const Gun& g, bool boss, int order, eng::GameObject*& lastArm) {
    eng::GameObject* point = &root;
    if (g.turn != Turn::fixed) {
        point = turningPoint(root, g, boss, order, lastArm);
    } else if (g.x != 0.0f || g.y != 0.0f) {
        point = root.engine().createObject("Gun", &root);
        point->transform().setLocalPosition({g.x, g.y});
    }
    auto* s = point->addComponent<game::EnemyShoot>();
    s->delay = g.delay;
    s->rate = g.rate;
    s->num = g.num;
    s->isGlobalNum = g.growing;
    // A turning point carries the direction itself; turning each shot to the ship would undo it.
    s->isMiaozhun = g.aimed && g.turn == Turn::fixed;
    s->enemyBullets = {root.engine().getTemplate(bulletOf(g.shot).name)};
    s->isYupan = g.marker;
    if (g.marker) s->yupandeng = root.engine().getTemplate(kAimMarker);
    s->gailvFashe = g.chance;
    s->intY = g.intY;
}

// Items are found by the name that itemTemplateName gives, so both sides must use that function
// for a drop to be found.
eng::ObjRef item(eng::Engine& engine, game::ItemStyle s) { return engine.getTemplate(itemTemplateName(s)); }

std::vector<eng::ObjRef> itemDrops(eng::Engine& engine) {
    std::vector<eng::ObjRef> out{item(engine, game::ItemStyle::randomItem), item(engine, game::ItemStyle::boomAdd)};
    // Takes every style from item1 to the end of the enum, so a new style added there joins the
    // drops by itself. A style that should not drop has to stand before item1.
    for (int k = static_cast<int>(game::ItemStyle::item1); k < game::kItemStyleCount; ++k)
        out.push_back(item(engine, static_cast<game::ItemStyle>(k)));
    return out;
}

// Copies the numbers that are the enemy's own from its row and those it shares with its kind from
// the rank table, and looks up the templates for drops and blast.
void setUpUnit(game::UnitStateProperty& u, const EnemyDef& e, eng::Engine& engine) {
    const RankDef& rank = rankOf(e.rank);
    u.enemyStyle = e.style;
    u.hp = e.hp;
    u.score = e.score;
    u.dropGoldsPr = rank.gems;
    u.dropGoldsPr5 = rank.gems5;
    u.dropGoldsPr20 = rank.gems20;
    u.dropGoldsLvUp = rank.gemsPerLevel;
    u.dropN = rank.gemCount;
    u.gas = item(engine, game::ItemStyle::gasAdd);
    u.gas5 = item(engine, game::ItemStyle::gasAdd5);
    u.gas20 = item(engine, game::ItemStyle::gasAdd20);
    u.dropItemsPr = rank.items;
    u.isItemDropDouble = rank.doubleItems;
    u.dropItemsId = itemDrops(engine);
    u.siwangBaozhaObj = engine.getTemplate(rank.blast);
    u.gaoliangTime = rank.flash;
    u.deathTime = rank.deathTime;
    // Either source is enough: every mid-boss and boss through its rank, and two special enemies
    // through their rows.
    u.isPorB = rank.powerUp || e.powerUp;
    u.dropP = item(engine, game::ItemStyle::powerAdd);
    u.dropB = item(engine, game::ItemStyle::boomAdd);
}

// A boss breaks up: its cluster runs through the death delay, then debris and the finale.
void setUpBoss(game::UnitStateProperty& u, eng::Engine& engine) {
    // Runs after setUpUnit and touches only fields which that leaves alone, so the cluster from
    // the rank table stays set as the first explosion.
    u.isBoss = true;
    u.deadCleanObj = engine.getTemplate(kBossFinale);
    u.isDeadTwice = true;
    u.siwangObj = engine.getTemplate(kBlastPlasma);
    u.isCreatSuipian = true;
    u.suipianN = 8;
    u.suipian = engine.getTemplate(kDebris);
}

// Three looks of rock; the random pick never shows the last of its list, so the first comes
// twice as often as the second.
std::vector<eng::SpritePtr> rockLooks() {
    return spritesOf({art::obstacleSprite(0), art::obstacleSprite(1), art::obstacleSprite(0)});
}

// The unit's side of an enemy: its tag, collider and hit points, on the object that is hit.
game::UnitStateProperty* addUnit(eng::GameObject& o, const EnemyDef& e) {
    o.setTag(game::tag::Enemys);
    addCollider(o, e);
    auto* unit = o.addComponent<game::UnitStateProperty>();
    setUpUnit(*unit, e, o.engine());
    return unit;
}

// The floating mine shows its picture on itself, for its pulse to animate.
void addFloating(eng::GameObject& root, int order) {
    std::vector<std::string> frames;
    for (int f = 0; f < art::kMineFrames; ++f) frames.push_back(art::mineFrameSprite(f));
    drawn(root, frames.front(), order);
    auto* pulse = root.addComponent<game::ZhenDonghua>();
    pulse->spriteZhen = spritesOf(frames);
    pulse->fcp = 4;
    root.addComponent<game::HitMoveUp>();
}

// The carrier flies the pattern; the rock on it is what the player hits. The carrier makes the
// shards once the rock has gone and goes itself in the same frame.
void buildMeteor(eng::GameObject& root, const EnemyDef& e) {
    eng::Engine& engine = root.engine();
    eng::GameObject* rock = engine.createObject("Rock", &root);
    drawn(*rock, pictureOf(e), rankOf(e.rank).order);
    rock->addComponent<game::RandomSprite>()->imgSprite = rockLooks();
    auto* spin = rock->addComponent<game::RotateSelf>();
    spin->rotationV = 40.0f;
    spin->isRandomFangxiang = true;
    addUnit(*rock, e);
    auto* split = root.addComponent<game::YunshiDead>();
    split->yunshi = rock;
    split->yunshi1 = engine.getTemplate(kShardLeft);
    split->yunshi2 = engine.getTemplate(kShardRight);
    root.addComponent<game::DestoryWhenObjmiss>()->dObj = rock;
}

void buildEnemy(eng::GameObject& root, const EnemyDef& e) {
    eng::Engine& engine = root.engine();
    const RankDef& rank = rankOf(e.rank);
    if (e.meteor) {
        buildMeteor(root, e);
    } else {
        if (e.floats)
            addFloating(root, rank.order);
        else
            addLook(root, e, rank.order);
        auto* unit = addUnit(root, e);
        if (e.rank == Rank::boss) setUpBoss(*unit, engine);
    }
    auto* move = root.addComponent<game::EnemyMoveAI>();
    move->MoveSpeed = e.speed;
    move->standbyAttackTime = e.T;
    eng::GameObject* lastArm = nullptr;
    for (const Gun& g : e.guns)
        if (g.shot != Shot::none) addGun(root, g, e.rank == Rank::boss, rank.order, lastArm);
    root.addComponent<game::BoundaryDestory>()->boundaryDes = kEnemyBounds;
}

// A shard of a broken meteor falls, tumbling, and drifts off to its side as it goes.
constexpr EnemyDef kShard{.rank = Rank::small, .look = Look::obstacle, .art = 0, .hp = 40, .score = 3, .radius = 0.26f,
                          .speed = 1.8f, .T = 3.0f, .style = Style::obstacle};

void buildShard(eng::GameObject& root, game::ToWark side) {
    eng::GameObject* body = root.engine().createObject("Body", &root);
    body->transform().setLocalScale(0.55f);
    drawn(*body, pictureOf(kShard), kEnemyOrder);
    body->addComponent<game::RandomSprite>()->imgSprite = rockLooks();
    addUnit(root, kShard)->siwangBaozhaObj = root.engine().getTemplate(kRockDust);
    auto* fall = root.addComponent<game::EmenyMoveDown>();
    fall->speed = kShard.speed;
    fall->speedMax = kShard.speed;
    fall->isRotate = true;
    fall->rotateObj = body;
    fall->rotationV = 160.0f;
    fall->isRandomRotate = true;
    auto* drift = root.addComponent<game::MoveLeftAndRight>();
    drift->tw = side;
    drift->speed = 1.6f;
    drift->speedAv = -1.6f;
    root.addComponent<game::BoundaryDestory>()->boundaryDes = kEnemyBounds;
}

void registerShards(eng::Engine& engine) {
    engine.registerTemplate(kShardLeft, [](eng::GameObject& r) { buildShard(r, game::ToWark::left); });
    engine.registerTemplate(kShardRight, [](eng::GameObject& r) { buildShard(r, game::ToWark::right); });
}

// Takes tables of any length, with N deduced from the array. The naming function passed in is the
// one later used for lookups, so registration and lookup agree on each name.
template <size_t N>
void registerList(eng::Engine& engine, const std::array<EnemyDef, N>& list, std::string (*name)(int)) {
    for (size_t i = 0; i < N; ++i) {
        // The builder keeps a reference to this row, which is valid because the enemy tables are
        // constants that last for the whole program.
        const EnemyDef& def = list[i];
        engine.registerTemplate(name(static_cast<int>(i)), [&def](eng::GameObject& root) { buildEnemy(root, def); });
    }
}

// Accepts 0 up to count - 1. Anything else, such as an index equal to count, is reported and
// becomes 0, so a bad number in the wave data yields the first enemy and not a name that was never
// registered.
int checkedIndex(int index, int count, const char* what) {
    if (index >= 0 && index < count) return index;
    eng::log::fallbackOnce("checkedIndex", "", eng::str("no ", what, " template ", index), "the first");
    return 0;
}

// The result is in table order: entry i is the template that name(i) gives, so callers can index
// it with the same number.
std::vector<eng::ObjRef> templatesOf(eng::Engine& engine, int count, std::string (*name)(int)) {
    std::vector<eng::ObjRef> out;
    for (int i = 0; i < count; ++i) out.push_back(engine.getTemplate(name(i)));
    return out;
}

}  // namespace

std::string smallEnemyTemplateName(int index) {
    return eng::str("small_", checkedIndex(index, kSmallEnemyTemplates, "small enemy"));
}
// The prefix is part of the key exactly as spelled; any code that writes the name out by hand has
// to match it.
std::string specialEnemyTemplateName(int index) {
    return eng::str("specail_", checkedIndex(index, kSpecialEnemyTemplates, "special enemy"));
}
std::string midBossTemplateName(int index) { return eng::str("mid_", checkedIndex(index, kMidBossTemplates, "mid-boss")); }
std::string bossTemplateName(int index) {
    int i = checkedIndex(index, kBossTemplates, "boss");
    // The big boss has a name of its own, so no template called "boss_" with its number exists.
    // Going through this function avoids having to know that.
    return i == game::kBigBoss ? std::string("bigboss") : eng::str("boss_", i);
}

void registerEnemyTemplates(eng::Engine& engine) {
    registerEffects(engine);
    registerBullets(engine);
    registerShards(engine);
    registerList(engine, kSmall, &smallEnemyTemplateName);
    registerList(engine, kSpecial, &specialEnemyTemplateName);
    registerList(engine, kMid, &midBossTemplateName);
    registerList(engine, kBoss, &bossTemplateName);
}

std::vector<eng::ObjRef> enemySmallTemplates(eng::Engine& engine) {
    return templatesOf(engine, kSmallEnemyTemplates, &smallEnemyTemplateName);
}
std::vector<eng::ObjRef> enemySpecailTemplates(eng::Engine& engine) {
    return templatesOf(engine, kSpecialEnemyTemplates, &specialEnemyTemplateName);
}
std::vector<eng::ObjRef> enemyMidTemplates(eng::Engine& engine) {
    return templatesOf(engine, kMidBossTemplates, &midBossTemplateName);
}
std::vector<eng::ObjRef> enemyBossTemplates(eng::Engine& engine) {
    return templatesOf(engine, kBossTemplates, &bossTemplateName);
}

// Call it after registerEnemyTemplates, since it finds everything by name. It replaces the
// director's four enemy lists, whose positions match the rows of the tables, and sets the boss
// warning.
void wireWaveDirector(game::Shuaguai& director, eng::Engine& engine) {
    director.enemySmall = enemySmallTemplates(engine);
    director.enemySpecail = enemySpecailTemplates(engine);
    director.enemyMid = enemyMidTemplates(engine);
    director.enemyBoss = enemyBossTemplates(engine);
    director.warningObj = engine.getTemplate(kBossWarningTemplate);
}

}  // namespace content

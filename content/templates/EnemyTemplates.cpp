#include "content/templates/EnemyTemplates.h"

#include <array>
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
#include "game/behaviours/BoundaryDestory.h"
#include "game/behaviours/DestroyCreat.h"
#include "game/behaviours/MoveDown.h"
#include "game/behaviours/MoveGas.h"
#include "game/behaviours/RotateSelf.h"
#include "game/behaviours/SoundChose.h"
#include "game/behaviours/SuipianMove.h"
#include "game/behaviours/TimeLimit.h"
#include "game/behaviours/ZhenDonghua.h"
#include "game/enemies/EnemyBulletProperty.h"
#include "game/enemies/EnemyMoveAI.h"
#include "game/enemies/EnemyShoot.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/waves/Shuaguai.h"
#include "game/state/Tags.h"

namespace content {

namespace {

namespace art = content::art;
using Style = game::UnitStateProperty::EnemyStyle;
using art::Tint;

// ---- drawing orders: enemies under the ship (10), bullets over it, effects over both
constexpr int kEnemyOrder = 5;
constexpr int kBossOrder = 4;
constexpr int kBulletOrder = 12;
constexpr int kEffectOrder = 20;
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

// Enemies enter from beyond the screen's edges (up to x 4.5, y 8), so they are only removed once
// they are well past every entry point; bullets a little sooner.
constexpr game::BoundaryDes kEnemyBounds{-7.0f, 7.0f, -8.0f, 12.0f};
constexpr game::BoundaryDes kBulletBounds{-5.0f, 5.0f, -7.0f, 9.0f};

// ---- enemy bullets: one template a pattern; a fan is a holder whose children fly apart
enum class Shot : uint8_t { none, round, needle, rice3, orb5, ring, bigOrb };
struct BulletDef {
    const char* name;
    art::EnemyBullet kind;
    Tint tint;
    float speed;
    float radius;
    int fan;       // bullets side by side
    float spread;  // degrees between two of them
    float scale;
};
constexpr std::array<BulletDef, 6> kBullets = {{
    {"EnemyBullet_round", art::EnemyBullet::Round, Tint::Orange, 3.5f, 0.1f, 1, 0.0f, 1.0f},
    {"EnemyBullet_needle", art::EnemyBullet::Needle, Tint::Red, 5.5f, 0.07f, 1, 0.0f, 1.0f},
    {"EnemyBullet_rice3", art::EnemyBullet::Rice, Tint::Pink, 3.2f, 0.07f, 3, 18.0f, 1.0f},
    {"EnemyBullet_orb5", art::EnemyBullet::Orb, Tint::Purple, 2.8f, 0.12f, 5, 14.0f, 0.7f},
    {"EnemyBullet_ring", art::EnemyBullet::Round, Tint::Cyan, 2.4f, 0.1f, 12, 30.0f, 1.0f},
    {"EnemyBullet_bigOrb", art::EnemyBullet::Orb, Tint::Yellow, 2.0f, 0.22f, 1, 0.0f, 1.4f},
}};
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
};
constexpr Gun at(Gun g, float x, float y) {
    g.x = x;
    g.y = y;
    return g;
}
constexpr Gun kNoGun{};
constexpr Gun kSwarmShot{Shot::round, 3.0f, 0.1f, 1, true, false, false, -30};
constexpr Gun kPotshot{Shot::round, 3.0f, 0.1f, 1, true, false, false, 15};
constexpr Gun kPair{Shot::needle, 2.6f, 0.15f, 2, true, false, false, 25};
constexpr Gun kBurst{Shot::needle, 3.0f, 0.12f, 3, true, false, false, 35};
constexpr Gun kSpread{Shot::rice3, 3.4f, 0.3f, 1, true, false, false, 35};
constexpr Gun kDownSpread{Shot::rice3, 3.0f, 0.3f, 2, false, false, false, 30};
constexpr Gun kHeavy{Shot::orb5, 4.0f, 0.4f, 1, true, false, true, 45};
constexpr Gun kMine{Shot::ring, 5.0f, 0.1f, 1, false, false, false, -10};
constexpr Gun kTurret{Shot::orb5, 4.0f, 0.35f, 1, true, false, false, 55};
constexpr Gun kTank{Shot::needle, 2.2f, 0.12f, 3, true, false, false, 45};
constexpr Gun kCarrier{Shot::rice3, 3.5f, 0.25f, 2, false, false, false, 55};
constexpr Gun kStation{Shot::ring, 5.0f, 0.5f, 1, false, false, false, 60};
constexpr Gun kLance{Shot::needle, 3.2f, 0.08f, 1, true, true, true, 40};
constexpr Gun kMidFan{Shot::orb5, 2.8f, 0.35f, 2, true, false, false, 65};
constexpr Gun kMidSide{Shot::needle, 2.2f, 0.12f, 3, true, false, false, 55};
constexpr Gun kMidRing{Shot::ring, 4.5f, 0.45f, 1, false, false, false, 55};
constexpr Gun kBossFan{Shot::orb5, 3.0f, 0.35f, 2, true, false, true, 70, -5.0f};
constexpr Gun kBossRing{Shot::ring, 4.5f, 0.4f, 1, false, false, false, 60, -5.0f};
constexpr Gun kBossStream{Shot::needle, 5.0f, 0.08f, 1, true, true, true, 50, -5.0f};
constexpr Gun kBossSpray{Shot::rice3, 3.0f, 0.2f, 2, false, false, false, 60, -5.0f};
constexpr Gun kBossOrbs{Shot::bigOrb, 3.5f, 0.5f, 3, true, false, false, 60, -5.0f};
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
    Guns guns;
    Style style = Style::normal;
    bool powerUp = false;
    float boxW = 0.0f, boxH = 0.0f;  // a box collider instead of the circle
};

constexpr std::array<EnemyDef, kSmallEnemyTemplates> kSmall = {{
    {Rank::small, Look::small, 0, 10, 5, 0.34f, 2.0f, 3.0f, {kSwarmShot}},
    {Rank::small, Look::small, 1, 10, 5, 0.34f, 2.0f, 3.0f, {kSwarmShot}},
    {Rank::small, Look::small, 2, 16, 6, 0.36f, 2.0f, 3.0f, {kSwarmShot}},
    {Rank::small, Look::small, 3, 16, 6, 0.36f, 2.0f, 3.0f, {kPotshot}},
    {Rank::small, Look::small, 4, 24, 8, 0.36f, 2.2f, 3.0f, {kPotshot}},
    {Rank::small, Look::small, 5, 24, 8, 0.36f, 2.2f, 3.0f, {kPotshot}},
    {Rank::small, Look::small, 6, 60, 12, 0.38f, 1.8f, 3.0f, {kPair}},
    {Rank::small, Look::small, 7, 80, 15, 0.38f, 2.5f, 2.0f, {kSpread}},
    {Rank::small, Look::small, 8, 30, 8, 0.36f, 2.0f, 3.0f, {kPotshot}},
    {Rank::small, Look::small, 9, 30, 8, 0.36f, 2.0f, 3.0f, {kPair}},
    {Rank::small, Look::obstacle, 0, 150, 10, 0.46f, 1.2f, 3.0f, {}, Style::obstacle},
    {Rank::small, Look::obstacle, 1, 180, 12, 0.46f, 1.4f, 3.0f, {}, Style::obstacle},
    {Rank::small, Look::obstacle, 2, 220, 12, 0.0f, 1.0f, 3.0f, {}, Style::obstacle, false, 1.0f, 0.6f},
    {Rank::small, Look::obstacle, 3, 120, 15, 0.4f, 1.0f, 3.0f, {kMine}, Style::obstacle},
    {Rank::small, Look::small, 14, 120, 15, 0.38f, 1.8f, 3.0f, {kBurst}},
    {Rank::small, Look::small, 15, 110, 15, 0.38f, 1.6f, 3.5f, {kSpread}},
    {Rank::small, Look::small, 16, 120, 15, 0.38f, 1.8f, 3.0f, {kBurst}},
    {Rank::small, Look::small, 17, 200, 20, 0.4f, 1.5f, 3.0f, {kHeavy}},
    {Rank::small, Look::small, 18, 200, 20, 0.4f, 1.8f, 3.0f, {kDownSpread, at(kPotshot, 0.0f, -0.3f)}},
    {Rank::small, Look::small, 19, 180, 20, 0.4f, 1.8f, 3.0f, {kBurst}},
    {Rank::small, Look::small, 20, 160, 20, 0.4f, 2.0f, 3.0f, {kSpread}},
    {Rank::small, Look::small, 21, 12, 5, 0.34f, 3.0f, 3.0f, {kSwarmShot}},
    {Rank::small, Look::small, 22, 25, 8, 0.36f, 2.4f, 3.0f, {kPotshot}},
    {Rank::small, Look::small, 23, 90, 12, 0.38f, 2.0f, 3.0f, {kPair}},
    {Rank::small, Look::small, 24, 300, 30, 0.42f, 1.5f, 4.0f, {kLance, at(kDownSpread, 0.0f, -0.3f)}},
    {Rank::small, Look::small, 25, 250, 25, 0.42f, 1.6f, 3.0f, {kHeavy}},
    {Rank::small, Look::small, 26, 220, 25, 0.42f, 2.0f, 3.0f, {kBurst, kDownSpread}},
    {Rank::small, Look::small, 27, 150, 15, 0.4f, 1.8f, 3.0f, {kSpread}},
}};

// "specail_1" is the most common enemy of the early waves, so it brings the power-ups.
constexpr std::array<EnemyDef, kSpecialEnemyTemplates> kSpecial = {{
    {Rank::special, Look::special, 0, 450, 40, 0.6f, 1.2f, 4.0f, {kTurret}},
    {Rank::special, Look::special, 1, 260, 30, 0.58f, 1.5f, 1.0f, {kTank}, Style::normal, true},
    {Rank::special, Look::special, 2, 500, 40, 0.0f, 0.9f, 3.0f, {kCarrier}, Style::normal, false, 1.1f, 0.9f},
    {Rank::special, Look::special, 3, 700, 50, 0.64f, 0.8f, 3.0f, {kStation, at(kPotshot, 0.0f, -0.4f)}},
    {Rank::special, Look::special, 4, 650, 50, 0.6f, 0.9f, 3.0f, {kHeavy, at(kTank, 0.0f, -0.4f)}},
    {Rank::special, Look::special, 5, 60, 10, 0.5f, 2.0f, 3.0f, {kSwarmShot}},
    {Rank::special, Look::special, 6, 60, 10, 0.5f, 2.0f, 3.0f, {kSwarmShot}},
    {Rank::special, Look::special, 7, 380, 35, 0.6f, 1.0f, 3.0f, {kCarrier}, Style::normal, true},
    {Rank::special, Look::special, 8, 380, 35, 0.6f, 1.0f, 3.0f, {kTurret}},
    {Rank::special, Look::special, 9, 500, 40, 0.6f, 1.0f, 3.0f, {kStation}},
}};

// Mid-boss 0 always flies straight down, so it crawls; 1 stops and sways (pattern 34: it stops
// 5 S below its entry at y 8).
constexpr std::array<EnemyDef, kMidBossTemplates> kMid = {{
    {Rank::mid, Look::mid, 0, 2400, 200, 0.95f, 0.45f, 3.0f,
     {kMidFan, at(kMidSide, -0.7f, -0.3f), at(kMidSide, 0.7f, -0.3f)}},
    {Rank::mid, Look::mid, 1, 2600, 220, 0.95f, 1.0f, 3.0f, {kMidRing, at(kMidSide, 0.0f, -0.8f)}},
    {Rank::mid, Look::mid, 2, 2200, 200, 0.95f, 0.8f, 4.0f, {kMidFan, kMidRing}},
    {Rank::mid, Look::mid, 3, 2500, 220, 0.0f, 0.8f, 3.0f, {kMidSide, at(kMidFan, -0.8f, 0.0f), at(kMidFan, 0.8f, 0.0f)},
     Style::normal, false, 1.8f, 1.6f},
}};

// Bosses 0 and 2 fly pattern 37 (down for T seconds, then stay: 1.2 x 4 s ends at y 3.2), the
// pattern-34 ones stop at y 3 and sway by T / 2, the pattern-35 ones box about at T a step.
constexpr std::array<EnemyDef, kBossTemplates> kBoss = {{
    {Rank::boss, Look::boss, 0, 6000, 1000, 1.25f, 1.2f, 4.0f, {kBossFan, at(kBossStream, -1.0f, -0.4f)}},
    {Rank::boss, Look::boss, 1, 6200, 1000, 1.2f, 1.0f, 4.0f, {kBossSpray, at(kBossOrbs, 0.0f, -0.8f)}},
    {Rank::boss, Look::boss, 2, 6500, 1000, 1.3f, 1.2f, 4.0f, {kBossRing, kBossFan}},
    {Rank::boss, Look::boss, 3, 6200, 1000, 1.25f, 1.0f, 4.0f, {kBossStream, at(kBossSpray, 0.0f, -0.6f)}},
    {Rank::boss, Look::boss, 4, 6800, 1100, 1.3f, 0.5f, 3.0f, {kBossFan, kBossRing}},
    {Rank::boss, Look::boss, 5, 6600, 1100, 1.2f, 1.0f, 4.0f, {kBossOrbs, at(kBossStream, 1.0f, -0.4f)}},
    {Rank::boss, Look::boss, 6, 6800, 1100, 1.25f, 0.5f, 3.0f, {kBossSpray, kBossStream}},
    {Rank::boss, Look::boss, 7, 7000, 1200, 1.25f, 1.0f, 4.0f,
     {kBossRing, at(kBossFan, -1.0f, -0.3f), at(kBossFan, 1.0f, -0.3f)}},
    {Rank::boss, Look::boss, 8, 7200, 1200, 1.3f, 1.0f, 4.0f, {kBossOrbs, kBossSpray, kBossStream}},
    {Rank::boss, Look::boss, 9, 7000, 1200, 1.3f, 3.0f, 4.0f, {kBossFan, at(kBossStream, 0.0f, -0.8f)}},
    {Rank::boss, Look::boss, 10, 14000, 5000, 0.0f, 3.0f, 4.0f,
     {kBossRing, at(kBossFan, -1.4f, -0.5f), at(kBossStream, 1.4f, -0.5f)}, Style::normal, false, 3.6f, 2.8f},
}};

// ---- what a rank drops and how it goes. Gem chances in percent; see the unit state for how
// the level raises them.
struct RankDef {
    float gems, gems5, gems20, gemsPerLevel;
    int gemCount;
    float items;
    bool doubleItems;
    bool powerUp;
    float deathTime;
    const char* blast;
    int order;
    float flash;
};
constexpr std::array<RankDef, 4> kRanks = {{
    {12.0f, 4.0f, 0.0f, 0.3f, 1, 1.5f, false, false, 0.05f, kBlast, kEnemyOrder, 0.05f},
    {60.0f, 15.0f, 2.0f, 0.8f, 3, 8.0f, true, false, 0.1f, kBlastPlasma, kEnemyOrder, 0.06f},
    {99.0f, 30.0f, 8.0f, 1.0f, 6, 40.0f, true, true, 0.6f, kBlastCluster, kBossOrder, 0.06f},
    {99.0f, 40.0f, 15.0f, 1.0f, 12, 99.0f, true, true, 1.6f, kBossBlastCluster, kBossOrder, 0.06f},
}};
const RankDef& rankOf(Rank r) { return kRanks[static_cast<size_t>(r)]; }

eng::ClipPtr clip(std::string_view name) { return eng::AudioLibrary::global().find(name); }

std::vector<eng::SpritePtr> spritesOf(const std::vector<std::string>& names) {
    return eng::SpriteLibrary::global().findAll(names);
}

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
    drawn(root, frames.front(), kEffectOrder);
    root.transform().setLocalScale(scale);
    auto* anim = root.addComponent<game::ZhenDonghua>();
    anim->spriteZhen = spritesOf(frames);
    anim->fcp = 12;
    root.addComponent<game::TimeLimit>()->limitTime = static_cast<float>(art::kExplosionFrames) / 12.0f;
    root.addComponent<game::SoundChose>()->soundBaozha = {clip(sound)};
}

void buildCluster(eng::GameObject& root, float spread, float keep, float rate) {
    eng::Engine& engine = root.engine();
    auto* c = root.addComponent<game::BaoZhaController>();
    c->baoZhaObj = {engine.getTemplate(kBlast), engine.getTemplate(kBlastPlasma)};
    c->offSet = spread;
    c->keepTime = keep;
    c->rate = rate;
    c->isShake = true;
}

void buildDebris(eng::GameObject& root) {
    std::vector<std::string> looks;
    for (int i = 0; i < art::kDebrisCount; ++i) looks.push_back(art::debrisSprite(i));
    drawn(root, looks.front(), kEffectOrder);
    root.addComponent<game::SuipianMove>()->sprite = spritesOf(looks);
    root.addComponent<game::MoveGas>()->offSet = 2.5f;
    root.addComponent<game::TimeLimit>()->limitTime = 1.2f;
}

// A boss's end: a flash at the centre of the screen that bursts into one last large blast.
void buildBossFinale(eng::GameObject& root) {
    auto* r = drawn(root, art::kShockwave, kEffectOrder);
    r->color = art::tintColour(Tint::White);
    root.transform().setLocalScale(4.0f);
    auto* fuse = root.addComponent<game::DestroyCreat>();
    fuse->limitTime = 0.4f;
    fuse->creatGameObj = root.engine().getTemplate(kBossFinaleBlast);
    fuse->isShake = true;
}

void buildMarker(eng::GameObject& root) {
    drawn(root, art::kAimMarker, kEffectOrder);
    root.transform().setLocalScale(1.5f);
    auto* life = root.addComponent<game::TimeLimit>();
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
    engine.registerTemplate(kBossFinaleBlast,
                            [](eng::GameObject& r) { buildBlast(r, art::Blast::Violet, 6.0f, sound::kExplosionLarge); });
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
    o.addComponent<eng::CircleCollider>()->radius = def.radius / def.scale;
    auto* hit = o.addComponent<game::EnemyBulletProperty>();
    hit->targetTag_One = game::tag::Player;
    hit->baozhaObj = o.engine().getTemplate(kBulletHit);
    auto* fly = o.addComponent<game::MoveDown>();
    fly->speed = def.speed;
    fly->speedMax = def.speed;
    o.addComponent<game::BoundaryDestory>()->boundaryDes = kBulletBounds;
}

// A fan turns with the volley (aimed at the ship, or along the enemy's own down); the holder
// outlives its last bullet by a little.
void buildFan(eng::GameObject& root, const BulletDef& def) {
    root.addComponent<game::TimeLimit>()->limitTime = 8.0f;
    float first = -0.5f * def.spread * static_cast<float>(def.fan - 1);
    for (int k = 0; k < def.fan; ++k) {
        eng::GameObject* b = root.engine().createObject("Bullet", &root);
        b->transform().setLocalRotation(first + def.spread * static_cast<float>(k));
        buildBullet(*b, def);
    }
}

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
    switch (e.look) {
        case Look::small: return art::smallEnemySprite(e.art);
        case Look::special: return art::specialEnemySprite(e.art);
        case Look::mid: return art::midBossSprite(e.art);
        case Look::boss: return art::bossSprite(e.art);
        case Look::obstacle: return art::obstacleSprite(e.art);
    }
    return art::smallEnemySprite(0);
}

void addCollider(eng::GameObject& root, const EnemyDef& e) {
    if (e.boxW > 0.0f)
        root.addComponent<eng::BoxCollider>()->size = {e.boxW, e.boxH};
    else
        root.addComponent<eng::CircleCollider>()->radius = e.radius;
}

// Obstacles tumble; the picture spins on a child so that the flight stays straight.
void addLook(eng::GameObject& root, const EnemyDef& e, int order) {
    if (e.look != Look::obstacle) {
        drawn(root, pictureOf(e), order);
        return;
    }
    eng::GameObject* body = root.engine().createObject("Body", &root);
    drawn(*body, pictureOf(e), order);
    auto* spin = body->addComponent<game::RotateSelf>();
    spin->rotationV = 40.0f;
    spin->isRandomFangxiang = true;
}

void addGun(eng::GameObject& root, const Gun& g) {
    eng::GameObject* point = &root;
    if (g.x != 0.0f || g.y != 0.0f) {
        point = root.engine().createObject("Gun", &root);
        point->transform().setLocalPosition({g.x, g.y});
    }
    auto* s = point->addComponent<game::EnemyShoot>();
    s->delay = g.delay;
    s->rate = g.rate;
    s->num = g.num;
    s->isGlobalNum = g.growing;
    s->isMiaozhun = g.aimed;
    s->enemyBullets = {root.engine().getTemplate(bulletOf(g.shot).name)};
    s->isYupan = g.marker;
    if (g.marker) s->yupandeng = root.engine().getTemplate(kAimMarker);
    s->gailvFashe = g.chance;
    s->intY = g.intY;
}

eng::ObjRef item(eng::Engine& engine, game::ItemStyle s) { return engine.getTemplate(itemTemplateName(s)); }

std::vector<eng::ObjRef> itemDrops(eng::Engine& engine) {
    std::vector<eng::ObjRef> out{item(engine, game::ItemStyle::randomItem), item(engine, game::ItemStyle::boomAdd)};
    for (int k = static_cast<int>(game::ItemStyle::item1); k < game::kItemStyleCount; ++k)
        out.push_back(item(engine, static_cast<game::ItemStyle>(k)));
    return out;
}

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
    u.isPorB = rank.powerUp || e.powerUp;
    u.dropP = item(engine, game::ItemStyle::powerAdd);
    u.dropB = item(engine, game::ItemStyle::boomAdd);
}

// A boss breaks up: its cluster runs through the death delay, then debris and the finale.
void setUpBoss(game::UnitStateProperty& u, eng::Engine& engine) {
    u.isBoss = true;
    u.deadCleanObj = engine.getTemplate(kBossFinale);
    u.isDeadTwice = true;
    u.siwangObj = engine.getTemplate(kBlastPlasma);
    u.isCreatSuipian = true;
    u.suipianN = 8;
    u.suipian = engine.getTemplate(kDebris);
}

void buildEnemy(eng::GameObject& root, const EnemyDef& e) {
    eng::Engine& engine = root.engine();
    const RankDef& rank = rankOf(e.rank);
    root.setTag(game::tag::Enemys);
    addLook(root, e, rank.order);
    addCollider(root, e);
    auto* unit = root.addComponent<game::UnitStateProperty>();
    setUpUnit(*unit, e, engine);
    if (e.rank == Rank::boss) setUpBoss(*unit, engine);
    auto* move = root.addComponent<game::EnemyMoveAI>();
    move->MoveSpeed = e.speed;
    move->standbyAttackTime = e.T;
    for (const Gun& g : e.guns)
        if (g.shot != Shot::none) addGun(root, g);
    root.addComponent<game::BoundaryDestory>()->boundaryDes = kEnemyBounds;
}

template <size_t N>
void registerList(eng::Engine& engine, const std::array<EnemyDef, N>& list, std::string (*name)(int)) {
    for (size_t i = 0; i < N; ++i) {
        const EnemyDef& def = list[i];
        engine.registerTemplate(name(static_cast<int>(i)), [&def](eng::GameObject& root) { buildEnemy(root, def); });
    }
}

int checkedIndex(int index, int count, const char* what) {
    if (index >= 0 && index < count) return index;
    eng::log::warn(eng::str("no ", what, " template ", index, "; using the first"));
    return 0;
}

std::vector<eng::ObjRef> templatesOf(eng::Engine& engine, int count, std::string (*name)(int)) {
    std::vector<eng::ObjRef> out;
    for (int i = 0; i < count; ++i) out.push_back(engine.getTemplate(name(i)));
    return out;
}

}  // namespace

std::string smallEnemyTemplateName(int index) {
    return eng::str("small_", checkedIndex(index, kSmallEnemyTemplates, "small enemy"));
}
std::string specialEnemyTemplateName(int index) {
    return eng::str("specail_", checkedIndex(index, kSpecialEnemyTemplates, "special enemy"));
}
std::string midBossTemplateName(int index) { return eng::str("mid_", checkedIndex(index, kMidBossTemplates, "mid-boss")); }
std::string bossTemplateName(int index) {
    int i = checkedIndex(index, kBossTemplates, "boss");
    return i == game::kBigBoss ? std::string("bigboss") : eng::str("boss_", i);
}

void registerEnemyTemplates(eng::Engine& engine) {
    registerEffects(engine);
    registerBullets(engine);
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

void wireWaveDirector(game::Shuaguai& director, eng::Engine& engine) {
    director.enemySmall = enemySmallTemplates(engine);
    director.enemySpecail = enemySpecailTemplates(engine);
    director.enemyMid = enemyMidTemplates(engine);
    director.enemyBoss = enemyBossTemplates(engine);
    director.warningObj = engine.getTemplate(kBossWarningTemplate);
}

}  // namespace content

#include "content/templates/WeaponTemplates.h"

#include <array>
#include <string_view>

#include "content/art/Art.h"
#include "content/art/SpriteDef.h"
#include "content/sound/Sound.h"
#include "game/state/Tags.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/behaviours/BoundaryDestory.h"
#include "game/behaviours/Penzhuang_Chaoxiangfuzhu.h"
#include "game/behaviours/RotateSelf.h"
#include "game/behaviours/TimeLimit.h"
#include "game/player/BulletMoveBolang.h"
#include "game/player/CatapultBullet.h"
#include "game/player/CharacterBulletProperty.h"
#include "game/player/CharacterSkillProperty.h"
#include "game/player/EnterFire.h"
#include "game/player/JiGuangFire.h"
#include "game/player/MoveAndTrack.h"
#include "game/player/NewRangeTar.h"
#include "game/player/SKill02.h"
#include "game/player/Skill10Jiguang.h"
#include "game/player/Skill6.h"
#include "game/player/SkillController.h"
#include "game/player/TragetLighting.h"
#include "game/player/XRaycastshoot.h"
#include "game/player/XlineController.h"
#include "game/player/rangeTesting.h"
#include "game/player/zhuizong.h"

namespace content {

namespace {

namespace art = content::art;
using art::Tint;
using game::BulletStyle;
using game::SkillStyle;

// Drawing orders: weapon shots with the gun shots, fields and beams over the ship, sparks on top.
constexpr int kShotOrder = 6;
constexpr int kFieldOrder = 12;
constexpr int kSparkOrder = 21;
// The effect art (rings, fields, blasts) is 2.56 units across; its circle covers the bright part.
constexpr float kEffectRadius = 1.1f;

eng::GameObject* part(eng::GameObject& parent, const char* name, eng::Vec2 local = {}) {
    eng::GameObject* o = parent.engine().createObject(name, &parent);
    o->transform().setLocalPosition(local);
    return o;
}

eng::SpriteRenderer* look(eng::GameObject& o, std::string_view sprite, int order, eng::Color colour = eng::Color::white()) {
    auto* r = o.addComponent<eng::SpriteRenderer>();
    r->setSprite(sprite);
    r->sortingOrder = order;
    r->color = colour;
    return r;
}

eng::Vec2 artSize(std::string_view sprite) {
    eng::SpritePtr s = eng::SpriteLibrary::global().find(sprite);
    return s ? s->worldSize() : eng::Vec2{0.2f, 0.2f};
}

// A circle for round art, a box over the bright body of long art; offset for art whose pivot is
// its bottom edge.
void colliderFor(eng::GameObject& o, std::string_view sprite, bool pivotAtBottom = false) {
    eng::Vec2 size = artSize(sprite);
    if (!pivotAtBottom && size.x > 0.8f * size.y && size.y > 0.8f * size.x) {
        o.addComponent<eng::CircleCollider>()->radius = 0.4f * size.x;
        return;
    }
    auto* box = o.addComponent<eng::BoxCollider>();
    box->size = {size.x * 0.6f, size.y * (pivotAtBottom ? 1.0f : 0.8f)};
    if (pivotAtBottom) box->offset = {0.0f, size.y * 0.5f};
}

struct AreaValues {
    SkillStyle style;
    float attack;  // per tick
    float period;  // seconds between ticks
    bool bullets;  // also erases enemy bullets
    bool shake = false;
};

// Tagged as a player shot, so that the ray-cast beam passes through it as through the other shots.
game::CharacterSkillProperty* area(eng::GameObject& o, const AreaValues& v) {
    o.setTag(game::tag::PlaneBullets);
    auto* a = o.addComponent<game::CharacterSkillProperty>();
    a->skillStyle = v.style;
    a->attack = v.attack;
    a->attackSpeed = v.period;
    a->isShake = v.shake;
    a->targetTag_One = game::tag::Enemys;
    if (v.bullets) {
        a->targetTag_Two = game::tag::EnemyBullets;
        a->targetTag_Three = game::tag::EnemyBulletsUn;
    }
    a->isCreatBaozha = true;
    a->baozha = o.engine().getTemplate(kWeaponSpark);
    return a;
}

void lifetime(eng::GameObject& o, float seconds) { o.addComponent<game::TimeLimit>()->limitTime = seconds; }

struct ShotValues {
    BulletStyle style;
    float attack;
    float attackLvUp;
};

// A shot of the weapons: its art and collider, its hit rule, and gone off screen.
void weaponShot(eng::GameObject& root, std::string_view sprite, const ShotValues& v) {
    root.setTag(game::tag::PlaneBullets);
    look(root, sprite, kShotOrder);
    colliderFor(root, sprite);
    auto* hit = root.addComponent<game::CharacterBulletProperty>();
    hit->bulletStyle = v.style;
    hit->attack = v.attack;
    hit->attackLvUp = v.attackLvUp;
    hit->targetTag_One = game::tag::Enemys;
    hit->baozhaObj = root.engine().getTemplate(kWeaponSpark);
    root.addComponent<game::BoundaryDestory>();
}

game::MoveAndTrack* flies(eng::GameObject& root, float speed, float kick = 0.0f) {
    auto* m = root.addComponent<game::MoveAndTrack>();
    m->speed = speed;
    m->Offset = kick;
    return m;
}

// A seeker on its own child, so that its growing circle never counts as the shot's hit collider.
game::NewRangeTar* seeker(eng::GameObject& shot, game::TrackType type) {
    eng::GameObject* s = part(shot, "Seeker");
    s->addComponent<eng::CircleCollider>();
    auto* t = s->addComponent<game::NewRangeTar>();
    t->trackType = type;
    t->parBultObj = &shot;
    return t;
}

// A spawner of mirrored pairs of `shot` for `life` seconds.
void pairSpawner(eng::GameObject& root, const char* shot, float every, float life) {
    auto* p = root.addComponent<game::SKill02>();
    p->skillGameObj = root.engine().getTemplate(shot);
    p->timeAv = every;
    lifetime(root, life);
}

// ---- the shots the weapons send out

void registerShots(eng::Engine& engine) {
    engine.registerTemplate(kWeaponSpark, [](eng::GameObject& root) {
        look(root, art::sparkSprite(Tint::White), kSparkOrder);
        root.transform().setLocalScale(0.7f);
        lifetime(root, 0.1f);
    });
    engine.registerTemplate(kHomingMissile, [](eng::GameObject& root) {
        weaponShot(root, art::missileSprite(1), {.style = BulletStyle::missile, .attack = 14.0f, .attackLvUp = 2.5f});
        addSeekingFlight(root, {game::TrackType::OneTrackSlerp, 5.0f, 8.0f, 13.0f, 1.5f});
        lifetime(root, 4.0f);
    });
    engine.registerTemplate(kWaveShot, [](eng::GameObject& root) {
        weaponShot(root, art::playerShotSprite(art::ShotStyle::Orb, Tint::Green),
                   {.style = BulletStyle::normal, .attack = 12.0f, .attackLvUp = 2.0f});
        auto* w = root.addComponent<game::BulletMoveBolang>();
        w->keepTime = 2.5f;
        w->speed = 7.0f;
        w->offsetTime = 0.8f;
        w->offsetRange = 0.6f;
    });
    // A link flies straight at the nearest enemy the chain has not hit yet.
    engine.registerTemplate(kChainLink, [](eng::GameObject& root) {
        weaponShot(root, art::playerShotSprite(art::ShotStyle::Shard, Tint::Yellow),
                   {.style = BulletStyle::normal, .attack = 16.0f, .attackLvUp = 3.0f});
        root.getComponent<game::CharacterBulletProperty>()->isCatapult = true;
        flies(root, 11.0f);
        auto* s = seeker(root, game::TrackType::OneTrackNormal);
        s->rotationAngle = 0.0f;
        s->isCatapult = true;
    });
    engine.registerTemplate(kAimGhost, [](eng::GameObject&) {});
    engine.registerTemplate(kFinderMissile, [](eng::GameObject& root) {
        eng::Engine& e = root.engine();
        weaponShot(root, art::missileSprite(2), {.style = BulletStyle::missile, .attack = 18.0f, .attackLvUp = 3.0f});
        auto* m = flies(root, 4.0f, 8.0f);
        m->speedAv = 12.0f;
        m->speedMax = 14.0f;
        eng::GameObject* f = part(root, "Finder");
        f->addComponent<eng::CircleCollider>();
        auto* finder = f->addComponent<game::rangeTesting>();
        finder->oriObj = e.getTemplate(kAimGhost);
        finder->parentGameObj = &root;
        finder->trackTime = 3.0f;
        finder->turnSpeed = 6.0f;
        lifetime(root, 4.0f);
    });
    // The bolt is drawn 0.96 units long; stretched 6.03 times it is as long as the bolt's own
    // y scale asks (distance / 11 x 1.9), so it reaches its target.
    engine.registerTemplate(kZapBolt, [](eng::GameObject& root) {
        root.addComponent<game::TragetLighting>();
        eng::GameObject* bolt = part(root, "Bolt");
        look(*bolt, art::boltSprite(Tint::Yellow, 0), kFieldOrder);
        bolt->transform().setLocalScale({1.0f, 11.0f / 1.9f / artSize(art::boltSprite(Tint::Yellow, 0)).y});
        root.addComponent<eng::CircleCollider>()->radius = 0.9f;
        area(root, {.style = SkillStyle::aoe, .attack = 40.0f, .period = 0.3f, .bullets = true});
        lifetime(root, 0.32f);
    });
    engine.registerTemplate(kProximityMine, [](eng::GameObject& root) {
        eng::Engine& e = root.engine();
        root.setTag(game::tag::PlaneBullets);
        look(root, art::kAimMarker, kShotOrder, art::tintColour(Tint::Yellow));
        root.transform().setLocalScale(0.6f);
        root.addComponent<eng::CircleCollider>()->radius = 0.8f;
        auto* mine = root.addComponent<game::EnterFire>();
        mine->style = game::EnterFire::Style::targetfire;
        mine->ziDan = e.getTemplate(kZapBolt);
        mine->kaiHuoDh = e.getTemplate(kWeaponSpark);
        mine->isKaihuo = true;
        flies(root, 1.2f);
        // Spent once it has gone off: half a second after it first touches an enemy.
        auto* fuse = root.addComponent<game::Penzhuang_Chaoxiangfuzhu>();
        fuse->tagString = game::tag::Enemys;
        fuse->keeptime = 6.0f;
    });
    engine.registerTemplate(kTrackingOrb, [](eng::GameObject& root) {
        weaponShot(root, art::playerShotSprite(art::ShotStyle::Orb, Tint::Blue),
                   {.style = BulletStyle::aoe, .attack = 10.0f, .attackLvUp = 2.0f});
        addSeekingFlight(root, {game::TrackType::XTrack, 8.0f, 0.0f, 50.0f, 0.3f});
    });
}

// ---- the 13 weapons

// 1, riding: twin blinking lasers. Each blink lets go of the enemies and finds them again.
void twinLasers(eng::GameObject& root) {
    for (float x : {-0.3f, 0.3f}) {
        eng::GameObject* point = part(root, "LaserPoint", {x, 0.3f});
        eng::GameObject* laser = part(*point, "Laser");
        look(*laser, art::laserSprite(Tint::Cyan), kFieldOrder);
        laser->transform().setLocalScale({1.0f, game::JiGuangFire::kLength});
        colliderFor(*laser, art::laserSprite(Tint::Cyan), true);
        area(*laser, {.style = SkillStyle::normal, .attack = 3.0f, .period = 0.05f, .bullets = false});
        eng::GameObject* muzzle = part(*point, "Muzzle");
        look(*muzzle, art::muzzleSprite(Tint::Cyan), kFieldOrder);
        muzzle->transform().setLocalScale(0.5f);
        auto* fire = point->addComponent<game::JiGuangFire>();
        fire->gameObjActive = laser;
        fire->donghuaObj = muzzle;
        fire->soundFire = eng::AudioLibrary::global().find(sound::kLaser);
    }
    lifetime(root, 3.0f);
}

// 3: a column of light at the ship's x from the bottom of the screen up: charge, then the beam.
void columnBeam(eng::GameObject& root) {
    root.addComponent<game::Skill6>();
    eng::GameObject* charge = part(root, "Charge", {0.0f, -3.6f});
    look(*charge, art::muzzleSprite(Tint::Purple), kFieldOrder);
    charge->transform().setLocalScale(1.6f);
    charge->setActive(false);
    // From below the bottom of the screen to above its top, under the ship.
    eng::GameObject* beam = part(root, "Beam", {0.0f, -5.8f});
    look(*beam, art::beamSprite(Tint::Purple), kShotOrder);
    beam->transform().setLocalScale({3.0f, game::XRaycastshoot::kLengthPerUnit * 11.8f});
    colliderFor(*beam, art::beamSprite(Tint::Purple), true);
    area(*beam, {.style = SkillStyle::normal, .attack = 6.0f, .period = 0.1f, .bullets = true});
    beam->setActive(false);
    auto* s = root.addComponent<game::Skill10Jiguang>();
    s->kaihuoGameObj = charge;
    s->fasheGameObj = beam;
    s->shootTime = 2.0f;
}

// A field of effect art around where the weapon stands (or rides).
void field(eng::GameObject& root, std::string_view sprite, Tint tint, float scale, const AreaValues& v, float life) {
    look(root, sprite, kFieldOrder, art::tintColour(tint));
    root.transform().setLocalScale(scale);
    root.addComponent<eng::CircleCollider>()->radius = kEffectRadius;
    area(root, v);
    lifetime(root, life);
}

// 6: a chain of five links that bounce from enemy to enemy.
void bouncingChain(eng::GameObject& root) {
    auto* chain = root.addComponent<game::CatapultBullet>();
    chain->n_Cata = 5;
    chain->bullet = root.engine().getTemplate(kChainLink);
    lifetime(root, 4.0f);
}

// 10: an orb that glides up toward a point high above where it was cast, slowing as it goes.
void risingOrb(eng::GameObject& root) {
    eng::GameObject* anchor = part(root, "Anchor", {0.0f, 7.0f});
    eng::GameObject* orb = part(root, "Orb");
    look(*orb, art::playerShotSprite(art::ShotStyle::Orb, Tint::Pink), kFieldOrder);
    orb->transform().setLocalScale(1.6f);
    colliderFor(*orb, art::playerShotSprite(art::ShotStyle::Orb, Tint::Pink));
    area(*orb, {.style = SkillStyle::normal, .attack = 5.0f, .period = 0.1f, .bullets = true});
    orb->addComponent<game::zhuizong>()->target = anchor;
    lifetime(root, 2.5f);
}

// 11, riding: the ray-cast beam, which stops at the first thing in its way.
void rayBeam(eng::GameObject& root) {
    eng::Engine& e = root.engine();
    eng::GameObject* beam = part(root, "Beam", {0.0f, 0.3f});
    look(*beam, art::beamSprite(Tint::Cyan), kFieldOrder);
    auto* ray = beam->addComponent<game::XRaycastshoot>();
    ray->attack = 2.0f;
    ray->attackLvUp = 1.0f;
    ray->baozhaObj = e.getTemplate(kWeaponSpark);
    eng::GameObject* muzzle = part(root, "Muzzle", {0.0f, 0.3f});
    look(*muzzle, art::muzzleSprite(Tint::Cyan), kFieldOrder);
    muzzle->transform().setLocalScale(0.7f);
    auto* x = root.addComponent<game::XlineController>();
    x->xlineObj = beam;
    x->donghuaObj = muzzle;
    lifetime(root, 2.5f);
}

// 12, riding: two blades circling the ship.
void guardianBlades(eng::GameObject& root) {
    root.addComponent<game::RotateSelf>()->rotationV = 240.0f;
    for (float x : {-1.4f, 1.4f}) {
        eng::GameObject* blade = part(root, "Blade", {x, 0.0f});
        std::string sprite = art::playerShotSprite(art::ShotStyle::Crescent, Tint::Purple);
        look(*blade, sprite, kFieldOrder);
        blade->transform().setLocalScale(2.0f);
        colliderFor(*blade, sprite);
        area(*blade, {.style = SkillStyle::normal, .attack = 6.0f, .period = 0.15f, .bullets = true});
    }
    lifetime(root, 3.0f);
}

using WeaponBuilder = void (*)(eng::GameObject&);

// By weapon id 1..13. The riding ones (1, 4, 7, 11, 12) are made children of the ship when cast.
constexpr std::array<WeaponBuilder, game::SkillController::kWeaponCount> kWeapons = {
    &twinLasers,
    [](eng::GameObject& r) { pairSpawner(r, kHomingMissile, 0.2f, 1.0f); },
    &columnBeam,
    [](eng::GameObject& r) {
        field(r, art::kShockwave, Tint::Cyan, 1.0f,
              {.style = SkillStyle::aoe, .attack = 5.0f, .period = 0.2f, .bullets = true},
              2.0f);
        r.addComponent<game::RotateSelf>()->rotationV = 90.0f;
    },
    [](eng::GameObject& r) { pairSpawner(r, kWaveShot, 0.1f, 0.6f); },
    &bouncingChain,
    [](eng::GameObject& r) {
        field(r, art::kEnergyField, Tint::Green, 2.2f,
              {.style = SkillStyle::aoe, .attack = 10.0f, .period = 0.25f, .bullets = true, .shake = true},
              4.0f);
    },
    [](eng::GameObject& r) { pairSpawner(r, kFinderMissile, 0.15f, 0.35f); },
    [](eng::GameObject& r) { pairSpawner(r, kProximityMine, 0.2f, 0.5f); },
    &risingOrb,
    &rayBeam,
    &guardianBlades,
    [](eng::GameObject& r) { pairSpawner(r, kTrackingOrb, 0.1f, 0.4f); },
};

}  // namespace

std::string weaponTemplateName(int id) {
    if (id < 1 || id > game::SkillController::kWeaponCount) {
        eng::log::fallbackOnce("weaponTemplateName", "", eng::str("no special weapon ", id), "weapon 1");
        id = 1;
    }
    return eng::str("SpecialWeapon_", id < 10 ? "0" : "", id);
}

void registerWeaponTemplates(eng::Engine& engine) {
    registerShots(engine);
    for (int id = 1; id <= game::SkillController::kWeaponCount; ++id)
        engine.registerTemplate(weaponTemplateName(id), kWeapons[static_cast<size_t>(id - 1)]);
}

void addSeekingFlight(eng::GameObject& shot, const SeekingFlight& f) {
    auto* m = flies(shot, f.speed);
    m->speedAv = f.accel;
    m->speedMax = f.speedMax;
    game::NewRangeTar* s = seeker(shot, f.type);
    switch (f.type) {
        case game::TrackType::OneTrackSlerp: s->trackNum = f.turn; break;
        case game::TrackType::XTrack: s->XtrackTime = f.turn; break;
        case game::TrackType::OneTrackNormal: break;
    }
}

void addShipSkills(eng::GameObject& shipRoot) {
    auto* c = shipRoot.addComponent<game::SkillController>();
    // The weapon pick-ups set the base interval of the weapon they give.
    c->isGobleRate = true;
    c->skillIdRate = 1.0f;
    for (int id = 1; id <= game::SkillController::kWeaponCount; ++id)
        c->skillsObj.push_back(shipRoot.engine().getTemplate(weaponTemplateName(id)));
}

void addBombDamageArea(eng::GameObject& bombRoot) {
    bombRoot.addComponent<eng::CircleCollider>()->radius = kEffectRadius;
    area(bombRoot, {.style = SkillStyle::aoe, .attack = 40.0f, .period = 0.25f, .bullets = true, .shake = true});
}

}  // namespace content

#include "content/templates/ShipTemplates.h"

#include <array>
#include <vector>

#include "content/art/Art.h"
#include "content/art/Glyphs.h"
#include "content/templates/Captions.h"
#include "content/art/SpriteDef.h"
#include "content/templates/GunTemplates.h"
#include "content/templates/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleTexts.h"
#include "game/behaviours/FireDonghua.h"
#include "game/behaviours/MoveUp.h"
#include "game/behaviours/MoveWithCharactor.h"
#include "game/behaviours/ParticleSizeSet.h"
#include "game/behaviours/TimeLimit.h"
#include "game/behaviours/ZhenDonghua.h"
#include "game/player/BackFire.h"
#include "game/player/CharacterStateProperty.h"
#include "game/player/Characters.h"
#include "game/player/CitieChange.h"
#include "game/player/GuangSu.h"
#include "game/player/JoyStick.h"
#include "game/player/Lighter.h"
#include "game/player/PlayerController.h"
#include "game/player/SkillGensui.h"
#include "game/player/TrailCengji.h"
#include "game/state/Tags.h"

namespace content {

namespace {

namespace art = content::art;

constexpr const char* kBaohu = "ShipBaohu";
constexpr const char* kDeathBlast = "ShipDeathBlast";
constexpr const char* kExhaust = "ShipExhaust";
constexpr const char* kLostPowerEn = "ShipLostPowerEn";
constexpr const char* kLostPowerCn = "ShipLostPowerCn";
constexpr const char* kLostPowerSprite = "fx_lost_power";
constexpr eng::Color kLostPowerRed = art::hex(0xff5a4a);
constexpr eng::Color kLostPowerInk = art::hex(0x2a0a08);

// Drawing orders: trails under the glow under the ship.
constexpr int kTrailOrder = 8;
constexpr int kGlowOrder = 9;
constexpr int kShipOrder = 10;
// Above the ship (10) and the weapons' fields (12), but below their hit sparks (21).
constexpr int kEffectOrder = 20;

// The bombs: a flash over the screen for the low ones, a field around the ship for the others.
struct BombLook {
    // The bomb builders keep a copy of this view, not of the text, so it must point at characters
    // that outlive the templates, as the art constants do.
    std::string_view sprite;
    art::Tint tint;
    float scale;
    float life;
};
// The position is the bomb's index in its template name and in PlayerController's list, so
// reordering entries gives ships other bombs. An entry missing at the end still compiles and
// becomes one with scale 0 and life 0.
constexpr std::array<BombLook, game::PlayerController::kBoomCount> kBombLooks = {{
    {.sprite = art::kBombBlast, .tint = art::Tint::Orange, .scale = 6.0f, .life = 1.2f},  // 0: ships 0..14
    {.sprite = art::kShockwave, .tint = art::Tint::Cyan, .scale = 6.0f, .life = 1.2f},  // 1: ship 15
    {.sprite = art::kEnergyField, .tint = art::Tint::Green, .scale = 3.0f, .life = 1.5f},  // 2: ship 16
    {.sprite = art::kShockwave, .tint = art::Tint::Purple, .scale = 4.0f, .life = 1.2f},  // 3: ship 17
    {.sprite = art::kEnergyField, .tint = art::Tint::Yellow, .scale = 3.5f, .life = 1.5f},  // 4: ship 20
    {.sprite = art::kBombBlast, .tint = art::Tint::Red, .scale = 4.0f, .life = 1.2f},  // 5: ship 18
    {.sprite = art::kShockwave, .tint = art::Tint::Pink, .scale = 4.0f, .life = 1.2f},  // 6: ship 19's slot
    {.sprite = art::kBombBlast, .tint = art::Tint::Blue, .scale = 3.0f, .life = 0.8f},  // 7: ship 21, into form 2
    {.sprite = art::kShockwave, .tint = art::Tint::White, .scale = 3.0f, .life = 0.8f},  // 8: ship 21, back to form 1
}};

// A copy of a template that shows a sprite for a while and is gone.
void shortLived(eng::GameObject& root, std::string_view sprite, eng::Color colour, float scale, float life) {
    auto* r = root.addComponent<eng::SpriteRenderer>();
    r->setSprite(sprite);
    r->color = colour;
    r->sortingOrder = kEffectOrder;
    root.transform().setLocalScale(scale);
    root.addComponent<game::TimeLimit>()->limitTime = life;
}

// The alpha given here replaces the one of the tint colour; it is not multiplied with it.
eng::Color tintOf(art::Tint t, float alpha = 1.0f) {
    eng::Color c = art::tintColour(t);
    c.a = alpha;
    return c;
}

void registerBombs(eng::Engine& engine) {
    for (int i = 0; i < game::PlayerController::kBoomCount; ++i) {
        const BombLook& look = kBombLooks[static_cast<size_t>(i)];
        engine.registerTemplate(shipBombTemplateName(i), [look](eng::GameObject& root) {
            shortLived(root, look.sprite, tintOf(look.tint, 0.85f), look.scale, look.life);
            addBombDamageArea(root);
        });
    }
    // Ship 16's shield lasts as long as the blink its bomb starts.
    engine.registerTemplate(kBaohu, [](eng::GameObject& root) {
        shortLived(root, art::kShield, eng::Color::white(), 1.2f, game::CharacterStateProperty::kBlinkTime);
        root.addComponent<game::SkillGensui>();  // it rides with the ship
    });
}

std::vector<eng::SpritePtr> spritesOf(const std::vector<std::string>& names) {
    return eng::SpriteLibrary::global().findAll(names);
}

void registerEffects(eng::Engine& engine) {
    engine.registerTemplate(kDeathBlast, [](eng::GameObject& root) {
        std::vector<std::string> frames;
        for (int f = 0; f < art::kExplosionFrames; ++f) frames.push_back(art::explosionSprite(art::Blast::Fire, f));
        shortLived(root, frames.front(), eng::Color::white(), 2.5f, 0.8f);
        auto* anim = root.addComponent<game::ZhenDonghua>();
        anim->spriteZhen = spritesOf(frames);
        anim->fcp = 10;
    });
    // The engine's flame burns as long as the ship flies.
    engine.registerTemplate(kExhaust, [](eng::GameObject& root) {
        std::vector<std::string> frames;
        for (int f = 0; f < art::kFlameFrames; ++f) frames.push_back(art::flameSprite(f));
        auto* r = root.addComponent<eng::SpriteRenderer>();
        r->setSprite(frames.front());
        r->sortingOrder = kGlowOrder;
        auto* flame = root.addComponent<game::FireDonghua>();
        flame->spriteFire = spritesOf(frames);
        flame->fcp = 12;
        flame->keepTime = 0.0f;
    });
    // The caption rises from the ship for a second: block letters in English, the game's font in
    // Chinese.
    if (!eng::SpriteLibrary::global().contains(kLostPowerSprite))
        eng::SpriteLibrary::global().add(kLostPowerSprite, 256, 48, [] {
            art::SpriteDef def{kLostPowerSprite, 256, 48, {0.5f, 0.5f}, 100.0f, [](art::Canvas& c) {
                                   art::drawWord(c, game::battle_texts::kLostPowerCaption[2], c.centre(),
                                                 30.0f, kLostPowerRed, kLostPowerInk);
                               }};
            return art::drawSprite(def);
        });
    engine.registerTemplate(kLostPowerEn, [](eng::GameObject& root) {
        shortLived(root, kLostPowerSprite, eng::Color::white(), 1.0f, 1.0f);
        root.addComponent<game::MoveUp>()->speed = 1.5f;
    });
    engine.registerTemplate(kLostPowerCn, [](eng::GameObject& root) {
        addChineseCaption(root, game::battle_texts::kLostPowerCaption, kLostPowerRed, kLostPowerInk, kEffectOrder);
        root.addComponent<game::TimeLimit>()->limitTime = 1.0f;
        root.addComponent<game::MoveUp>()->speed = 1.5f;
    });
}

// Builds a table with one entry per ship id by calling `name` for each. An id without a ship gets
// an empty string instead of being left out, so entry 20 still belongs to ship 20 although there
// is no ship 19.
std::vector<std::string> perShip(std::string (*name)(int)) {
    std::vector<std::string> out;
    for (int id = 0; id < art::kShipIdCount; ++id) out.push_back(art::shipExists(id) ? name(id) : std::string());
    return out;
}

eng::GameObject* child(eng::GameObject& parent, const char* name, eng::Vec2 at) {
    eng::GameObject* o = parent.engine().createObject(name, &parent);
    o->transform().setLocalPosition(at);
    return o;
}

// The glow: white first colour, tinted by the per-ship table, flickering to the ship's colour.
void addGlow(eng::GameObject& root, int id) {
    eng::GameObject* o = child(root, "Lighter", {0.0f, -0.45f});
    o->addComponent<eng::SpriteRenderer>()->sortingOrder = kGlowOrder;
    auto* l = o->addComponent<game::Lighter>();
    l->spriteLights = perShip(&art::shipLightSprite);
    // Only red, green and blue come from the ship's tint; the alpha is fixed at 0.8.
    eng::Color second = art::tintColour(art::shipTint(id));
    l->eR = second.r, l->eG = second.g, l->eB = second.b, l->eA = 0.8f;
}

// The five trails are stored in level order, so level 1 is entry 0 and level 5 is entry 4. All
// start inactive, so no trail shows until one is switched on.
void addTrails(eng::GameObject& root) {
    eng::GameObject* o = child(root, "GuangSu", {0.0f, -0.6f});
    auto* g = o->addComponent<game::GuangSu>();
    for (int level = 1; level <= 5; ++level) {
        eng::GameObject* t = child(*o, "Trail", {});
        t->addComponent<eng::SpriteRenderer>()->setSprite(art::trailSprite(level));
        t->setActive(false);
        g->tuoWei.push_back(t);
    }
    auto* order = o->addComponent<game::TrailCengji>();
    order->isUI = false;
    order->order = kTrailOrder;
}

void addExhaust(eng::GameObject& root) {
    eng::GameObject* o = child(root, "BackFire", {0.0f, -0.5f});
    eng::ObjRef exhaust = root.engine().getTemplate(kExhaust);
    // The list has an entry for each ship id, the unused one included, so it can be indexed by id;
    // all entries refer to the same exhaust template.
    o->addComponent<game::BackFire>()->bF.assign(art::kShipIdCount, exhaust);
}

// Navigation lights at the wing tips, red to port and green to starboard, kept beside the ship.
void addWingLights(eng::GameObject& root) {
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject* o = child(root, "Wing light", {0.34f * side, 0.0f});
        auto* r = o->addComponent<eng::SpriteRenderer>();
        r->setSprite(art::sparkSprite(side < 0.0f ? art::Tint::Red : art::Tint::Green));
        r->sortingOrder = kShipOrder + 1;
        o->transform().setLocalScale(0.35f);
        auto* beside = o->addComponent<game::MoveWithCharactor>();
        beside->offset = 0.34f;
        beside->left = side;
    }
}

// Sparks thrown back from the engine; the engine boost makes them larger.
void addEngineSparks(eng::GameObject& root) {
    eng::GameObject* o = child(root, "Engine sparks", {0.0f, -0.55f});
    o->transform().setLocalRotation(180.0f);  // thrown backwards, along the ship's down
    auto* sparks = o->addComponent<eng::ParticleEmitter>();
    sparks->sprite = eng::SpriteLibrary::global().find(art::sparkSprite(art::Tint::Orange));
    sparks->sortingOrder = kTrailOrder;
    sparks->rate = 12.0f;
    sparks->spread = 30.0f;
    sparks->startSpeed = 2.5f;
    sparks->startLifetime = 0.35f;
    sparks->maxParticles = 16;
    sparks->startColor = eng::Color{1.0f, 1.0f, 1.0f, 0.6f};  // the boost's sizes are large: keep them faint
    o->addComponent<game::ParticleSizeSet>();
}

// The field is a child with its own tag and collider, which keeps its circle apart from the small
// one on the ship's root.
void addMagnet(eng::GameObject& root) {
    eng::GameObject* o = child(root, game::tag::Citie, {});
    o->setTag(game::tag::Citie);
    o->addComponent<eng::CircleCollider>();
    auto* r = o->addComponent<eng::SpriteRenderer>();
    r->setSprite(art::kMagnetRing);
    r->sortingOrder = kTrailOrder;
    auto* c = o->addComponent<game::CitieChange>();
    c->cMix = 1.0f;
    c->cMax = 3.0f;
    c->aMix = 0.0f;
    c->aMax = 0.35f;
}

constexpr int kTwoFormShip = 21;

void buildShip(eng::GameObject& root, int id) {
    eng::Engine& engine = root.engine();
    root.setTag(game::tag::Player);
    auto* r = root.addComponent<eng::SpriteRenderer>();
    r->sortingOrder = kShipOrder;
    // The two-form ship is drawn by its form parts (its gun rig); its root shows no picture.
    if (id != kTwoFormShip) root.addComponent<game::Characters>()->spriteCharacters = perShip(&art::shipSprite);
    root.addComponent<eng::CircleCollider>()->radius = 0.12f;
    auto* control = root.addComponent<game::PlayerController>();
    for (int i = 0; i < game::PlayerController::kBoomCount; ++i)
        control->boom.push_back(engine.getTemplate(shipBombTemplateName(i)));
    control->baohu = engine.getTemplate(kBaohu);
    auto* state = root.addComponent<game::CharacterStateProperty>();
    state->isGobleHp = true;  // hits reach the ship through the global hit points
    state->isGetHurt = false;  // every new ship starts with its blink
    state->hurtObj = &root;
    state->gaoliangObj = &root;
    state->siwangBaozhaObj = engine.getTemplate(kDeathBlast);
    state->ziLostPowerCn = engine.getTemplate(kLostPowerCn);
    state->ziLostPowerEn = engine.getTemplate(kLostPowerEn);
    addShipSkills(root);
    addGlow(root, id);
    addTrails(root);
    addExhaust(root);
    addEngineSparks(root);
    addWingLights(root);
    addMagnet(root);
    addShipGuns(root, id);
}

}  // namespace

// The number in the name is the id plus one, padded to two digits: id 8 gives "Character_c09", id
// 9 "Character_c10" and id 21 "Character_c22".
std::string shipTemplateName(int id) {
    if (!art::shipExists(id)) {
        eng::log::fallbackOnce("shipTemplateName", "", eng::str("no ship with id ", id), "ship 0");
        id = 0;
    }
    int n = id + 1;
    return eng::str("Character_c", n < 10 ? "0" : "", n);
}

// The index is not checked; one outside the bomb list gives a name that registerBombs does not
// register.
std::string shipBombTemplateName(int index) { return eng::str("ShipBoom_", index); }

void registerShipTemplates(eng::Engine& engine) {
    registerBombs(engine);
    registerEffects(engine);
    for (int id = 0; id < art::kShipIdCount; ++id) {
        // Without this skip, shipTemplateName would fall back to ship 0 for id 19, and a second
        // builder would be registered under ship 0's name.
        if (!art::shipExists(id)) continue;
        engine.registerTemplate(shipTemplateName(id), [id](eng::GameObject& root) { buildShip(root, id); });
    }
}

// The knob is the stick's first child and draws over the base through a canvas of its own; the
// large clear area last in the stick takes the press anywhere on the screen, so that the stick's
// object receives the drag of every touch.
eng::GameObject* buildJoyStick(eng::Engine& engine) {
    eng::GameObject* canvasObj = engine.createObject("JoyStickCanvas");
    auto* canvas = canvasObj->addComponent<eng::ui::Canvas>();
    canvas->sortingOrder = -1;  // under the battle's buttons, which take their presses first
    eng::GameObject* stickObj = engine.createObject("JoyStick", canvasObj);
    eng::GameObject* knob = engine.createObject("Knob", stickObj);
    eng::ui::RectTransform::of(*knob).sizeDelta = {90.0f, 90.0f};
    auto* knobImage = knob->addComponent<eng::ui::Image>();
    knobImage->setSprite(art::kStickKnob);
    // Knob and base ignore presses, so that these reach the touch area.
    knobImage->raycastTarget = false;
    auto* knobLayer = knob->addComponent<eng::ui::Canvas>();
    knobLayer->overrideSorting = true;
    // Copied from the stick's canvas so that the knob also stays under the battle's buttons; a
    // higher order would lift it over them.
    knobLayer->sortingOrder = canvas->sortingOrder;
    eng::GameObject* base = engine.createObject("Base", stickObj);
    // The base fills the stick's rectangle, so it follows the stick's size and needs none of its
    // own.
    eng::ui::RectTransform::of(*base).stretch();
    auto* baseImage = base->addComponent<eng::ui::Image>();
    baseImage->setSprite(art::kStickBase);
    baseImage->raycastTarget = false;
    eng::GameObject* area = engine.createObject("TouchArea", stickObj);
    eng::ui::RectTransform::of(*area).sizeDelta = {8000.0f, 8000.0f};
    // A clear image draws nothing but still takes presses, because its raycastTarget is left on,
    // unlike the other two images.
    area->addComponent<eng::ui::Image>()->color = eng::Color::clear();
    // Sized when it is created, so its values go in with it.
    game::JoyStick stick;
    stick.DoDis = 12.0f;
    stick.maxDis = 70.0f;
    stick.width = 200.0f;
    stick.height = 200.0f;
    stick.biLi = game::Bili::hBi;
    // These fields do not follow the order of the children: firstChild is the base, although the
    // knob was created first.
    stick.firstChild = base;
    stick.secondChild = knob;
    stickObj->addComponent<game::JoyStick>(stick);
    return stickObj;
}

}  // namespace content

#include "content/templates/ItemTemplates.h"

#include <array>
#include <string>
#include <string_view>

#include "content/art/Art.h"
#include "content/art/Glyphs.h"
#include "content/templates/Captions.h"
#include "content/art/SpriteDef.h"
#include "content/sound/Sound.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleTexts.h"
#include "game/battle/GotoCharacter.h"
#include "game/behaviours/BoundaryDestory.h"
#include "game/behaviours/MoveDown.h"
#include "game/behaviours/MoveGas.h"
#include "game/behaviours/MoveupWithCharacter.h"
#include "game/behaviours/TimeLimit.h"
#include "game/state/Tags.h"

namespace content {

namespace {

using game::ItemStyle;

constexpr std::array<const char*, game::kItemStyleCount> kNames = {
    "Item_powerAdd", "Item_gasAdd", "Item_gasAdd5", "Item_gasAdd20", "Item_boomAdd", "Item_randomItem", "Item_item1",
    "Item_item2",    "Item_item3",  "Item_item4",   "Item_item5",    "Item_item6",   "Item_item7",      "Item_item8",
    "Item_item9",    "Item_item10", "Item_item11",  "Item_item12",   "Item_itemNs13",
};

// Pick-ups lie under the ship and its shots.
constexpr int kItemOrder = 6;
constexpr int kCaptionOrder = 20;

// How a kind looks and moves: its collider, how far it scatters from where it appeared, and how
// fast it then sinks toward the bottom of the screen (where it is removed).
struct Look {
    float radius;
    float scatter;
    float sink;
};

Look lookOf(ItemStyle style) {
    switch (style) {
        case ItemStyle::gasAdd: return {0.2f, 1.2f, 0.8f};
        case ItemStyle::gasAdd5: return {0.24f, 1.2f, 0.8f};
        case ItemStyle::gasAdd20: return {0.3f, 1.2f, 0.8f};
        default: return {0.28f, 0.8f, 1.2f};
    }
}

eng::ClipPtr clip(std::string_view name) { return eng::AudioLibrary::global().find(name); }

void setUpItemGet(game::ItemGet& item, ItemStyle style, eng::Engine& engine) {
    item.itemStyle = style;
    item.ziPowerUpCn = engine.getTemplate(kPowerUpCaptionCn);
    item.ziPowerUpEn = engine.getTemplate(kPowerUpCaptionEn);
    item.soundGetPower = clip(sound::kPowerUp);
    item.soundGetBoom = clip(sound::kBombItem);
    item.soundGetWeapon = clip(sound::kWeaponItem);
    item.soundGetGas = clip(sound::kGem);
    item.soundGetGas5 = clip(sound::kGem5);
    item.soundGetGas20 = clip(sound::kGem20);
}

// The ship collects a pick-up by touching its trigger; the magnet field pulls it in once the
// two touch. It glides a little way from where it appeared, then sinks off the screen.
void buildItem(eng::GameObject& root, ItemStyle style) {
    Look look = lookOf(style);
    root.setTag(game::tag::Items);
    auto* r = root.addComponent<eng::SpriteRenderer>();
    r->setSprite(art::itemSprite(static_cast<int>(style)));
    r->sortingOrder = kItemOrder;
    root.addComponent<eng::CircleCollider>()->radius = look.radius;
    setUpItemGet(*root.addComponent<game::ItemGet>(), style, root.engine());
    root.addComponent<game::GotoCharacter>();
    root.addComponent<game::MoveGas>()->offSet = look.scatter;
    auto* sink = root.addComponent<game::MoveDown>();
    sink->speed = look.sink;
    sink->speedMax = look.sink;
    sink->yanchi = 0.6f;
    root.addComponent<game::BoundaryDestory>();
}

constexpr const char* kCaptionSprite = "fx_power_up_caption";
constexpr eng::Color kCaptionGold = art::hex(0xffc030);
constexpr eng::Color kCaptionInk = art::hex(0x301800);
namespace battle_texts = game::battle_texts;

void addCaptionSprite() {
    if (eng::SpriteLibrary::global().contains(kCaptionSprite)) return;
    eng::SpriteLibrary::global().add(kCaptionSprite, 224, 48, [] {
        art::SpriteDef def{kCaptionSprite, 224, 48, {0.5f, 0.5f}, 100.0f, [](art::Canvas& c) {
                               art::drawWord(c, battle_texts::kPowerUpCaption[2], c.centre(), 30.0f,
                                             kCaptionGold, kCaptionInk);
                           }};
        return art::drawSprite(def);
    });
}

// The caption pops up over the pick-up and rises for a second, keeping above the ship as it
// flies sideways. The English one is drawn in block letters, the Chinese one in the game's font.
void buildCaption(eng::GameObject& root, bool chinese) {
    if (chinese) {
        addChineseCaption(root, battle_texts::kPowerUpCaption, kCaptionGold, kCaptionInk, kCaptionOrder);
    } else {
        auto* r = root.addComponent<eng::SpriteRenderer>();
        r->setSprite(kCaptionSprite);
        r->sortingOrder = kCaptionOrder;
    }
    auto* life = root.addComponent<game::TimeLimit>();
    life->limitTime = 1.0f;
    life->isSale = true;
    root.addComponent<game::MoveupWithCharacter>()->speed = 1.5f;
}

}  // namespace

std::string itemTemplateName(ItemStyle style) {
    int i = static_cast<int>(style);
    if (i < 0 || i >= game::kItemStyleCount) {
        eng::log::fallbackOnce("itemTemplateName", "", eng::str("no pick-up of kind ", i), "the 1-gem pick-up");
        i = static_cast<int>(ItemStyle::gasAdd);
    }
    return kNames[static_cast<size_t>(i)];
}

void registerItemTemplates(eng::Engine& engine) {
    addCaptionSprite();
    engine.registerTemplate(kPowerUpCaptionCn, [](eng::GameObject& root) { buildCaption(root, true); });
    engine.registerTemplate(kPowerUpCaptionEn, [](eng::GameObject& root) { buildCaption(root, false); });
    for (int i = 0; i < game::kItemStyleCount; ++i) {
        auto style = static_cast<ItemStyle>(i);
        engine.registerTemplate(kNames[static_cast<size_t>(i)], [style](eng::GameObject& root) { buildItem(root, style); });
    }
}

}  // namespace content

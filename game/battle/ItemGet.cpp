#include "game/battle/ItemGet.h"

#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/battle/GameController.h"
#include "game/state/G_V_C.h"
#include "game/state/SaturatingInt.h"
#include "game/state/Tags.h"

namespace game {

namespace {

using V = G_V_C;

constexpr int kFirstWeapon = static_cast<int>(ItemStyle::item1);

// By weapon id 1..13: the base of the cast interval, divided by the ship's cast speed.
constexpr std::array<float, 13> kWeaponBase = {5.0f, 5.0f, 6.5f, 3.5f, 3.0f, 4.5f, 8.5f,
                                               2.0f, 4.0f, 1.2f, 5.0f, 5.0f, 2.0f};
// By random draw 1..12: the interval as it stands. Weapon 13 is never drawn.
constexpr std::array<float, 12> kRandomRate = {4.0f, 4.0f, 6.0f, 3.0f, 1.0f, 4.0f,
                                               7.0f, 2.0f, 3.5f, 0.7f, 5.0f, 5.0f};

// The staged raises of the MP maximum: the stage's threshold and its raise.
struct MpStage {
    int threshold;
    int raise;
};
constexpr std::array<MpStage, 8> kMpStages = {{
    {50, 2}, {100, 4}, {200, 6}, {500, 8}, {1000, 10}, {2000, 20}, {5000, 30}, {10000, 40},
}};

constexpr float kWeaponMp = 10.0f;

}  // namespace

ItemGet::Weapon ItemGet::weaponOf(ItemStyle style) {
    int id = static_cast<int>(style) - kFirstWeapon + 1;
    if (id < 1 || id > static_cast<int>(kWeaponBase.size())) return {0, 0.0f};
    return {id, kWeaponBase[static_cast<size_t>(id - 1)]};
}

float ItemGet::randomWeaponRate(int c) {
    if (c < 1 || c > static_cast<int>(kRandomRate.size())) return 0.0f;
    return kRandomRate[static_cast<size_t>(c - 1)];
}

void ItemGet::start() {
    if (eng::GameObject* director = eng::findWithTag(tag::GameController))
        gamecontroller = director->getComponent<GameController>();
    ziPowerUp = (V::languageNum == 1 || V::languageNum == 2) ? ziPowerUpCn : ziPowerUpEn;
}

void ItemGet::Gongneng() {
    int kind = static_cast<int>(itemStyle);
    if (kind < 0 || kind >= kItemStyleCount) {
        eng::log::skipOnce("ItemGet", gameObject().name(), eng::str("unknown pick-up kind ", kind));
        return;
    }
    if (paid_) return;
    paid_ = true;
    switch (itemStyle) {
        case ItemStyle::powerAdd: powerUp(); break;
        case ItemStyle::gasAdd: gems(1, soundGetGas); break;
        case ItemStyle::gasAdd5: gems(5, soundGetGas5); break;
        case ItemStyle::gasAdd20: gems(20, soundGetGas20); break;
        case ItemStyle::boomAdd: bomb(); break;
        case ItemStyle::randomItem: randomWeapon(); break;
        default: weapon(); break;
    }
    eng::destroy(&gameObject());
}

void ItemGet::play(const eng::ClipPtr& clip) const {
    if (V::isSound) eng::Audio::playClipAtPoint(clip, transform().position());
}

// Below full power the level rises and the caption shows; at full power the first extra
// power-up gives the shield; after that it only sounds.
void ItemGet::powerUp() {
    play(soundGetPower);
    if (V::equiment1Lv < 5 && V::equiment1Lv != 0) {
        V::equiment1Lv += 1;
        if (ziPowerUp.alive())
            eng::instantiate(ziPowerUp, transform().position(), 0.0f);
        else
            eng::log::skipOnce("ItemGet", gameObject().name(), "no power-up caption is set");
    } else if (V::equiment1Lv == 5 && V::CharacterHp == 1.0f) {
        V::CharacterHp = 2.0f;
    }
}

// A gem also fills the MP by its worth; the store keeps MP within its maximum.
void ItemGet::gems(int k, const eng::ClipPtr& sound) {
    play(sound);
    V::skillTime += static_cast<float>(k);
    V::gasV = addSaturated(V::gasV, k);
    V::gemOneceV = addSaturated(V::gemOneceV, k);
    if (GameController* director = gamecontroller.get())
        director->GemSingleText(k);
    else
        eng::log::skipOnce("ItemGet", gameObject().name(), "no battle director to show the gem pop-up");
}

void ItemGet::bomb() {
    play(soundGetBoom);
    if (GameController* director = gamecontroller.get())
        director->BoomUIText();
    else
        eng::log::info("不能找到GameController物体");
    V::boomV += 1;
}

void ItemGet::randomWeapon() {
    int c = eng::rng().range(1, 13);
    V::skillRate = randomWeaponRate(c);
    play(soundGetWeapon);
    V::equiment2Lv = c;
    V::skillTime += kWeaponMp;
}

// The weapon replaces the one held; picking up the same again resets its interval and adds MP.
void ItemGet::weapon() {
    play(soundGetWeapon);
    Weapon w = weaponOf(itemStyle);
    V::equiment2Lv = w.id;
    float speed = V::skillSpeed + 0.05f * static_cast<float>(V::equiment3Lv);
    if (speed > 0.0f)
        V::skillRate = w.base / speed;
    else
        eng::log::skipOnce("ItemGet", gameObject().name(), eng::str("cast speed ", speed, " is not positive"));
    V::skillTime += kWeaponMp;
}

// One stage a call at most, so a large n at stage 0 takes only the first raise.
void ItemGet::MpTotalUp(int n) {
    if (n < 50) return;
    int stage = V::mpTotalUp;
    if (stage < 0 || stage >= static_cast<int>(kMpStages.size())) return;
    const MpStage& row = kMpStages[static_cast<size_t>(stage)];
    if (n < row.threshold) return;
    V::mpTotalUp = stage + 1;
    V::mpTotal += static_cast<float>(row.raise);
    eng::log::info(eng::str("当前MP最大值提升", row.raise));
}

}  // namespace game

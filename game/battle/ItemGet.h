#pragma once
// A pick-up: gems worth 1, 5 and 20, the power-up, the bomb, a random special weapon and one
// pick-up for each of the 13 special weapons. Its template is tagged Items; when the ship
// touches it, the ship's state calls Gongneng(), which applies the kind's effect to the global
// state and the director's displays, plays the kind's sound and removes the pick-up.
//
// A pick-up pays once: two contacts that reach it in the frame of its removal (the ship's body
// and a second collider of the ship, say) do not pay twice.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class GameController;

enum class ItemStyle : int32_t {
    powerAdd = 0,
    gasAdd = 1,
    gasAdd5 = 2,
    gasAdd20 = 3,
    boomAdd = 4,
    randomItem = 5,
    item1 = 6,
    item2 = 7,
    item3 = 8,
    item4 = 9,
    item5 = 10,
    item6 = 11,
    item7 = 12,
    item8 = 13,
    item9 = 14,
    item10 = 15,
    item11 = 16,
    item12 = 17,
    itemNs13 = 18,
};
constexpr int kItemStyleCount = 19;

class ItemGet : public eng::ComponentOf<ItemGet> {
public:

    ItemStyle itemStyle = ItemStyle::powerAdd;
    eng::ObjRef ziPowerUp;    // the power-up caption in the player's language, chosen at start
    eng::ObjRef ziPowerUpCn;  // for both Chinese languages
    eng::ObjRef ziPowerUpEn;  // for every other language
    eng::ObjRef gasUI;
    eng::Ref<GameController> gamecontroller;  // found at start by its tag
    eng::ClipPtr soundGetPower;
    eng::ClipPtr soundGetBoom;
    eng::ClipPtr soundGetWeapon;  // every special-weapon pick-up
    eng::ClipPtr soundGetGas;
    eng::ClipPtr soundGetGas5;
    eng::ClipPtr soundGetGas20;

    // The special weapon each weapon pick-up gives: its id and the base of its cast interval.
    struct Weapon {
        int id;
        float base;
    };
    static Weapon weaponOf(ItemStyle style);
    // The cast interval of the random weapon c (1..12), used as it stands.
    static float randomWeaponRate(int c);

    // Applies the kind's effect, then removes the pick-up (at the end of the frame). A kind
    // outside the 19 does nothing and leaves the pick-up where it is.
    void Gongneng();
    // Raises the MP maximum by one stage when n has reached the current stage's threshold.
    void MpTotalUp(int n);

    void start() override;

private:
    void powerUp();
    void gems(int k, const eng::ClipPtr& sound);
    void bomb();
    void randomWeapon();
    void weapon();
    void play(const eng::ClipPtr& clip) const;

    bool paid_ = false;
};

}  // namespace game

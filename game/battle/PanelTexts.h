#pragma once
// The texts of the pause panel's supply store and of the death panel, in the battle's three
// languages (simplified Chinese, traditional Chinese, English for every other index).
#include "game/battle/BattleTexts.h"

namespace game::battle_texts {

inline constexpr Texts kBuy = {"购 买", "購 買", "BUY"};
inline constexpr Texts kBought = {"已 买", "已 買", "BOUGHT"};
inline constexpr Texts kNotEnoughGems = {"当前的水晶不足.\n\n", "當前水晶不足.\n\n", "Not enough GEM.\n\n"};
// The gems of this battle: the panel's opening writes the English one with a leading blank, a
// purchase without it.
inline constexpr Texts kCollectOnOpen = {"当前收集:  ", "當前收集:  ", " Collect:  "};
inline constexpr Texts kCollectAfterBuy = {"当前收集:  ", "當前收集:  ", "Collect:  "};
// The gem bank line of the death panel.
inline constexpr Texts kBankTotal = {" 总 存: ", " 總 存: ", " Total: "};

// The descriptions of the six boosts, in store order.
inline constexpr Texts kBoostDescriptions[6] = {
    {"一个可以吸附水晶的装置\n\n", "一個可以吸附水晶的裝置\n\n", "Device capable of adsorbing crystal\n\n"},
    {"增加25%攻速\n\n", "增加25%攻速\n\n", "Add 25% attack speed\n\n"},
    {"提升20%特殊武器释放速度\n\n", "提升20%特殊武器釋放速度\n\n",
     "Increase the release speed of 20% special weapons\n\n"},
    {"每秒恢复2点超级武器能量\n", "每秒恢復2點超級武器能量\n", "Recovery of 2 weapon power per second\n"},
    {"击杀BOSS可以掉落2个物品\n", "擊殺BOSS可以掉落2個物品\n", "Drop 2 items when kill BOSS\n"},
    {"连续击杀可以获取额外水晶\n", "連續擊殺可以獲得額外水晶\n", "Combo kills can reward extra Gem\n"},
};

}  // namespace game::battle_texts

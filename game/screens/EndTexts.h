#pragma once
// The results screen's texts in five languages (English for 0 and any index outside 1..4).
// Blanks at either end of a text and around its line breaks belong to it.
#include <array>
#include <string>

#include "game/state/Languages.h"

namespace game::end_texts {

using language::pick;
using language::Texts5;

inline constexpr int kTipCount = 6;

inline constexpr std::array<Texts5, kTipCount> kTips = {{
    {"Double click on the screen to release a bomb", "快速双击屏幕可以释放一个炸弹", "快速雙擊屏幕可以釋放一個炸彈",
     "爆弾をリリースするために画面をダブルクリックする", "폭탄을 풀기 위해 화면을 더블 클릭하십시오"},
    {"Paused can purchase equipment", "暂停可以购买装备", "暫停可以購買裝備", "一時停止は機器を購入する",
     "장비를 구입할 수 있습니다."},
    {"Can be adjusted by setting the operating range", "通过设置可以调整操作范围", "通過設置可以調整操作範圍",
     "操作範囲を設定することで調整可能", "작동 범위를 조정하여 조정할 수 있습니다."},
    {"More than 10 weapons installations\n", "超过10种武器装置\n", "超過10種武器裝置\n",
     "私は敵に遭うと死ぬことはないが\n火力を失うだろう。", "10 개 이상의 무기가 설치되었습니다. \n "},
    {"Hit the enemy will not die\nbut will lost power", "碰到敌人不会死亡\n但是会丢失火力", "碰到敵人不會死亡\n但是會丟失火力",
     " 死ぬことはありません\n は失われた力", "적을 때려 눕히십시오. 죽지 않을 것입니다 \nb 함력을 잃을 것입니다 "},
    {"When the fire reaches the 5 level, then get the power\nCan provide a shield",
     "当达到5级火力时再获得火力提升\n可以提供一个护盾", "當達到5級火力時再獲得火力提升\n可以提供一個護盾",
     "レベル5火力に達すると、火力を得ることができます。\nシールドを提供することができます。",
     "불이 5 단계에 이르면 그 힘을 얻습니다. \n 방패를 제공 할 수 있습니다. "},
}};

inline constexpr Texts5 kScore = {"SCORE", "分数", "分數", "スコア", "점수"};
// Follows "+" and the gems that the video pays.
inline constexpr Texts5 kWatchSuffix = {"\nWatch", "\n观看视频", "\n觀看視頻", "\nビデオを見る", "\n비디오보기"};
// The gem-bank line as the screen starts.
inline constexpr Texts5 kTotal = {"Total:   ", "总 存:   ", "總 存:   ", "合 計:   ", "합 계:   "};
// The same line once a gift's panel has closed: the Korean label has no colon here.
inline constexpr Texts5 kTotalAfterGift = {"Total:   ", "总 存:   ", "總 存:   ", "合 計:   ", "합 계   "};

// "第 3 波" in both Chinese languages, "WAVE 3" in every other.
inline std::string waveLine(int languageNum, int wave) {
    const std::string n = std::to_string(wave);
    if (languageNum == 1 || languageNum == 2) return "第 " + n + " 波";
    return "WAVE " + n;
}

}  // namespace game::end_texts

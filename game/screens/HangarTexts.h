#pragma once
// The hangar's texts: the ship names of the carousel, the condition texts of the bonus ships, the
// unlock button's labels, the statistics page and the screen's fixed captions. Every table has the
// five languages in the order of the language index: 0 English, 1 simplified Chinese,
// 2 traditional Chinese, 3 Japanese, 4 Korean. Any index outside 1..4 reads the English entry.
// Blanks, full-width signs and the colour tags belong to the texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/Languages.h"

namespace game::hangar_texts {

using language::pick;
using language::Texts5;

// ---- the carousel

// The ship's name in a language; an id without a slot (19, or outside 0..21) gives the empty text.
std::string_view shipName(int shipId, int languageNum);

// The counts that the bonus ships' conditions show.
struct ConditionCounts {
    int32_t payNum = 0;  // ships bought
    int32_t numFh = 0;   // uses left of ship 15
    int32_t numZf = 0;   // uses left of ship 16
    int32_t numFc = 0;   // uses left of ship 17
};
// The condition text of ships 15, 16, 17 and 20; the empty text for every other ship.
std::string conditionText(int shipId, int languageNum, const ConditionCounts& counts);

// The unlock button's label for an owned ship and for one still to buy.
inline constexpr Texts5 kOwnedLabel = {"UNLOCKED", "已解锁", "已解鎖", "解凍", "해동"};
inline constexpr Texts5 kUnlockLabel = {"UNLOCK", "解 锁", "解 鎖", "取得する", "가져 오기"};

// ---- the statistics page

// The five labels of the bests, three line feeds apart.
inline constexpr Texts5 kStatsLabels = {
    "BEST SCORE\n\n\nMAX WAVE\n\n\nMAX KILLS\n\n\nTOTAL DEATH\n\n\nLONGEST TIME",
    "最高分数\n\n\n达到波数\n\n\n最高击杀\n\n\n总死亡数\n\n\n最长游戏时间",
    "最高分數\n\n\n達到波數\n\n\n最高擊殺\n\n\n總死亡數\n\n\n最長遊戲時間",
    "ベストスコア\n\n\n最大ウェーブ\n\n\nマックスキルス\n\n\nトータルデス\n\n\n最長時間",
    "최고 점수\n\n\n최대 파도\n\n\nMAX 킬즈\n\n\n죽음의 죽음\n\n\n장시간",
};

// The figures of the block of averages and totals.
struct StatsFigures {
    int32_t averageGems = 0, totalGems = 0;
    int32_t averageWaves = 0, totalWaves = 0;
    int32_t averageScore = 0, totalScore = 0;
    std::string averageTime;  // "MM:SS"
    std::string totalTime;    // "HH:MM:SS"
};
// The block of averages and totals. Total deaths have no average: the line feeds before the
// average time step over their line, and in Korean that average keeps the Chinese label.
std::string statsBlock(int languageNum, const StatsFigures& f);

// ---- the screen's fixed captions, shown by the language groups of the layout

enum class Caption {
    Start,
    Data,
    Options,
    Quit,
    News,
    Story,
    Gift,
    Attack,
    Speed,
    Energy,
    Count
};
constexpr int kCaptionCount = static_cast<int>(Caption::Count);

std::string_view caption(Caption c, int languageNum);

}  // namespace game::hangar_texts

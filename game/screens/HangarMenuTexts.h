#pragma once
// The texts of the hangar's menu overlay and follow-reward panel, by language index; 0 and any
// index outside 1..4 read English. The gap in the Chinese titles is one ordinary space.
#include "game/state/Languages.h"

namespace game::hangar_menu_texts {

using language::pick;
using language::Texts5;

inline constexpr Texts5 kDataTitle = {"DATA", "数 据", "數 據", "データ", "데이터"};
inline constexpr Texts5 kOptionsTitle = {"OPTION", "设 置", "設 置", "オプション", "선택권"};

// The follow-reward panel: its title, what it offers, and the follow button's label.
inline constexpr Texts5 kFollowTitle = {"NEWS", "公 告", "公 告", "お知らせ", "소식"};
inline constexpr Texts5 kFollowOffer = {
    "Visit our store page and rate the game:\n100000 gems for you, once!",
    "访问商店页面并为游戏评分：\n一次性赠送100000水晶！",
    "訪問商店頁面並為遊戲評分：\n一次性贈送100000水晶！",
    "ストアページで評価すると\n100000ジェムを一度だけプレゼント！",
    "스토어 페이지에서 게임을 평가하면\n100000 보석을 한 번 드려요!",
};
inline constexpr Texts5 kFollowButton = {"GO", "前 往", "前 往", "行く", "가기"};

}  // namespace game::hangar_menu_texts

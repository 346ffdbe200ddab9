#pragma once
// The texts of the window's own layers, above every screen, in the game's five languages by
// language index (0 and any index outside 1..4 read English): the rewarded video's layer and the
// line that says the settings are not being saved.
#include "game/state/Languages.h"

namespace game::window_texts {

using language::pick;
using language::Texts5;

inline constexpr Texts5 kVideoTitle = {"Rewarded video", "奖励视频", "獎勵影片", "リワード動画", "보상형 동영상"};
inline constexpr Texts5 kVideoSkip = {"Skip", "跳过", "跳過", "スキップ", "건너뛰기"};
inline constexpr Texts5 kVideoClose = {"Close", "关闭", "關閉", "閉じる", "닫기"};

inline constexpr Texts5 kSettingsNotSaved = {
    "Settings cannot be saved: changes last until the game quits",
    "设置无法保存：更改只保留到游戏退出",
    "設定無法儲存：變更只保留到遊戲結束",
    "設定を保存できません：変更はゲーム終了まで有効です",
    "설정을 저장할 수 없습니다: 변경 사항은 게임을 끝낼 때까지만 유지됩니다",
};

}  // namespace game::window_texts

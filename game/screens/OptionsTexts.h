#pragma once
// The options panel's texts. The title has three languages (simplified Chinese, traditional
// Chinese, English for every other index); the messages have all five, English for any index
// other than 1 to 4.
#include <array>
#include <string_view>

#include "game/state/Languages.h"

namespace game::options_texts {

using language::pick;
using language::Texts5;

// The title; the gap in both Chinese titles is one ordinary space.
constexpr std::string_view title(int languageNum) {
    if (languageNum == 1) return "设 置";
    if (languageNum == 2) return "設 置";
    return "OPTION";
}

// The message of each control mode once it is chosen, by the mode's place on the ring 1, 1.5, 2, 3.
inline constexpr std::array<Texts5, 4> kControlMode = {{
    {"Normal movement control parameters", "正常移动操控参数", "正常移動操控", "通常の移動制御パラメータ",
     "정상적인 이동 제어 매개 변수"},
    {"1.5 move control parameter", "1.5倍移动操控参数", "1.5移動操控參數", "1.5移動制御パラメータ",
     "1.5 배 움직이는 제어 매개 변수"},
    {"Double move control parameter", "2倍移动操控参数", "2移動操控參數", "2移動制御パラメータ",
     "2배 움직이는 제어 매개 변수"},
    {"Use the joystick mode", "使用摇杆操作方式", "使用搖桿操作方式", "ジョイスティックモードを使用する",
     "조이스틱 모드 사용"},
}};

inline constexpr Texts5 kSoundOff = {"Sounds Off\n", "声音已关闭\n", "聲音已關閉\n", "聞こえない\n", "꺼짐\n"};
inline constexpr Texts5 kSoundOn = {"Sounds On\n", "声音已开启\n", "聲音已開啟\n", "聞こえる\n", "들린다\n"};

}  // namespace game::options_texts

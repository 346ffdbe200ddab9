#pragma once
// The story screen's texts. The story has three versions, simplified Chinese, traditional Chinese
// and English, chosen by the system language's name rather than the language index, so that
// Japanese and Korean players read it in English.
#include <string_view>

namespace game::story_texts {

// Shown only until the screen's start picks the real story.
inline constexpr std::string_view kPlaceholder =
    "浩瀚星辰，宇宙万物，\n"
    "            ——Talvenor";

inline constexpr std::string_view kEnglish =
    "I've been on the space station for 30 years. How are the kids now? \n"
    " I used ferocious artillery to destroy countless invading enemies, I sneaked into the enemy command "
    "center to steal the disc, and even I destroyed the enemy's alien base, almost omnipotent. \n"
    " but I can't change the children's beliefs, generations of new space fighters soaring this dark "
    "boundless space, I know, they want to replace my future, and I will return to earth, but this is not "
    "the best choice, I just want to be pierced through the sky in the beautiful meteor. \n"
    "   --Corvane";

inline constexpr std::string_view kSimplifiedChinese =
    "我在太空站坚守了30年，孩子们现在长成怎么样呢？\n"
    "\n"
    "我曾用凶猛的炮火轰灭无数入侵的敌人，我曾潜入敌人的指挥中心窃取光盘，我甚至摧毁了敌人的外星基地，"
    "几乎无所不能。\n"
    "\n"
    "可是我不能改变孩子们的信念，一代又一代新的太空战士翱翔在这黑暗无边的太空，我知道，他们想要取代我的"
    "未来，而我将回到地球，但这不是最好的选择，我只想化作一颗美丽的流星，划破天际。\n"
    "         ——Corvane";

inline constexpr std::string_view kTraditionalChinese =
    "我在太空戰堅守了30年，孩子們現在成長怎麼樣呢？\n"
    "\n"
    "我曾用兇猛的炮火轟滅無數入侵的敵人，我曾潛入敵人的指揮中心竊取光碟，我甚至摧毀了敵人的外星基地，"
    "幾乎無所不能。\n"
    "\n"
    "可是我不能改變孩子們的信念，一代又一代新的太空戰士翱翔在這黑暗無邊的太空，我知道，他們想要取代我的"
    "未來，而我將回到地球，但這不是最好的選擇，我只想化作一顆美麗的流星，劃破天際。\n"
    "         ——Corvane";

// One version with its typing rate in characters per second.
struct Version {
    std::string_view systemLanguage;  // empty: every other language
    std::string_view story;
    float speed;
};

// Tried in this order; the first name that matches wins, and the last row takes the rest.
inline constexpr Version kVersions[] = {
    {.systemLanguage = "ChineseSimplified", .story = kSimplifiedChinese, .speed = 10.0f},
    {.systemLanguage = "Chinese", .story = kSimplifiedChinese, .speed = 10.0f},
    {.systemLanguage = "ChineseTraditional", .story = kTraditionalChinese, .speed = 10.0f},
    {.systemLanguage = "", .story = kEnglish, .speed = 30.0f},
};

}  // namespace game::story_texts

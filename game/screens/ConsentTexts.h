/*
 * Holds the consent wording as compile-time views over string literals, which last for the whole
 * program, so a reader can keep a view without copying or freeing it. Being inline constants, they
 * can be included from several source files. The two policies run section by section in the same
 * order, and a change to what the game stores or sends has to be made in both.
 */
#pragma once
// The privacy policy of the consent gate, in simplified Chinese and in English (the gate shows
// the English one to every player whose language index is not 1), and the agree button's label.
#include <string_view>

namespace game::consent_texts {

// One label serves both languages: the English policy ends by naming AGREE, the Chinese one by
// naming 同意, so a new label means editing both closing lines.
inline constexpr std::string_view kAgree = "同意 AGREE";

// Adjacent literals join into one string, and a line breaks only at \n. A piece that ends in
// mid-sentence therefore carries its own trailing space; without it two words would fuse.
inline constexpr std::string_view kPolicyEN =
    "PRIVACY POLICY\n"
    "\n"
    "Corvane is a game that you play on this computer. This policy says what it keeps and what "
    "it does not.\n"
    "\n"
    "WHAT THE GAME KEEPS\n"
    "The game keeps its settings and your progress in one settings file on this computer: "
    "settings.db in the folder \"corvane\" under $XDG_DATA_HOME, or under ~/.local/share when "
    "that is not set (or in the folder that you name with --data-dir). The file holds your gems, "
    "your best score, the ships you own and their bonus uses, the difficulty, the control mode "
    "and the sound switch, whether you have agreed to this policy, whether the beginner's guide "
    "has run, the time of your last gift, and the statistics of your battles: gems, waves, "
    "kills, deaths and time played.\n"
    "It holds no name, e-mail address, account, contact, location, photo or device identifier.\n"
    "\n"
    "NOTHING LEAVES THIS COMPUTER\n"
    "The game sends nothing over the network. It has no account, no analytics, no crash reports "
    "and no advertising identifier. The settings file stays where it is; you may delete it at "
    "any time, and the game then starts afresh.\n"
    "\n"
    "REWARDED VIDEOS AND INSTALL ATTRIBUTION\n"
    "The rewarded videos (for a revive or a gift of gems) and the install attribution are local "
    "simulations built into the game: a short countdown plays on your screen, and no advertising "
    "network or attribution service is contacted. They collect nothing and send nothing.\n"
    "\n"
    "THE STORE PAGE\n"
    "One button in the hangar opens the game's store page in your web browser. It does so only "
    "when you press it. What the browser and that site do with your visit is covered by their "
    "own policies.\n"
    "\n"
    "CHILDREN\n"
    "The game collects no personal information from anyone, children included.\n"
    "\n"
    "Read on, then press AGREE to play.";

// Pieces join here without a space, as Chinese puts none between words. The view's size counts
// bytes, not characters: in UTF-8 同意 alone takes 6, so cutting at an arbitrary offset can split a
// character.
inline constexpr std::string_view kPolicyCN =
    "隐私政策\n"
    "\n"
    "Corvane 是一款在这台电脑上运行的游戏。本政策说明游戏保存什么、不保存什么。\n"
    "\n"
    "游戏保存的内容\n"
    "游戏把设置和你的进度保存在这台电脑上的一个设置文件里：$XDG_DATA_HOME 下的“corvane”"
    "文件夹中的 settings.db；未设置该变量时，在 ~/.local/share 下（或在你用 --data-dir 指定的"
    "文件夹中）。文件里有：你的水晶、最高分、已拥有的飞机及其奖励次数、难度、操控方式和声音开关、"
    "是否已同意本政策、新手引导是否已运行、上次领取礼物的时间，以及你的战斗统计：水晶、波数、"
    "击毁、阵亡和游戏时间。\n"
    "文件里没有姓名、电子邮件地址、账号、联系人、位置、照片或设备标识。\n"
    "\n"
    "任何内容都不会离开这台电脑\n"
    "游戏不通过网络发送任何内容。游戏没有账号，没有统计分析，没有崩溃报告，也没有广告标识。"
    "设置文件一直留在原处；你可以随时删除它，游戏随后会从头开始。\n"
    "\n"
    "奖励视频和安装归因\n"
    "奖励视频（用于复活或领取水晶礼物）和安装归因都是游戏内置的本地模拟：屏幕上播放一段简短的"
    "倒计时，不会连接任何广告网络或归因服务。它们不收集、也不发送任何内容。\n"
    "\n"
    "商店页面\n"
    "机库中有一个按钮会在你的网页浏览器中打开游戏的商店页面，只有在你按下它时才会打开。"
    "浏览器和该网站如何处理你的访问，适用它们各自的政策。\n"
    "\n"
    "儿童\n"
    "游戏不收集任何人的个人信息，包括儿童。\n"
    "\n"
    "请继续阅读，然后按“同意”开始游戏。";

}  // namespace game::consent_texts

#pragma once
// The title screen: picks the language index from the system language once, when the first
// scene starts, and writes the title text in it. Once 1.5 s have passed and the privacy consent
// is stored ("pp" exactly 1) it shows the tap object, and a press that begins anywhere on the
// screen in such a frame loads the hangar "Main" asynchronously. Every 3.5 s it sweeps the glow
// across the logo and blinks the title text, with or without consent.
//
// No flag remembers that the hangar is on its way: a second press before the hangar replaces
// the title asks for it again, and the engine merges the two requests into one load. A press held
// down since before the gate opened does not count: only one that begins in an open frame does.
//
// An agreement given while the title shows takes effect in the next frame: the press whose
// release agreed (down and up may reach the game in one frame) belongs to the consent gate, and
// only a press that begins in a later frame opens the hangar. A consent stored before the scene
// started holds from its first frame.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TapToStart : public eng::ComponentOf<TapToStart> {
public:
    static constexpr float kTapGate = 1.5f;
    static constexpr float kCycle = 3.5f;

    struct Language {
        std::string_view systemName;
        int languageNum;
        std::string_view title;
    };
    // Tested from the top; the first equal name (case and all) wins. Any other name: English.
    static constexpr std::array<Language, 5> kLanguages = {{
        {.systemName = "ChineseSimplified", .languageNum = 1, .title = "点击开始"},
        {.systemName = "Chinese", .languageNum = 1, .title = "点击开始"},
        {.systemName = "ChineseTraditional", .languageNum = 2, .title = "點擊開始"},
        {.systemName = "Japanese", .languageNum = 3, .title = "クリックして開始"},
        {.systemName = "Korean", .languageNum = 4, .title = "시작하기 시작하기"},
    }};
    static constexpr Language kOtherLanguage = {.systemName = "", .languageNum = 0, .title = "TAP TO START"};
    // The row for a system language name.
    static constexpr const Language& languageFor(std::string_view systemName) {
        for (const Language& l : kLanguages)
            if (l.systemName == systemName) return l;
        return kOtherLanguage;
    }

    eng::Ref<eng::ui::Text> taptostartText;
    eng::ObjRef tapObj;  // shown once presses count; this screen never hides it
    float timer = 0.0f;   // scaled seconds since the screen started; never reset
    float timer1 = 0.0f;  // scaled seconds since the last animation cycle began
    eng::Ref<eng::ui::Image> logo;
    eng::Ref<eng::ui::Image> guang;  // the glow swept across the logo

    void start() override;
    void update() override;

    // The glow sweeps in from 2200 to the left over 1 s while the logo brightens, then the logo
    // fades back to half transparency.
    eng::Routine Guangdonghua();
    // The title text blinks twice in orange.
    eng::Routine TapStart();

private:
    bool consentInEffect_ = false;  // "pp" read as 1 in an earlier frame, or when the screen started

    void pressGate();
    void animationClock();
};

}  // namespace game

#include "game/screens/StoryTextDaying.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextLayout.h"

namespace game {

float roundHalfToEven(float x) {
    float down = std::floor(x);
    float rest = x - down;
    if (rest > 0.5f) return down + 1.0f;
    if (rest < 0.5f) return down;
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

void StoryTextDaying::start() {
    // The language is asked afresh for each name, as a player may switch it between screens.
    const story_texts::Version* chosen = nullptr;
    for (const story_texts::Version& v : story_texts::kVersions) {
        if (v.systemLanguage.empty() || eng::platform().systemLanguage() == v.systemLanguage) {
            chosen = &v;
            break;
        }
    }
    if (!chosen) return;  // never: the last version takes every language
    dialogStr = std::string(chosen->story);
    speed = chosen->speed;
    if (eng::ui::Text* text = dialogText.get()) {
        text->fontSize = eng::Screen::width() / kWidthPerFontSize;
    } else {
        eng::log::skipOnce("StoryTextDaying", gameObject().name(), "no dialogText to show the story in");
        return;
    }
    startRoutine(ShowDialog());
}

eng::Routine StoryTextDaying::ShowDialog() {
    float count = 0.0f;
    const size_t length = eng::ui::utf16Length(dialogStr);
    const float cap = static_cast<float>(length);
    for (;;) {
        eng::ui::Text* text = dialogText.get();
        if (!text || eng::ui::utf16Length(text->text) >= length) co_return;
        count += speed * eng::Time::deltaTime();
        // A long frame may carry the count past the end: the cap shows the whole story, and the
        // next step ends the routine.
        float shown = std::min(roundHalfToEven(count), cap);
        text->text = std::string(eng::ui::utf16Prefix(dialogStr, static_cast<size_t>(shown)));
        co_await eng::NextFrame{};
    }
}

}  // namespace game

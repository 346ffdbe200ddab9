// The labels on the screens' coloured buttons read at 4.5:1 or better: against the button as
// its picture draws it, or against an opaque outline around their glyphs. White reads at under
// 3:1 on the green and at 4:1 on the blue, and the game recolours some of these labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/e2e/Contrast.h"

namespace {

struct ButtonLabel {
    const char* scene;
    const char* canvas;  // the root object both paths start from
    const char* label;
    const char* button;  // the object whose picture the label stands on
};

constexpr ButtonLabel kButtonLabels[] = {
    {.scene = "Title", .canvas = "Consent", .label = "PPObj/Panel/agreeBut/Label", .button = "PPObj/Panel/agreeBut"},
    {.scene = "Main", .canvas = "Hangar", .label = "textObj_en/Start", .button = "startBtnObj/startButton"},
    {.scene = "Main", .canvas = "Hangar", .label = "textObj_en/SecondRow/News",
     .button = "SecondRow/OpenNewsButton"},
    {.scene = "Main", .canvas = "Hangar", .label = "textObj_en/BottomBar/ButtonMeun", .button = "BottomBar/ButtonMeun"},
    {.scene = "Main", .canvas = "Hangar", .label = "textObj_en/BottomBar/ButtonOptions",
     .button = "BottomBar/ButtonOptions"},
    {.scene = "Main", .canvas = "Hangar", .label = "textObj_en/BottomBar/storyObj", .button = "BottomBar/storyObj"},
    {.scene = "Main", .canvas = "Hangar", .label = "textObj_en/BottomBar/GameQuit", .button = "BottomBar/GameQuit"},
    {.scene = "Main", .canvas = "Hangar", .label = "unlockObj/unlockButton/buyText", .button = "unlockObj/unlockButton"},
    {.scene = "Main", .canvas = "Hangar", .label = "eare10/Panel/goTapButton10/Label",
     .button = "eare10/Panel/goTapButton10"},
    {.scene = "End", .canvas = "Results", .label = "buttonAds/watchAdsText", .button = "buttonAds"},
};

eng::Color colourOf(eng::Rgba8 p, eng::Color tint) {
    return {p.r / 255.0f * tint.r, p.g / 255.0f * tint.g, p.b / 255.0f * tint.b, 1.0f};
}

// The lowest ratio of a colour against the button's face down its middle, where the label
// stands: through the body and the shine on its upper half.
float lowestAgainstFace(eng::Color ink, const eng::ui::Image& face) {
    const auto picture = face.sprite ? face.sprite->image() : nullptr;
    if (!picture) return 0.0f;
    const int x = picture->width() / 2;
    float lowest = 1e9f;
    for (int y = picture->height() * 3 / 10; y <= picture->height() * 7 / 10; ++y)
        lowest = std::min(lowest, e2e::contrast(ink, colourOf(picture->pixel(x, y), face.color)));
    return lowest;
}

TEST(ButtonLabels, ReadAtFourAndAHalfToOneAgainstTheirButtonOrTheirOutline) {
    const char* running = nullptr;
    std::unique_ptr<app::Game> game;
    e2e::LogCapture log;
    for (const ButtonLabel& row : kButtonLabels) {
        SCOPED_TRACE(std::string(row.scene) + " " + row.label);
        if (!running || std::string(running) != row.scene) {
            app::Options o;
            o.scene = row.scene;
            o.seed = 5;
            o.lang = "en_US.UTF-8";
            o.sets = {"languageNum=0"};
            std::string error;
            game = e2e::startHeadless(o, error, 540, 960);
            ASSERT_TRUE(game) << error;
            game->engine().run(30);  // the screens' starts set the labels' texts and colours
            running = row.scene;
        }
        const eng::GameObject* canvas = game->engine().findByName(row.canvas);
        ASSERT_TRUE(canvas);
        const eng::GameObject* labelObject = canvas->transform().find(row.label);
        const eng::GameObject* buttonObject = canvas->transform().find(row.button);
        ASSERT_TRUE(labelObject && buttonObject);
        const auto* text = labelObject->getComponent<eng::ui::Text>();
        const auto* face = buttonObject->getComponent<eng::ui::Image>();
        ASSERT_TRUE(text && face && face->sprite);
        EXPECT_FALSE(text->text.empty());
        const bool outlined = text->effect == eng::TextEffect::Outline && text->effectColor.a == 1.0f;
        const float onFace = lowestAgainstFace(text->color, *face);
        const float onOutline = outlined ? e2e::contrast(text->color, text->effectColor) : 0.0f;
        EXPECT_GE(std::max(onFace, onOutline), 4.5f) << "on its button " << onFace << ":1";
    }
}

}  // namespace

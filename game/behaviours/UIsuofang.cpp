/*
 * One factor, a screen side divided by the matching reference side, scales both dimensions of the
 * rectangle, so the element keeps its proportions on a screen of another shape. The font, when
 * wanted, takes the same factor from the size stored before any scaling.
 */
#include "game/behaviours/UIsuofang.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"

namespace game {

void UIsuofang::awake() {
    device_height = static_cast<float>(eng::Screen::height());
    device_width = static_cast<float>(eng::Screen::width());
    rectTransform = getComponent<eng::ui::RectTransform>();
    auto* text = isFontDaxiao ? getComponent<eng::ui::Text>() : nullptr;
    if (text) textFontSize = text->fontSize;

    // The test is negated so that a NaN is refused along with zero and negatives before the
    // division.
    const float reference = biLi == Bili::wBi ? standard_width : standard_height;
    if (!(reference > 0.0f)) {
        eng::log::skipOnce("UIsuofang", gameObject().name(), "the reference screen size is not positive");
        return;
    }
    const float factor = (biLi == Bili::wBi ? device_width : device_height) / reference;
    if (auto* rect = rectTransform.get())
        rect->sizeDelta = {factor * width, factor * height};
    else
        eng::log::skipOnce("UIsuofang", gameObject().name(), "no UI rectangle to scale");
    if (isFontDaxiao) scaleFont(factor);
}

void UIsuofang::scaleFont(float factor) {
    auto* text = getComponent<eng::ui::Text>();
    if (!text) {
        eng::log::skipOnce("UIsuofang", gameObject().name(), "no text whose font to scale");
        return;
    }
    // The cast drops the fraction: on a 720 pixel wide screen scaled by width the factor is 1.125,
    // and size 30 becomes 33.
    textFontSize = static_cast<int>(factor * static_cast<float>(textFontSize));
    text->fontSize = textFontSize;
}

}  // namespace game

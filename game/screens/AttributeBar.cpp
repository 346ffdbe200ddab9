/*
 * Parses the number in a text each frame and sets an image's fill from it: 7 against 10 gives 0.7.
 */
#include "game/screens/AttributeBar.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Math.h"

namespace game {

float AttributeBar::fillFor(const std::string& text, float fullValue) {
    // The negated comparison also turns away a NaN fullValue.
    if (text.empty() || !(fullValue > 0.0f)) return 0.0f;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // strtof leaves end at the start when it reads no number.
    if (end == text.c_str() || !std::isfinite(v)) return 0.0f;
    return eng::clamp01(v / fullValue);
}

void AttributeBar::update() {
    eng::ui::Image* bar = fill.get();
    eng::ui::Text* number = source.get();
    if (!bar || !number) return;
    bar->fillAmount = fillFor(number->text, fullValue);
}

}  // namespace game

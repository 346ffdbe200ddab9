#pragma once
// A bar beside one of the hangar's attribute numbers: it fills to the number its text shows,
// against the largest number the bar stands for, so the bar and the figure never disagree.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class AttributeBar : public eng::ComponentOf<AttributeBar> {
public:
    eng::Ref<eng::ui::Text> source;  // the number shown
    eng::Ref<eng::ui::Image> fill;   // a filled image
    float fullValue = 10.0f;         // the number of a full bar; larger ones fill it too

    void update() override;

    // The share of the bar a text's number fills: 0 for a text that is not a number.
    static float fillFor(const std::string& text, float fullValue);
};

}  // namespace game

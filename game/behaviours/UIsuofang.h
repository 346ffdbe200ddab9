#pragma once
// Rescales one UI element (and optionally the font of its text) from the 640 x 1136 reference
// layout to the real screen, once, when its object is created.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Which side of the screen gives the factor.
enum class Bili : int { hBi = 0, wBi = 1 };

class UIsuofang : public eng::ComponentOf<UIsuofang> {
public:
    float standard_height = 1136.0f;  // the reference screen
    float standard_width = 640.0f;
    float device_height = 0.0f;       // screen pixels, read when created
    float device_width = 0.0f;
    eng::Ref<eng::ui::RectTransform> rectTransform;  // the element's own rectangle
    float width = 0.0f;               // the element's size in the reference layout
    float height = 0.0f;
    Bili biLi = Bili::hBi;
    bool isFontDaxiao = false;        // also scale the font of the text on this object
    int textFontSize = 0;             // read when created, then the scaled size

    void awake() override;

private:
    void scaleFont(float factor);
};

}  // namespace game

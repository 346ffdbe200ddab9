#pragma once
// A picture (or a flat colour when it has no sprite) stretched over its rectangle. A filled image
// shows only the first fillAmount of its rectangle along its fill direction (bars, timers); the
// sprite is stretched over the part shown.
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng::ui {

class Image : public ComponentOf<Image, Graphic> {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    SpritePtr sprite;  // null: the rectangle filled with the colour
    bool filled = false;
    FillDirection fillDirection = FillDirection::LeftToRight;
    float fillAmount = 1.0f;  // 0..1; values outside are clamped when drawn

    // Looks the sprite up in the global library; an unknown name leaves no sprite (logged once).
    void setSprite(std::string_view name);

    // The part of the local rectangle that is shown.
    Rect shownLocalRect() const;

    void appendDrawItems(std::vector<UiDrawItem>& out, const DrawContext& ctx) const override;
};

}  // namespace eng::ui

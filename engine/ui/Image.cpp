/*
 * Cuts an image's rectangle down to its filled part and adds at most one draw item for it.
 */
#include "engine/ui/Image.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void Image::setSprite(std::string_view name) { sprite = SpriteLibrary::global().find(name); }

Rect Image::shownLocalRect() const {
    Rect r = rectTransform().rect();
    if (!filled) return r;
    float a = fillAmount > 0.0f ? (fillAmount < 1.0f ? fillAmount : 1.0f) : 0.0f;  // NaN shows nothing
    switch (fillDirection) {
        case FillDirection::LeftToRight: return {r.x, r.y, r.width * a, r.height};
        // The origin moves so that the right edge stays put: a width of 200 filled to 0.25 starts
        // 150 further right and is 50 wide.
        case FillDirection::RightToLeft: return {r.x + r.width * (1.0f - a), r.y, r.width * a, r.height};
        case FillDirection::BottomToTop: return {r.x, r.y, r.width, r.height * a};
        case FillDirection::TopToBottom: return {r.x, r.y + r.height * (1.0f - a), r.width, r.height * a};
    }
    return r;
}

void Image::appendDrawItems(std::vector<UiDrawItem>& out, const DrawContext& ctx) const {
    Rect shown = shownLocalRect();
    // The negated test drops NaN sizes along with empty ones, so a bar at 0 adds no item.
    if (!(shown.width > 0.0f && shown.height > 0.0f)) return;
    UiDrawItem item = itemForLocalBox(shown);
    item.kind = UiDrawItem::Kind::Image;
    item.color = drawColor();
    item.sprite = sprite;
    item.clip = ctx.clip;
    out.push_back(std::move(item));
}

}  // namespace eng::ui

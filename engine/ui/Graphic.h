#pragma once
// What a UI element shows: the base of Image and Text. A graphic is drawn in its object's
// rectangle, and is what the pointer hits: a press goes to the top-most graphic under it whose
// raycastTarget is set (those without it let the press through to what lies below).
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/FrameDesc.h"

namespace eng::ui {

class RectTransform;
class TextMeasurer;

struct DrawContext {
    const TextMeasurer* measurer = nullptr;
    std::optional<Rect> clip;  // screen pixels, y down
};

class Graphic : public ComponentBase<Graphic> {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The colour as drawn: color times the tint of the button or toggle that shows through it.
    Color drawColor() const;
    void setTint(Color c) { tint_ = c; }

    // Whether the pointer at a screen point (y down) is on this graphic, as laid out now.
    virtual bool hitTest(Vec2 screenPoint);
    virtual void appendDrawItems(std::vector<UiDrawItem>& out, const DrawContext& ctx) const = 0;

    void awake() override;

protected:
    // A draw item covering a box of the element's local space, with the element's transforms.
    UiDrawItem itemForLocalBox(Rect localBox) const;

private:
    Color tint_ = Color::white();
};

}  // namespace eng::ui

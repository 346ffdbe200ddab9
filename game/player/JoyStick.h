#pragma once
// The floating stick of control mode 3: it appears where the finger goes down, its knob follows
// the drag within maxDis of the centre, and its direction and strength (-1..1 on each axis) are
// read by the ship from the class's two outputs. One stick feeds one ship.
//
// Its canvas must use screen pixels as world units (a constant-pixel-size canvas), since the
// stick is moved straight to the finger's screen position, and its object must take the drag
// of a press anywhere on the screen (a large transparent hit area in it does that).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerEvents.h"

namespace eng::ui {
class RectTransform;
}

namespace game {

enum class Bili { hBi = 0, wBi = 1 };

class JoyStick : public eng::ComponentOf<JoyStick>,
                 public eng::ui::BeginDragHandler,
                 public eng::ui::DragHandler,
                 public eng::ui::EndDragHandler {
public:
    static inline float gvc_h = 0.0f;
    static inline float gvc_v = 0.0f;

    float DoDis = 0.0f;   // dead zone radius in reference pixels; scaled at creation
    float maxDis = 0.0f;  // largest knob offset in reference pixels; scaled at creation
    eng::Ref<eng::ui::RectTransform> childRectTrans;  // the knob
    eng::TweenHandle knobReturn;  // the running return of the knob, if any
    eng::ObjRef firstChild;
    eng::ObjRef secondChild;
    float standard_height = 1136.0f;
    float standard_width = 640.0f;
    float device_height = 0.0f;
    float device_width = 0.0f;
    eng::Ref<eng::ui::RectTransform> rectTransform;
    float width = 0.0f;
    float height = 0.0f;
    Bili biLi = Bili::hBi;

    void GetHV();

    void awake() override;
    void start() override;
    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
    void onBeginDrag(const eng::ui::PointerEventData& e) override;
    void onDrag(const eng::ui::PointerEventData& e) override;
    void onEndDrag(const eng::ui::PointerEventData& e) override;

private:
    void show(bool on);
};

}  // namespace game

/*
 * Turns the drag of a knob into the static outputs gvc_h and gvc_v, which
 * PlayerController::JoystickPlane reads. awake sizes the picture and both radii to the screen,
 * start hides the stick, and update shows it at a press and hides it on release. The drag
 * callbacks move the knob and then call GetHV. After the drag a tween takes the knob home and
 * calls GetHV as it goes, so the outputs fall back to zero with it.
 */
#include "game/player/JoyStick.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NullSafe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
constexpr float kReturnTime = 0.2f;
}

void JoyStick::awake() {
    device_height = static_cast<float>(eng::Screen::height());
    device_width = static_cast<float>(eng::Screen::width());
    eng::ui::RectTransform& rt = eng::ui::RectTransform::of(gameObject());
    rectTransform = &rt;
    // A screen 2272 high gives a ratio of 2, so a maxDis of 100 becomes 200. Both radii are
    // overwritten in place, so running this twice would scale them twice.
    float heightRatio = device_height / standard_height;
    float r = biLi == Bili::wBi ? device_width / standard_width : heightRatio;
    rt.sizeDelta = {width * r, height * r};
    // The reach follows the height on every screen, whichever side sizes the picture.
    DoDis *= heightRatio;
    maxDis *= heightRatio;
}

void JoyStick::start() {
    // Outputs left over from a stick of an earlier battle would move the new ship at the press.
    gvc_h = 0.0f;
    gvc_v = 0.0f;
    if (transform().childCount() > 0) childRectTrans = &eng::ui::RectTransform::of(*transform().child(0));
    else eng::log::skipOnce("JoyStick", gameObject().name(), "no knob (the stick has no child)");
    show(false);
}

void JoyStick::update() {
    const eng::PointerState& p = eng::pointer();
    if (p.pressed && PlayerController::controlMode() == PlayerController::kStickMode) {
        show(true);
        transform().setPosition(eng::ui::RectTransformUtility::screenToCanvasWorld(p.position));
    }
    // Not tied to the mode, so a stick already shown still goes away if the mode changes during
    // the press.
    if (p.released) show(false);
}

void JoyStick::show(bool on) {
    eng::ui::setActive(firstChild, on);
    eng::ui::setActive(secondChild, on);
}

void JoyStick::remapRefs(const eng::RefRemap& remap) {
    firstChild = remap(firstChild);
    secondChild = remap(secondChild);
}

// A new drag takes the knob from its way home, so the return and the finger never fight.
void JoyStick::onBeginDrag(const eng::ui::PointerEventData&) {
    if (eng::tween::isActive(knobReturn)) eng::tween::kill(knobReturn);
    knobReturn = {};
}

void JoyStick::onDrag(const eng::ui::PointerEventData& e) {
    eng::ui::RectTransform* knob = childRectTrans.get();
    eng::ui::RectTransform* own = rectTransform.get();
    if (!knob || !own) return;
    eng::Vec2 world;
    if (eng::ui::RectTransformUtility::screenPointToWorldPointInRectangle(*own, e.position, e.pressEventCamera,
                                                                         world))
        knob->transform().setPosition(world);
    eng::Vec2 offset = knob->anchoredPosition();
    // Pulls the knob back to the rim without changing its direction: with maxDis 100, an offset of
    // (300, 400) becomes (60, 80).
    if (offset.length() > maxDis) knob->setAnchoredPosition(offset.normalized() * maxDis);
    GetHV();
}

void JoyStick::onEndDrag(const eng::ui::PointerEventData&) {
    eng::ui::RectTransform* knob = childRectTrans.get();
    if (!knob) return;
    // The tween callback asks this handle for the stick each time, so it does nothing once the
    // stick is gone.
    eng::Ref<JoyStick> self = this;
    knobReturn = eng::tween::anchorTo(knob, {0.0f, 0.0f}, kReturnTime).onUpdate([self] {
        if (JoyStick* s = self.get()) s->GetHV();
    });
}

void JoyStick::GetHV() {
    eng::ui::RectTransform* knob = childRectTrans.get();
    // A zero maxDis must stop here, since it is the divisor below.
    if (!knob || maxDis <= 0.0f) {
        gvc_h = gvc_v = 0.0f;
        return;
    }
    knob->refresh();
    float d = eng::Vec2::distance(knob->transform().position(), transform().position());
    // The outputs are not rescaled past the dead zone: with DoDis 20 and maxDis 100 they jump from
    // 0 to 0.2 at its edge.
    if (d < DoDis) {
        gvc_h = gvc_v = 0.0f;
        return;
    }
    eng::Vec2 offset = knob->anchoredPosition();
    gvc_h = offset.x / maxDis;
    gvc_v = offset.y / maxDis;
}

}  // namespace game

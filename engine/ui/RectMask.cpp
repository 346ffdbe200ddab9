/*
 * Makes sure the masked object has a rectangle to clip by.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace eng::ui {

void RectMask::awake() { RectTransform::of(gameObject()); }

}  // namespace eng::ui

/*
 * Gives its object a rectangle on waking and reports its enabled flag to the layout state.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/LayoutState.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void RectMask::awake() { RectTransform::of(gameObject()); }

void RectMask::describeLayout(LayoutState& s) const { s.put(enabled()); }

}  // namespace eng::ui

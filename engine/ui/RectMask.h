#pragma once
// Clips what lies under it to its own rectangle: children outside are neither drawn nor hit.
// The view of a scroll view carries one.
#include "engine/core/Component.h"

namespace eng::ui {

class LayoutState;

class RectMask : public ComponentOf<RectMask> {
public:
    // What the layout pass reads of it (see LayoutState.h).
    void describeLayout(LayoutState& s) const;

    void awake() override;
};

}  // namespace eng::ui

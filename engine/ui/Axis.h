#pragma once
// The axis along which a slider or a scroll bar runs, and the sums both need.
#include "engine/core/Math.h"

namespace eng::ui {

class RectTransform;

enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline bool isVertical(Direction d) { return d == Direction::BottomToTop || d == Direction::TopToBottom; }
inline bool isReversed(Direction d) { return d == Direction::RightToLeft || d == Direction::TopToBottom; }

// Where a screen point (y down) lies along the track's axis: 0 at the start of the direction,
// 1 at its end (not clamped). A track of no length gives 0.
float fractionAlong(RectTransform& track, Vec2 screenPoint, Direction d);

// Sets a child's anchors to cover [from, to] of its parent along the axis, the full width across,
// with no extra size or offset, so the child shows that part of the track.
void spanAlong(RectTransform& child, float from, float to, Direction d);

// NaN becomes lo (logged once under `what`), then the value is clamped.
float sanitize(float v, float lo, float hi, const char* what);

}  // namespace eng::ui

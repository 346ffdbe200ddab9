/*
 * Measures a drawn item; absolute scale keeps sizes non-negative when a scale is mirrored.
 */
#include "engine/render/FrameDesc.h"

#include <cmath>

namespace eng {

Vec2 DrawItem::size() const {
    Vec2 s{std::fabs(scale.x), std::fabs(scale.y)};
    return sprite ? Vec2::scale(sprite->worldSize(), s) : s;
}

Vec2 DrawItem::pivot() const { return sprite ? sprite->pivot() : Vec2{0.5f, 0.5f}; }

}  // namespace eng

#pragma once
// What every drawn component shares: the sorting order. Lower orders are drawn first (further
// back); game code sets the order of all renderers under an object through this base.
#include "engine/core/Component.h"

namespace eng {

class Drawable : public ComponentBase<Drawable> {
public:
    int sortingOrder = 0;
};

}  // namespace eng

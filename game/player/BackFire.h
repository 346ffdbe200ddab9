#pragma once
// Puts the picked ship's exhaust under the object carrying this component.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class BackFire : public eng::ComponentOf<BackFire> {
public:
    std::vector<eng::ObjRef> bF;  // exhaust templates by ship id

    void start() override;
};

}  // namespace game

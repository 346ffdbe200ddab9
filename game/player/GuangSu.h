#pragma once
// Shows the trail of the power level the ship starts with (one trail object per level 1..5).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class GuangSu : public eng::ComponentOf<GuangSu> {
public:
    std::vector<eng::ObjRef> tuoWei;  // trails by power level 1..5
    int indexTuo = 0;

    void start() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game

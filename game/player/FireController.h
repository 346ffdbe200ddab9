#pragma once
// The ship's gun rig. When the ship starts it becomes the live ship again (a revived ship is a
// new copy and must take the place of the old one) and builds its rig from fireObj, entry ship
// id + 1, as a child that moves with it. Each frame it shows the shield, rate-up and
// MP-recovery visuals exactly while they apply.
//
// Sits on the ship's root object, added before CharacterNwsAttController, which reads shootObj
// when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class FireController : public eng::ComponentOf<FireController> {
public:
    std::vector<eng::ObjRef> fireObj;  // rig templates by ship id + 1; entry 0 is never used
    eng::ObjRef dunObj;                // shield visual, shown while CharacterHp >= 2
    eng::ObjRef gongsuObj;             // rate-up visual
    eng::ObjRef huifuObj;              // MP-recovery visual
    eng::ObjRef shootObj;              // the rig made at start

    void start() override;
    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game

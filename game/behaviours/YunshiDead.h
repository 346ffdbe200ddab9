#pragma once
// Makes two follow-up objects, once, at its own place as soon as the watched object is gone
// (at once when nothing is watched). Its own object stays.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class YunshiDead : public eng::ComponentOf<YunshiDead> {
public:
    eng::ObjRef yunshi;   // the watched object
    eng::ObjRef yunshi1;  // follow-up templates
    eng::ObjRef yunshi2;
    bool stop = false;    // the follow-ups have been made

    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;

private:
    void createAtSelf(eng::ObjRef followUp);
};

}  // namespace game

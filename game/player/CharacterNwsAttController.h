#pragma once
// Ship 21's two forms: the first flies its body, light, exhaust and ordinary rig; the second
// its second-form part (shown only while the trigger is not held) and the second-form guns.
// Every other ship hides ship 21's parts and leaves the form at 0.
//
// Sits on the ship's root object after FireController, whose rig it takes when it starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class CharacterNwsAttController : public eng::ComponentOf<CharacterNwsAttController> {
public:
    static constexpr int kTwoFormShip = 21;

    eng::ObjRef obj;          // ship 21's parts
    eng::ObjRef fjObj;        // first-form body
    eng::ObjRef fjlightObj;   // first-form light
    eng::ObjRef backfireObj;  // first-form exhaust
    eng::ObjRef nwsObj;       // second form, shown while the trigger is not held
    eng::ObjRef bsShoot;      // second-form guns
    eng::ObjRef objshoot;     // the rig, from FireController at start

    void start() override;
    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game

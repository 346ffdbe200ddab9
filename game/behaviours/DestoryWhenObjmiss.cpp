/*
 * Polls the watched handle each frame and destroys its own object once that handle is dead.
 */
#include "game/behaviours/DestoryWhenObjmiss.h"

#include "engine/core/Engine.h"

namespace game {

void DestoryWhenObjmiss::update() {
    if (!dObj.alive()) eng::destroy(&gameObject());
}

void DestoryWhenObjmiss::remapRefs(const eng::RefRemap& remap) { dObj = remap(dObj); }

}  // namespace game

#include "game/behaviours/YunshiDead.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void YunshiDead::update() {
    if (yunshi.alive() || stop) return;
    createAtSelf(yunshi1);
    createAtSelf(yunshi2);
    stop = true;
}

// The watched object usually sits in the same template: a copy watches its own part.
void YunshiDead::remapRefs(const eng::RefRemap& remap) { yunshi = remap(yunshi); }

void YunshiDead::createAtSelf(eng::ObjRef followUp) {
    if (!followUp) {
        eng::log::skipOnce("YunshiDead", gameObject().name(), "a follow-up template is not set");
        return;
    }
    eng::instantiate(followUp, transform().position(), 0.0f);
}

}  // namespace game

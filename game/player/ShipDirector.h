#pragma once
// What the ship asks of the battle director. The director's component on the object tagged
// GameController derives from this as well, so the ship reaches it by a tag lookup and a
// getComponent, without knowing the director's class.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace game {

class ShipDirector {
public:
    virtual ~ShipDirector() = default;
    // The death panel, 1.5 s after the ship's death.
    virtual void EndGUIDelay() = 0;
    // The freeze of time that goes with the death panel.
    virtual void DeadPauseDelay() = 0;
    // Pulses the bomb counter (no bomb left).
    virtual void BoomUIText() = 0;
    // The no-bomb sound, which the ship copies when it starts.
    virtual eng::ClipPtr noBoomClip() const = 0;

    // The director on an object (the one tagged GameController), or null.
    static ShipDirector* on(const eng::ObjRef& director) {
        eng::GameObject* o = director.get();
        return o ? o->getComponent<ShipDirector>() : nullptr;
    }
};

}  // namespace game

/*
 * Looks the collider up on every call and keeps no state of its own; without one, the call ends
 * before changing anything.
 */
#include "game/player/SearchCircle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider.h"

namespace game {

void setSearchCircle(eng::Component& finder, std::string_view who, bool on, float radius) {
    auto* circle = finder.getComponent<eng::CircleCollider>();
    if (!circle) {
        eng::log::skipOnce(who, finder.gameObject().name(), "no circle collider to search with");
        return;
    }
    // Set before enabling, so the circle does not come on at its previous size.
    if (on) circle->radius = radius;
    circle->setEnabled(on);
}

}  // namespace game

/*
 * Sets the circle's collider radius and sprite alpha from the G_V_C::isCitie flag every frame, so
 * a change shows at the next update; either component may be absent.
 */
#include "game/player/CitieChange.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/state/G_V_C.h"

namespace game {

void CitieChange::update() {
    bool on = G_V_C::isCitie;
    if (auto* c = getComponent<eng::CircleCollider>()) c->radius = on ? cMax : cMix;
    if (auto* r = getComponent<eng::SpriteRenderer>()) r->color = {1.0f, 1.0f, 1.0f, on ? aMax : aMix};
}

}  // namespace game

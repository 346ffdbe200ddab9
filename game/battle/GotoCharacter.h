#pragma once
// The magnet pull of a pick-up. Once its trigger has touched the ship's magnet field (a collider
// tagged Citie), the pick-up flies straight at the live ship every frame, and keeps doing so
// after it has left the field. Without a live ship it stands still.
#include "engine/core/Component.h"
#include "game/state/Tags.h"

namespace game {

class GotoCharacter : public eng::ComponentOf<GotoCharacter> {
public:

    bool isGoto = false;  // the field has been touched; stays set
    float speed = 5.0f;   // units per second

    void update() override;
    void onTriggerEnter(eng::GameObject& other) override;
    eng::ContactTags contactTags() const override { return eng::ContactTags::only({tag::Citie}); }
};

}  // namespace game

#pragma once
// What the battle director calls on the live ship's control component: the bomb, for the bomb
// button, and the special-weapon speed boost, for the supply store. The ship's control component
// implements it beside its engine base, so the director finds it on the ship by this type:
//
//     class PlayerController : public eng::ComponentOf<PlayerController>, public game::ShipControl
namespace game {

class ShipControl {
public:
    virtual ~ShipControl() = default;
    // Drops the ship's bomb, or gives the no-bomb feedback.
    virtual void Boom() = 0;
    // Applies a special-weapon speed boost bought during the battle.
    virtual void SetSkillSpeedAdd() = 0;
};

}  // namespace game

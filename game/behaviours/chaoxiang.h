#pragma once
// Keeps the object's own down axis pointed at the ship, so that whatever fires along its down
// fires at the ship. With the ship gone it snaps back to unturned. A ship lying on the object
// gives no direction, and the object keeps the rotation it had.
#include "engine/core/Component.h"

namespace game {

class chaoxiang : public eng::ComponentOf<chaoxiang> {
public:
    void update() override;
};

// The same behaviour under the name that enemy templates use.
class Enemychaoxiang : public eng::ComponentOf<Enemychaoxiang, chaoxiang> {};

}  // namespace game

#pragma once
// The one call an enemy makes on the battle director (the object tagged "GameController"): a kill
// for the combo counter. Kept in one place so that the unit state needs nothing else of the
// director's component.
#include "engine/core/GameObject.h"

namespace game::director_calls {

constexpr const char* kDirectorTag = "GameController";

// The director object of the scene, or null (logged once) when there is none.
eng::GameObject* find();
// A kill for the combo counter; without a director (or its component) the call is skipped, logged once.
void comboAdd(eng::GameObject* director);

}  // namespace game::director_calls

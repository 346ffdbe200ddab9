#pragma once
// The ships' guns as templates: a gun rig per ship (ids 0..21; there is no ship 19) with its fire
// points, emitters and power-level layout, the shots, heavy shots, missiles, muzzle flashes and
// hit sparks they fire, and the parts and second-form guns of ship 21.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace content {

// Registers every gun rig and the projectile and flash templates they use.
void registerGunTemplates(eng::Engine& engine);

// "GunRig_c01" is ship 0's rig; "PlayerShot_c01" its shot, "PlayerShotHeavy_c01" its heavy shot,
// "MuzzleFlash_c01" its flash. An id without a ship gives "".
std::string gunRigTemplateName(int id);
std::string playerShotTemplateName(int id);
std::string playerHeavyShotTemplateName(int id);
std::string muzzleFlashTemplateName(int id);
// The pods' straight missile; some ships' pods fire a homing one instead, and some ships' heavy
// shots home in or track sideways under their target.
constexpr const char* kPlayerMissile = "PlayerMissile";

// The rig list of FireController: entry ship id + 1, entry 0 and ship 19's entry empty.
std::vector<eng::ObjRef> gunRigList(eng::Engine& engine);

// Gives a ship template its guns: FireController with the rig list and the shield, rate-up and
// recovery visuals, and CharacterNwsAttController with ship 21's form parts and second-form guns
// (hidden for the other ships). For the ship template's builder; call it after the ship's own
// components, so that the rig exists when the form controller starts.
void addShipGuns(eng::GameObject& shipRoot, int id);

}  // namespace content

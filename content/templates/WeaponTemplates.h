#pragma once
// The 13 special weapons as templates, with the shots they send out: homing missiles, wave
// shots, chain links, finder missiles, proximity mines with their bolts and tracking orbs; the
// damage areas of the ships' bombs; and the ship's special-weapon caster.
#include <string>

#include "engine/core/Engine.h"
#include "game/player/NewRangeTar.h"

namespace content {

// Registers every special-weapon template and the templates they use. Call once, with the
// other templates.
void registerWeaponTemplates(eng::Engine& engine);

// "SpecialWeapon_01" is weapon 1; an id outside 1..13 is logged and gives weapon 1's name.
std::string weaponTemplateName(int id);

// The templates the weapons send out.
constexpr const char* kHomingMissile = "HomingMissile";
constexpr const char* kWaveShot = "WaveShot";
constexpr const char* kChainLink = "ChainLink";
constexpr const char* kFinderMissile = "FinderMissile";
constexpr const char* kAimGhost = "AimGhost";
constexpr const char* kProximityMine = "ProximityMine";
constexpr const char* kZapBolt = "ZapBolt";
constexpr const char* kTrackingOrb = "TrackingOrb";
constexpr const char* kWeaponSpark = "WeaponSpark";

// How a steering shot flies: forward at `speed`, gaining `accel` a second up to `speedMax`, and
// steered by a seeker of `type`. `turn` is the turn strength of the slerping seeker and the
// glide time of the sideways tracker; the straight one turns at once.
struct SeekingFlight {
    game::TrackType type = game::TrackType::OneTrackSlerp;
    float speed = 5.0f;
    float accel = 0.0f;
    float speedMax = 13.0f;
    float turn = 1.5f;
};

// Makes `shot` a steering shot: its mover, and a seeker on its own child, so that the seeker's
// growing circle never counts as the shot's hit collider. For the guns' and weapons' shots.
void addSeekingFlight(eng::GameObject& shot, const SeekingFlight& f);

// Gives a ship template its special-weapon caster, with the 13 weapons. For the ship template's
// builder.
void addShipSkills(eng::GameObject& shipRoot);

// Gives a bomb template its damage area: a circle over the 2.56-unit effect art, scaled with the
// bomb's own scale. For the bomb templates' builder.
void addBombDamageArea(eng::GameObject& bombRoot);

}  // namespace content

#pragma once
// The game's sounds, synthesised by code: short effects and three looping music pieces. Each clip
// is registered under a fixed name and synthesised the first time something asks for its
// samples. Use the names below, never a spelled-out string.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

// Adds every clip below to the library (samples are made lazily, on first use).
void registerSound(eng::AudioLibrary& library);

}  // namespace content

namespace content::sound {

// Every registered clip name, in registration order.
const std::vector<std::string>& clipNames();

// Player shots: a light blip, a heavy thump, an electric zap, a missile launch.
constexpr std::string_view kShotLight = "sfx_shot_light";
constexpr std::string_view kShotHeavy = "sfx_shot_heavy";
constexpr std::string_view kShotZap = "sfx_shot_zap";
constexpr std::string_view kMissile = "sfx_missile";
// The laser plays while it is lit, frame after frame: a short, soft buzz.
constexpr std::string_view kLaser = "sfx_laser";
constexpr std::string_view kHit = "sfx_hit";
constexpr std::string_view kHitArmour = "sfx_hit_armour";
constexpr std::string_view kExplosionSmallA = "sfx_explosion_small_a";
constexpr std::string_view kExplosionSmallB = "sfx_explosion_small_b";
constexpr std::string_view kExplosionLarge = "sfx_explosion_large";
constexpr std::string_view kBomb = "sfx_bomb";
constexpr std::string_view kNoBomb = "sfx_no_bomb";
// Pick-ups: gems worth 1, 5 and 20, the power-up, a special weapon, a bomb.
constexpr std::string_view kGem = "sfx_gem";
constexpr std::string_view kGem5 = "sfx_gem_5";
constexpr std::string_view kGem20 = "sfx_gem_20";
constexpr std::string_view kPowerUp = "sfx_power_up";
constexpr std::string_view kWeaponItem = "sfx_weapon_item";
constexpr std::string_view kBombItem = "sfx_bomb_item";
constexpr std::string_view kBossWarning = "sfx_boss_warning";
constexpr std::string_view kWaveBanner = "sfx_wave_banner";
constexpr std::string_view kRevive = "sfx_revive";
// Screens: button click, refusal, unlock (also the silver and bronze medal), reward (gold
// medal, bonus uses, gifts), and the logo's jingle.
constexpr std::string_view kClick = "sfx_click";
constexpr std::string_view kRefuse = "sfx_refuse";
constexpr std::string_view kUnlock = "sfx_unlock";
constexpr std::string_view kReward = "sfx_reward";
constexpr std::string_view kLogo = "sfx_logo";
// Music: loops that come round without a seam. The hangar's is a calm one.
constexpr std::string_view kHangarMusic = "music_hangar";
constexpr std::string_view kWaveMusic = "music_wave";
constexpr std::string_view kBossMusic = "music_boss";
// Every music loop, the hangar's first: it is the first to play after the title.
constexpr std::array<std::string_view, 3> kMusicClips{kHangarMusic, kWaveMusic, kBossMusic};

// The explosion clips a random pick chooses from.
std::vector<std::string> explosionClips();

}  // namespace content::sound

#pragma once
// The game's pictures, drawn by code: ships, enemies, shots, pick-ups, effects, backdrops and
// the screens' UI parts. Each picture is registered under a fixed name and drawn the first time
// something asks for its pixels. The functions below give the names, so that templates and
// screens never spell a sprite name by hand.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace content {

// Adds every sprite below to the library (pixels are generated lazily, on first use).
void registerArt(eng::SpriteLibrary& library);

}  // namespace content

namespace content::art {

// Every registered sprite name, in registration order.
const std::vector<std::string>& spriteNames();

// Colours shared by shots, beams, sparks and enemy bullets.
enum class Tint { Blue, Cyan, Green, Yellow, Orange, Red, Pink, Purple, White };
constexpr int kTintCount = 9;
std::string_view tintName(Tint t);

// ---- ships (ids 0..21; there is no ship 19) ----
constexpr int kShipIdCount = 22;
constexpr int kTwoFormShip = 21;
bool shipExists(int id);
// An id without a ship is logged and gives ship 0's picture.
std::string shipSprite(int id);
// Ship 21's second form (the first form is shipSprite(21)).
std::string shipSecondFormSprite();
// The engine glow behind the ship, in the ship's own colour.
std::string shipLightSprite(int id);
// The ship drawn large, for the hangar's carousel.
std::string shipPortraitSprite(int id);
// The ship's shot: its main style at power 1 and 2, its heavier style from power 3 on.
std::string shipShotSprite(int id, int powerLevel);
// The ship's main colour, for lasers, bolts and sparks that match its shots.
Tint shipTint(int id);

// ---- enemies ----
constexpr int kSmallEnemyCount = 28;    // tokens "small_0".."small_27"
constexpr int kSpecialEnemyCount = 10;  // tokens "specail_0".."specail_9"
constexpr int kMidBossCount = 4;
constexpr int kBossCount = 11;          // 0..9 the boss bag, 10 the big boss
constexpr int kObstacleCount = 4;
std::string smallEnemySprite(int index);
std::string specialEnemySprite(int index);
std::string midBossSprite(int index);
std::string bossSprite(int index);
std::string obstacleSprite(int index);
// The turning parts that bosses and turret enemies carry: a gun turret (barrels along its own
// down) and an arm hanging from its pivot at the top.
constexpr std::string_view kEnemyTurret = "enemy_turret";
constexpr std::string_view kEnemyArm = "enemy_arm";
// The floating mine's light pulses through these frames (frame 0 is the mine as drawn at rest).
constexpr int kMineFrames = 4;
std::string mineFrameSprite(int frame);
// "small_3" -> small enemy 3, "specail_2" -> special 2, "mid" -> mid-boss 0, "boss" -> boss 0,
// "bigboss" -> boss 10; anything else is logged and gives small enemy 0.
std::string enemySpriteForToken(std::string_view token);

// ---- shots and bullets ----
enum class ShotStyle { Bolt, Needle, Orb, Crescent, Shard };
constexpr int kShotStyleCount = 5;
std::string playerShotSprite(ShotStyle style, Tint tint);
constexpr int kMissileCount = 3;
std::string missileSprite(int index);
// A beam one pixel long and a few wide, pivot at its bottom centre, meant to be stretched
// along y: a laser at y scale 1000 reaches 10 units; a beam at ppu 102 reaches d units at y
// scale 102 d.
std::string laserSprite(Tint tint);
std::string beamSprite(Tint tint);
std::string muzzleSprite(Tint tint);
// A jagged lightning segment for chains and bolts, pivot at its bottom; stretch along y.
constexpr int kBoltVariants = 3;
std::string boltSprite(Tint tint, int variant);
enum class EnemyBullet { Round, Needle, Orb, Rice };
constexpr int kEnemyBulletCount = 4;
std::string enemyBulletSprite(EnemyBullet kind, Tint tint);
constexpr std::string_view kBombShell = "bomb_shell";

// ---- pick-ups (by ItemStyle 0..18) and special-weapon icons (0 none, 1..13) ----
constexpr int kItemStyleCount = 19;
constexpr int kSpecialWeaponCount = 13;
std::string itemSprite(int itemStyle);
std::string weaponIconSprite(int weaponId);

// ---- effects ----
enum class Blast { Fire, Plasma, Toxic, Violet };
constexpr int kBlastCount = 4;
constexpr int kExplosionFrames = 8;
std::string explosionSprite(Blast kind, int frame);
constexpr int kDebrisCount = 6;
std::string debrisSprite(int index);
std::string sparkSprite(Tint tint);
constexpr int kFlameFrames = 4;
std::string flameSprite(int frame);
// The trail behind the ship by power level 1..5.
std::string trailSprite(int powerLevel);
constexpr std::string_view kShield = "fx_shield";
constexpr std::string_view kMagnetRing = "fx_magnet";
constexpr std::string_view kRateUpAura = "fx_rateup";
constexpr std::string_view kRecoveryAura = "fx_recovery";
constexpr std::string_view kShockwave = "fx_shockwave";
constexpr std::string_view kBombBlast = "fx_bomb_blast";
constexpr std::string_view kEnergyField = "fx_energy_field";
constexpr std::string_view kAimMarker = "fx_aim_marker";
constexpr std::string_view kBossWarning = "fx_warning";

// ---- backdrops (tile vertically) and their decorations ----
constexpr int kBackdropCount = 5;
std::string backdropSprite(int index);
std::string backdropDecorSprite(int index);

// ---- UI ----
constexpr std::string_view kButton = "ui_button";
constexpr std::string_view kButtonPressed = "ui_button_pressed";
constexpr std::string_view kButtonGreen = "ui_button_green";
constexpr std::string_view kButtonGreenPressed = "ui_button_green_pressed";
constexpr std::string_view kButtonRound = "ui_button_round";
constexpr std::string_view kButtonRoundPressed = "ui_button_round_pressed";
constexpr std::string_view kPanel = "ui_panel";
constexpr std::string_view kPanelDark = "ui_panel_dark";
constexpr std::string_view kMpBarFrame = "ui_mp_frame";
constexpr std::string_view kMpBarFill = "ui_mp_fill";
constexpr std::string_view kMpBarGlow = "ui_mp_glow";
constexpr std::string_view kGemIcon = "ui_icon_gem";
constexpr std::string_view kBombIcon = "ui_icon_bomb";
constexpr std::string_view kPauseIcon = "ui_icon_pause";
constexpr std::string_view kPlayIcon = "ui_icon_play";
constexpr std::string_view kCloseIcon = "ui_icon_close";
constexpr std::string_view kLockIcon = "ui_icon_lock";
constexpr std::string_view kSoundOnIcon = "ui_icon_sound_on";
constexpr std::string_view kSoundOffIcon = "ui_icon_sound_off";
// One picture for one meaning on every screen: ▶ goes on (continue, play), the turning arrow
// starts the battle again, ← goes back to the hangar, the gear opens the options, the speaker
// is only ever the sound switch, and × closes a panel.
constexpr std::string_view kRestartIcon = "ui_icon_restart";
constexpr std::string_view kReturnIcon = "ui_icon_return";
constexpr std::string_view kOptionsIcon = "ui_icon_options";
constexpr std::string_view kStickBase = "ui_stick_base";
constexpr std::string_view kStickKnob = "ui_stick_knob";
constexpr std::string_view kArrowLeft = "ui_arrow_left";
constexpr std::string_view kArrowRight = "ui_arrow_right";
constexpr std::string_view kMedalGold = "ui_medal_gold";
constexpr std::string_view kMedalSilver = "ui_medal_silver";
constexpr std::string_view kMedalBronze = "ui_medal_bronze";
constexpr std::string_view kMedalNone = "ui_medal_none";
constexpr std::string_view kWaveBanner = "ui_wave_banner";
constexpr std::string_view kLogo = "ui_logo";
constexpr std::string_view kLogoGlow = "ui_glow";
constexpr std::string_view kGift = "ui_gift";
constexpr std::string_view kRedEnvelope = "ui_red_envelope";
// The control-mode pictures: 0 drag x1, 1 drag x1.5, 2 drag x2, 3 the stick.
constexpr int kControlModeCount = 4;
std::string controlModeIcon(int index);
// Difficulty badges 0..3.
constexpr int kDifficultyCount = 4;
std::string difficultySprite(int level);
// The loading screen's spinner: a ring of dots, one lit, the light a step further each frame.
constexpr int kSpinnerFrames = 8;
std::string spinnerSprite(int frame);

}  // namespace content::art

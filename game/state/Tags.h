#pragma once
// The object tags: every tag the templates and scenes set and the game's code compares or looks
// up, written once. A tag is compared as text, so a misspelt copy elsewhere would silently match
// nothing; use these constants, never the text itself.
namespace game::tag {

inline constexpr const char* Player = "Player";                  // the ship's root
inline constexpr const char* Citie = "Citie";                    // the ship's pick-up magnet
inline constexpr const char* PlaneBullets = "PlaneBullets";      // the ship's shots and beams
inline constexpr const char* Enemys = "Enemys";                  // every enemy
inline constexpr const char* EnemyBullets = "EnemyBullets";      // every enemy bullet
inline constexpr const char* EnemyBulletsUn = "EnemyBulletsUn";  // compared by the skills and beams
inline constexpr const char* Items = "Items";                    // every pick-up
inline constexpr const char* GameController = "GameController";  // the battle director's object
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* Music = "Music";                    // the music holder

}  // namespace game::tag

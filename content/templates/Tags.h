#pragma once
// The object tags the game's code compares, as the templates set them.
namespace content {

inline constexpr const char* kEnemyTag = "Enemys";
inline constexpr const char* kEnemyBulletTag = "EnemyBullets";
inline constexpr const char* kShotTag = "PlaneBullets";

}  // namespace content

#pragma once
// The object tags that game code and the templates share, each named as the tag itself.
namespace game::tag {

inline constexpr const char* Enemys = "Enemys";
inline constexpr const char* Items = "Items";
inline constexpr const char* PlaneBullets = "PlaneBullets";

}  // namespace game::tag

#pragma once
// The enemies as templates: the small ones and the specials by their wave-script tokens
// ("small_0".."small_27", "specail_0".."specail_9"), the mid-bosses, the ten bosses of the boss
// bag and the big boss; their bullets, explosions, aim markers and the boss warning.
//
// Every enemy carries the movement component, its guns (turning ones on turrets and arms of their
// own) and a boundary check that removes it once it has flown well off the screen; the enemy
// itself, or for a meteor the rock that its carrier flies, is tagged Enemys and carries the unit
// state and a trigger collider sized to its picture.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace game {
class Shuaguai;
}

namespace content {

inline constexpr int kSmallEnemyTemplates = 28;    // "small_27" has no spawn row but a template
inline constexpr int kSpecialEnemyTemplates = 10;  // "specail_9" likewise
inline constexpr int kMidBossTemplates = 4;
inline constexpr int kBossTemplates = 11;  // 0..9 the boss bag, 10 the big boss
inline constexpr const char* kBossWarningTemplate = "BossWarning";

// Registers every enemy template and the templates they use. Call once, with the other
// templates; the drops look up the pick-up templates by name when an enemy is first built, so
// the pick-ups must be registered as well.
void registerEnemyTemplates(eng::Engine& engine);

// Template names; an index outside its list is logged and gives the list's first.
std::string smallEnemyTemplateName(int index);    // "small_3"
std::string specialEnemyTemplateName(int index);  // "specail_3"
std::string midBossTemplateName(int index);       // "mid_0"
std::string bossTemplateName(int index);          // "boss_0".."boss_9", 10: "bigboss"

// The wave director's lists, in the order its spawn table indexes them.
std::vector<eng::ObjRef> enemySmallTemplates(eng::Engine& engine);
std::vector<eng::ObjRef> enemySpecailTemplates(eng::Engine& engine);
std::vector<eng::ObjRef> enemyMidTemplates(eng::Engine& engine);
std::vector<eng::ObjRef> enemyBossTemplates(eng::Engine& engine);

// Fills a wave director's four template lists and its boss warning. For the battle scene's
// builder, before the director starts.
void wireWaveDirector(game::Shuaguai& director, eng::Engine& engine);

}  // namespace content

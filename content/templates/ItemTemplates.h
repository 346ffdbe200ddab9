#pragma once
// The pick-ups as templates, one per kind (gems worth 1, 5 and 20, the power-up, the bomb, the
// random special weapon and the 13 special weapons), and the power-up caption in both languages.
#include <string>

#include "engine/core/Engine.h"
#include "game/battle/ItemGet.h"

namespace content {

// Registers the 19 pick-up templates and the two caption templates. Call once, with the other
// templates.
void registerItemTemplates(eng::Engine& engine);

// The template name of a pick-up kind ("Item_gasAdd5"); a kind outside the 19 is logged and
// gives the 1-gem pick-up's.
std::string itemTemplateName(game::ItemStyle style);

// The power-up caption shown in both Chinese languages, and in every other language.
inline constexpr const char* kPowerUpCaptionCn = "PowerUpCaptionCn";
inline constexpr const char* kPowerUpCaptionEn = "PowerUpCaptionEn";

}  // namespace content

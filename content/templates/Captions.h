#pragma once
// The battle's rising captions in Chinese, drawn in the game's font in the world: one caption
// serves both Chinese languages, so it is the simplified text of its table.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "game/battle/BattleTexts.h"

namespace content {

// A caption 0.36 world units tall, in `color` over an edge of `ink`.
inline void addChineseCaption(eng::GameObject& root, const game::battle_texts::Texts& texts, eng::Color color,
                              eng::Color ink, int sortingOrder) {
    constexpr int kSimplifiedChinese = 1;
    auto* t = root.addComponent<eng::WorldText>();
    t->text = std::string(game::battle_texts::pick(texts, kSimplifiedChinese));
    t->height = 0.36f;
    t->color = color;
    t->effectColor = ink;
    t->sortingOrder = sortingOrder;
}

}  // namespace content

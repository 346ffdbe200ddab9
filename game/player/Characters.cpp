/*
 * Looks up the picked ship's sprite name once at start and puts it on the object's renderer.
 */
#include "game/player/Characters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/state/G_V_C.h"

namespace game {

std::string shipListEntry(const std::vector<std::string>& list, int index, const char* who) {
    // The range is tested on the signed index before the cast, so -1 is refused and cannot wrap to
    // a huge position.
    if (index >= 0 && index < static_cast<int>(list.size()) && !list[static_cast<size_t>(index)].empty())
        return list[static_cast<size_t>(index)];
    eng::log::skipOnce(who, "", eng::str("no entry for ", index));
    return {};
}

void Characters::start() {
    indexCharacter = G_V_C::characterId;
    auto* r = getComponent<eng::SpriteRenderer>();
    if (!r) return;
    std::string name = shipListEntry(spriteCharacters, indexCharacter, "Characters");
    // Clears the sprite so that no earlier picture stays up for a ship without an entry.
    if (name.empty()) r->sprite = nullptr;
    else r->setSprite(name);
}

}  // namespace game

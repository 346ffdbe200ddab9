#pragma once
// Shows the picked ship's picture on its own sprite renderer.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Characters : public eng::ComponentOf<Characters> {
public:
    std::vector<std::string> spriteCharacters;  // sprite names by ship id
    int indexCharacter = 0;

    void start() override;
};

// The name at index, or "" (nothing shown, one log line for `who`) when the index lies outside
// the list or its entry is empty.
std::string shipListEntry(const std::vector<std::string>& list, int index, const char* who);

}  // namespace game

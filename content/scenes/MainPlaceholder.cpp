/*
 * Registers the scene "Main" as a play-again screen titled HANGAR with a PLAY button.
 */
#include "content/scenes/MainPlaceholder.h"

#include "content/scenes/PlayAgain.h"

namespace content {

void registerMainPlaceholder(eng::Engine& engine) {
    engine.registerScene("Main", [](eng::Engine& e) { buildPlayAgain(e, "HANGAR", "PLAY"); });
}

}  // namespace content

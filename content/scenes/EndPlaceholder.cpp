/*
 * Binds the scene name "End" to buildPlayAgain, with both captions fixed here.
 */
#include "content/scenes/EndPlaceholder.h"

#include "content/scenes/PlayAgain.h"

namespace content {

void registerEndPlaceholder(eng::Engine& engine) {
    engine.registerScene("End", [](eng::Engine& e) { buildPlayAgain(e, "GAME OVER", "PLAY AGAIN"); });
}

}  // namespace content

/*
 * The director is found by its tag and a kill is handed to its component, which is compiled in
 * only where its header can be found. Missing pieces lead to a logged warning, not a failure.
 */
#include "game/enemies/DirectorCalls.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#if __has_include("game/battle/GameController.h")
#include "game/battle/GameController.h"
// Without this macro comboAdd shrinks to the warning and needs no director type.
#define BRAK_HAS_DIRECTOR 1
#endif

namespace game::director_calls {

eng::GameObject* find() {
    eng::GameObject* d = eng::findWithTag(kDirectorTag);
    if (!d) eng::log::once("enemies|no director", eng::LogLevel::Warning,
                           "enemies: no object tagged GameController; kills count for no combo");
    return d;
}

void comboAdd(eng::GameObject* director) {
#ifdef BRAK_HAS_DIRECTOR
    // A null director and one without the component both give null here and fall through to the
    // warning.
    if (GameController* gc = director ? director->getComponent<GameController>() : nullptr) {
        gc->ComboAdd();
        return;
    }
#else
    (void)director;
#endif
    eng::log::once("enemies|no combo", eng::LogLevel::Warning,
                   "enemies: the combo boost is bought but there is no battle director; combo skipped");
}

}  // namespace game::director_calls

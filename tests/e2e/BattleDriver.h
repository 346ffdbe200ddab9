#pragma once
// What the end-to-end runs and the battle benchmark do to a running battle from outside, beyond
// the pointer: jump the wave director to a wave, shorten its interval, and apply global-state
// assignments once the battle has started (the director's start resets the run's values, so a
// --set of those before the first frame would not last).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"
#include "game/state/StateFields.h"
#include "game/waves/Shuaguai.h"

namespace e2e {

inline game::Shuaguai* waveDirector(eng::Engine& engine) { return engine.findObjectOfType<game::Shuaguai>(); }

// The director plays wave `wave` (1..100) from its first token at its next interval. False when
// the scene has no wave director or the wave is out of range.
inline bool jumpToWave(eng::Engine& engine, int wave) {
    game::Shuaguai* d = waveDirector(engine);
    if (!d || wave < 1 || wave > 100) return false;
    d->wa = wave - 1;
    d->i = 0;
    d->WAVE(d->wa);
    game::G_V_C::waveCount = wave;
    d->shuaNext = 0.0;
    return true;
}

// Seconds between two tokens of the wave script. False without a wave director.
inline bool setSpawnInterval(eng::Engine& engine, float seconds) {
    game::Shuaguai* d = waveDirector(engine);
    if (!d || !(seconds > 0.0f)) return false;
    d->shuaRate = seconds;
    d->shuaNext = std::min(d->shuaNext, engine.time() + static_cast<double>(seconds));
    return true;
}

inline bool applySets(const std::vector<std::string>& sets) {
    bool ok = true;
    for (const std::string& s : sets) ok = game::applyStateAssignment(s) && ok;
    return ok;
}

}  // namespace e2e

#pragma once
// What the end-to-end runs and the battle benchmark do to a running battle from outside, beyond
// the pointer: jump the wave director to a wave, shorten its interval, and apply global-state
// assignments once the battle has started (the director's start resets the run's values, so a
// --set of those before the first frame would not last).
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"
#include "game/state/StateFields.h"
#include "engine/render/Screen.h"
#include "game/waves/Shuaguai.h"

namespace e2e {

// Collects what the game logs while it lives, with the console quiet (the wave director alone
// writes a line a token).
class LogCapture {
public:
    LogCapture() {
        eng::log::setQuiet(true);
        eng::log::setSink([this](eng::LogLevel level, std::string_view m) {
            if (level == eng::LogLevel::Error) errors.emplace_back(m);
            if (level == eng::LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        eng::log::setSink({});
        eng::log::setQuiet(false);
    }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// A headless game started as a fresh process would start it: the global state at its defaults
// and the screen at its virtual size. Null, with the reason in error, when it cannot start.
inline std::unique_ptr<app::Game> startHeadless(app::Options options, std::string& error) {
    game::G_V_C::resetToDefaults();
    eng::Screen::reset();
    eng::log::resetOnce();
    options.headless = true;
    return app::Game::create(options, error);
}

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

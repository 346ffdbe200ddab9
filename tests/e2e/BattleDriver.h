#pragma once
// What the end-to-end runs and the battle benchmark do to a running battle from outside, beyond
// the pointer: jump the wave director to a wave, shorten its interval, and apply global-state
// assignments once the battle has started (the director's start resets the run's values, so a
// --set of those before the first frame would not last).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/player/JoyStick.h"
#include "game/state/G_V_C.h"
#include "game/state/StateFields.h"
#include "engine/render/Screen.h"
#include "game/battle/GameController.h"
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
// and the screen at its virtual size (or on an output of the size given, as --screen gives it). Null, with the reason
// in error, when it cannot start.
inline std::unique_ptr<app::Game> startHeadless(app::Options options, std::string& error, int screenWidth = 0,
                                                int screenHeight = 0) {
    game::G_V_C::resetToDefaults();
    // The other state that lives as long as the process: a shake running on from the last game,
    // and the stick's outputs.
    game::ShakeCamera::shakeTime = 0.0f;
    game::ShakeCamera::shakeDelta = 0.005f;
    game::ShakeCamera::isshakeCamera = false;
    game::JoyStick::gvc_h = 0.0f;
    game::JoyStick::gvc_v = 0.0f;
    eng::Screen::reset();
    if (screenWidth > 0 && screenHeight > 0) eng::Screen::setOutputSize(screenWidth, screenHeight);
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
    if (game::GameController* gc = d->gamecontroller.get()) gc->WaveUIText(wave);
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

// The finger goes down after the ship's one-second fly-in, sweeps the lower screen in a slow
// figure of eight (firing all the while) and double-taps a bomb every ten seconds, for `frames`
// frames. Positions are laid out on a screen of screenSize pixels.
inline std::vector<eng::ScriptedPointerEvent> sweepingFinger(uint64_t frames, eng::Vec2 screenSize) {
    using T = eng::PointerEvent::Type;
    constexpr uint64_t kFingerDown = 70;
    constexpr uint64_t kBombEvery = 600;
    auto at = [&](uint64_t f, T type) {
        const float t = static_cast<float>(f) / 60.0f, w = 2.0f * 3.14159265f / 7.0f;
        const eng::Vec2 p{0.5f + 0.3f * std::sin(t * w), 0.73f + 0.13f * std::sin(2.0f * t * w)};
        return eng::ScriptedPointerEvent{f, {type, {p.x * screenSize.x, p.y * screenSize.y}}};
    };
    std::vector<eng::ScriptedPointerEvent> out;
    if (frames <= kFingerDown) return out;
    out.push_back(at(kFingerDown, T::Down));
    for (uint64_t f = kFingerDown + 1; f <= frames; ++f) {
        // Two presses 5 frames apart: a double tap well inside the bomb's window.
        if (f % kBombEvery == 0 && f + 8 <= frames) {
            for (auto [df, type] : {std::pair{0, T::Up}, {3, T::Down}, {5, T::Up}, {8, T::Down}})
                out.push_back(at(f + static_cast<uint64_t>(df), type));
            f += 8;
            continue;
        }
        out.push_back(at(f, T::Move));
    }
    return out;
}

inline bool applySets(const std::vector<std::string>& sets) {
    bool ok = true;
    for (const std::string& s : sets) ok = game::applyStateAssignment(s) && ok;
    return ok;
}

}  // namespace e2e

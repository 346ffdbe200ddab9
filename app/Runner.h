#pragma once
// The game's entry: the desktop window by default, or the headless runner for tests and benchmarks.
#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandPlayer.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/settings/SettingsStore.h"

namespace app {

// One running game: the engine with its modules, the content registered, the first scene loaded.
class Game {
public:
    // Fails (returns null, with the reason in error) on an unknown scene, a bad --set or
    // --setting, or an input script that does not read.
    static std::unique_ptr<Game> create(const Options& options, std::string& error);
    ~Game();

    eng::Engine& engine() { return *engine_; }
    // The input script's taps, assignments and pause notices, carried out between frames.
    CommandPlayer& commands() { return commands_; }
    // A JSON object: frame, clock, scene, live objects per tag and every scalar of the global state.
    eng::json::Value stateValues() const;
    std::string stateJson() const;

private:
    Game() = default;
    // The steps of create(), in order; each fails with the reason in error.
    bool openStore(const Options& options, std::string& error);
    bool startEngine(const Options& options, std::string& error);
    bool loadInputScript(const Options& options, std::string& error);
    bool enterFirstScene(const Options& options, std::string& error);
    void installModules(const Options& options);
    bool logFileOpen_ = false;
    // Declared before the engine: the engine's components may write settings while it goes.
    std::unique_ptr<eng::SettingsStore> settings_;
    std::unique_ptr<eng::Engine> engine_;
    CommandPlayer commands_;
};

// Plays options.frames frames (fewer when the game quits), carrying out the input script's
// commands after each. Exit codes: 0 done, 2 bad command line or input (a tap of a UI object that
// is not there included).
int runHeadless(const Options& options, std::ostream& out, std::ostream& err);
int runMain(int argc, char** argv);

}  // namespace app

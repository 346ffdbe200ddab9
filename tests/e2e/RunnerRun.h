#pragma once
// The runner as a test starts it: the command line parsed, the game played headless from a
// fresh global state and screen, what it printed kept.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/TempFolder.h"

namespace e2e {

struct RunResult {
    int code;
    std::string out;
    std::string err;
};

inline RunResult run(const std::vector<std::string>& args) {
    game::G_V_C::resetToDefaults();
    eng::Screen::reset();
    eng::log::resetOnce();
    app::ParsedOptions p = app::parseOptions(args);
    if (!p.options) return {2, "", p.error};
    std::ostringstream out, err;
    int code = app::runHeadless(*p.options, out, err);
    eng::Screen::reset();
    return {code, out.str(), err.str()};
}

// A file in the test's temporary folder with the text in it; its path.
inline std::string tempFile(const std::string& name, const std::string& text) {
    std::string path = testing_support::scratchDir() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

}  // namespace e2e

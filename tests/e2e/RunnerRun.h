#pragma once
// The runner as a test starts it: the command line parsed, the game played headless from a
// fresh global state and screen, what it printed kept.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/core/Json.h"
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

// What the runner printed, read back; a discarded value when it is not JSON.
inline eng::json::Value printed(const std::string& out) { return eng::json::parse(out); }

// One object of what the runner printed: a section ("settings", "ads") or, under "ui", the object of
// one UI path ("Results/Run/gemText"); null when the text is not JSON or has no such object.
inline eng::json::Value printedObject(const std::string& out, const std::string& key) {
    const eng::json::Value all = eng::json::parse(out);
    if (!all.is_object()) return nullptr;
    if (all.contains(key) && all[key].is_object()) return all[key];
    if (all.contains("ui") && all["ui"].contains(key) && all["ui"][key].is_object()) return all["ui"][key];
    return nullptr;
}

// Whether the printed object of key holds entry, a member as JSON text ("\"gas\":1744").
inline bool printedHas(const std::string& out, const std::string& key, const std::string& entry) {
    const eng::json::Value object = printedObject(out, key);
    return object.is_object() && eng::json::write(object).find(entry) != std::string::npos;
}

// A file in the test's temporary folder with the text in it; its path.
inline std::string tempFile(const std::string& name, const std::string& text) {
    std::string path = testing_support::scratchDir() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

}  // namespace e2e

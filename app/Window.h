#pragma once
// The desktop game in its window, and the headless runs' screenshot.
#include <string>

#include "app/Options.h"

namespace eng {
class Engine;
}

namespace app {

// Plays the game in a portrait window of options.windowWidth x options.windowHeight points until
// it is closed. Exit codes: 0 closed, 1 no window could be opened, 2 the game could not start
// (unknown scene, bad --set), as the headless runner says.
int runWindow(const Options& options);

// Draws the engine's current frame with the software renderer (no display needed) at the
// screen's size and writes it as a PNG. Texts are laid out with the real font for it, so the UI
// keeps the font's metrics afterwards. False, with the reason in error, when it cannot.
bool writeScreenshot(eng::Engine& engine, const std::string& path, std::string& error);

}  // namespace app

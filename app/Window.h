#pragma once
// The desktop game in its window, and the headless runs' screenshot.
#include <string>
#include <thread>

#include "app/Options.h"
#include "engine/render/SpriteWarmer.h"

namespace eng {
class Engine;
}

namespace app {

// What a window starts beside its first frames, on threads of their own, so that no frame waits
// for it: the music loops' synthesis (the hangar's first, as it plays first) and the sprites'
// pictures (those of the engine's first scene first). A clip or picture asked for before it is
// made waits for it alone.
class StartUpWork {
public:
    explicit StartUpWork(eng::Engine& engine);
    StartUpWork(const StartUpWork&) = delete;
    StartUpWork& operator=(const StartUpWork&) = delete;
    // The pictures being made are finished, the rest left; the music is waited for.
    ~StartUpWork();

private:
    std::thread music_;
    eng::SpriteWarmer pictures_;
};

// Plays the game in a portrait window of options.windowWidth x options.windowHeight points until
// it is closed. Exit codes: 0 closed, 1 no window could be opened, 2 the game could not start
// (unknown scene, bad --set), as the headless runner says.
int runWindow(const Options& options);

// Draws the engine's current frame with the software renderer (no display needed) at the
// screen's size and writes it as a PNG. Texts are laid out with the real font for it, so the UI
// keeps the font's metrics afterwards. False, with the reason in error, when it cannot.
bool writeScreenshot(eng::Engine& engine, const std::string& path, std::string& error);

}  // namespace app

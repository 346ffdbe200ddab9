#include "app/Window.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>
#include <thread>

#include "app/GameName.h"
#include "app/Runner.h"
#include "content/sound/Sound.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Thread.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "engine/ui/Image.h"

namespace app {

namespace {

constexpr const char* kNoDisplay =
    "there is no display to open a window on; run the game headless with --headless --frames N";

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// SDL quietly falls back to drivers that show nothing to anyone when there is no display; a game
// running there would use the CPU for a window nobody can see. Choosing such a driver on purpose
// (SDL_VIDEODRIVER) is left alone.
bool invisibleDriver(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

// The hangar's loop comes first: it plays as soon as the title is left, the battle's only later.
void prepareMusic() {
    for (std::string_view name : content::sound::kMusicClips)
        if (eng::ClipPtr clip = eng::AudioLibrary::global().find(name)) clip->samples();
}

// At most this many threads make the pictures while the first frames run.
constexpr unsigned kPictureThreads = 3;

std::vector<eng::SpritePtr> spritesFirstShownFirst(eng::Engine& engine) {
    std::vector<eng::SpritePtr> out;
    for (eng::GameObject* o : engine.liveObjects()) {
        if (auto* r = o->getComponent<eng::SpriteRenderer>(); r && r->sprite) out.push_back(r->sprite);
        if (auto* i = o->getComponent<eng::ui::Image>(); i && i->sprite) out.push_back(i->sprite);
    }
    const eng::SpriteLibrary& library = eng::SpriteLibrary::global();
    for (const std::string& name : library.names()) out.push_back(library.find(name));
    return out;
}

}  // namespace

StartUpWork::StartUpWork(eng::Engine& engine)
    : music_(eng::threadOrNone(prepareMusic, "the music's synthesis")),
      pictures_(spritesFirstShownFirst(engine), eng::SpriteWarmer::threadsFor(kPictureThreads)) {}

StartUpWork::~StartUpWork() {
    pictures_.stop();
    if (music_.joinable()) music_.join();
}

int runWindow(const Options& options) {
    const bool driverChosen = envSet("SDL_VIDEODRIVER");
    if (!driverChosen && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
        std::cerr << kProgram << ": " << kNoDisplay << "\n";
        return 1;
    }
    // The window comes first: the game's first scene is built for the window's screen size.
    eng::SdlWindow window({std::string(kGameName), options.windowWidth, options.windowHeight});
    if (!window.ok()) {
        std::cerr << kProgram << ": " << window.error() << "\n";
        return 1;
    }
    // The window opens at the size asked, which the options hold to the smallest the screens are
    // laid out for; dragging its edges stops there too.
    window.setMinimumSize(kMinWindowWidth, kMinWindowHeight);
    if (!driverChosen && invisibleDriver(window.videoDriver())) {
        std::cerr << kProgram << ": " << kNoDisplay << "\n";
        return 1;
    }
    Options o = options;
    o.headless = false;
    std::string error;
    std::unique_ptr<Game> game = Game::create(o, error);
    if (!game) {
        std::cerr << kProgram << ": " << error << "\n";
        return 2;
    }
    // The music loops and the pictures take a while to make (the hangar's ships are the slowest
    // part of its first frame): made beside the first frames, neither the hangar's first frame
    // nor the battle's waits for all of them.
    StartUpWork work(game->engine());
    window.attach(game->engine());
    window.run(game->engine());
    return 0;
}

bool writeScreenshot(eng::Engine& engine, const std::string& path, std::string& error) {
    eng::Renderer* renderer = engine.module<eng::Renderer>();
    if (!renderer) {
        error = "the engine has no Renderer module";
        return false;
    }
    auto fonts = std::make_shared<eng::FontLibrary>();
    eng::installTextMeasurer(engine, fonts);
    eng::FrameDesc frame = renderer->buildFrame(engine);
    if (!eng::writeScreenshot(frame, path, fonts, error)) {
        error = "screenshot '" + path + "': " + error;
        return false;
    }
    return true;
}

}  // namespace app

#include "app/Runner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "app/AdServices.h"
#include "app/GameName.h"
#include "app/PrintedState.h"
#include "app/SettingsNotice.h"
#include "app/Window.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/settings/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/screens/StoredOptions.h"
#include "game/state/KeyTable.h"
#include "game/state/G_V_C.h"
#include "game/state/StateFields.h"
#include "game/state/StoredState.h"

namespace app {

namespace {

// An input script is a few lines a frame; anything larger is a wrong file, not a script.
constexpr std::uintmax_t kInputCap = 4u << 20;

// The kind is looked at before the file is opened: opening a named pipe would wait for a writer.
bool readInputScript(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) {
        error = "the input script '" + path + "' is a folder";
        return false;
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = "the input script '" + path + "' is not a regular file (a pipe or a device)";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        error = "cannot read the input script '" + path + "'";
        return false;
    }
    if (size > kInputCap) {
        error = "the input script '" + path + "' is over " + std::to_string(kInputCap >> 20) + " MB";
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return true;
}

// A data folder that names a file would fail at the first save, long after the run began.
bool checkDataDir(const std::string& dir, std::string& error) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        error = "--data-dir '" + dir + "' is a file, not a folder";
        return false;
    }
    return true;
}

// Tried before the run, so a long run does not end in an unwritable path. A file made for the
// test is removed again.
bool checkWritable(const std::string& path, std::string& error) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    if (std::filesystem::is_directory(path, ec)) {
        error = "screenshot '" + path + "' is a folder";
        return false;
    }
    {
        std::ofstream probe(path, std::ios::binary | std::ios::app);
        if (!probe) {
            error = "cannot write the screenshot '" + path + "'";
            return false;
        }
    }
    if (!existed) std::filesystem::remove(path, ec);
    return true;
}

// The developer log of the last run sits beside the settings; a run without a data folder (headless
// and in memory) keeps none.
bool openLogFile(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / (std::string(kProgram) + ".log");
    if (eng::log::openFile(path.string())) return true;
    eng::log::warn("cannot write the log file " + path.string() + "; the developer lines go nowhere");
    return false;
}

std::string sceneList(const eng::Engine& e) {
    std::string out;
    for (const std::string& name : e.sceneNames()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

Game::~Game() {
    engine_.reset();
    if (eng::Prefs::store() == settings_.get()) eng::Prefs::install(nullptr);
    if (logFileOpen_) eng::log::openFile("");
}

// The frame's services, in the order their stages run within the frame.
void Game::installModules(const Options&) {
    eng::Engine& e = *engine_;
    e.addModule<eng::Platform>();
    e.addModule<eng::Input>();
    e.addModule<eng::Physics>();
    e.addModule<eng::ui::UI>();
    e.addModule<eng::Tweens>();
    e.addModule<eng::Audio>();
    e.addModule<eng::Renderer>();
    e.addModule<SettingsNotice>(*settings_);
}

// The log file and the settings store, with the command line's keys in the store before anything
// reads it.
bool Game::openStore(const Options& options, std::string& error) {
    if (!checkDataDir(options.dataDir, error)) return false;
    eng::log::setVerbose(options.verbose);
    if (!options.dataDir.empty()) logFileOpen_ = openLogFile(options.dataDir);
    // The window keeps its settings and log in the game's own folder, found (or taken over) once.
    const std::filesystem::path folder =
        options.dataDir.empty() && !options.headless ? dataFolderIn(eng::SettingsStore::dataHome()) : "";
    if (!folder.empty()) logFileOpen_ = openLogFile(folder);
    // Headless runs keep their settings in memory unless a data folder is named.
    if (!options.dataDir.empty())
        settings_ = std::make_unique<eng::SettingsStore>(eng::SettingsStore::fileIn(options.dataDir));
    else if (options.headless)
        settings_ = std::make_unique<eng::SettingsStore>();
    else
        settings_ =
            std::make_unique<eng::SettingsStore>(eng::SettingsStore::fileIn(folder));
    eng::Prefs::install(settings_.get());
    // Headless, a settings path that is a pipe or a folder ends the run at once; the window starts
    // from memory and shows the notice.
    if (options.headless && settings_->notAFile()) {
        error = "the settings file '" + settings_->file().string() + "' is not a regular file";
        return false;
    }
    for (const std::string& s : options.settings)
        if (!game::applySettingAssignment(s, error)) {
            error = "cannot apply --setting " + s + ": " + error;
            return false;
        }
    return true;
}

// The engine with its modules, and the services the command line scripts: clock, ads, language.
bool Game::startEngine(const Options& options, std::string& error) {
    if (options.headless && options.screenWidth > 0)
        eng::Screen::setOutputSize(options.screenWidth, options.screenHeight);
    eng::EngineConfig cfg;
    cfg.frameTime = options.dt;
    cfg.seed = options.seed;
    cfg.headless = options.headless;
    engine_ = std::make_unique<eng::Engine>(cfg);
    eng::Engine& e = *engine_;
    installModules(options);
    if (options.now) e.module<eng::Platform>()->setClock(std::make_shared<eng::RunningClock>(*options.now, e));
    if (!installAdServices(e, options.ads, options.headless, error)) return false;
    if (!options.lang.empty() && !e.module<eng::Platform>()->setLanguageOverride(options.lang)) {
        error = "unknown language '" + options.lang + "' (a name such as Japanese, or a locale such as ja_JP.UTF-8)";
        return false;
    }
    return true;
}

// The input script's pointer events go to the input module, its other lines to the command player.
bool Game::loadInputScript(const Options& options, std::string& error) {
    if (options.inputFile.empty()) return true;
    std::string text;
    if (!readInputScript(options.inputFile, text, error)) return false;
    eng::InputScriptResult script = eng::parseInputScript(text, eng::Screen::size());
    if (!script.ok()) {
        error = options.inputFile + ":" + std::to_string(script.error->line) + ": " + script.error->message;
        return false;
    }
    engine_->module<eng::Input>()->setScript(std::move(script.events));
    commands_ = CommandPlayer(std::move(script.commands));
    return true;
}

bool Game::enterFirstScene(const Options& options, std::string& error) {
    eng::Engine& e = *engine_;
    content::registerAll(e);
    // The player's stored options reach the global state once, before the first scene's music;
    // a --set below still has the last word.
    game::loadStoredOptions();
    std::string scene = options.scene.empty() ? content::firstScene() : options.scene;
    if (!e.hasScene(scene)) {
        error = "unknown scene '" + scene + "' (the scenes: " + sceneList(e) + ")";
        return false;
    }
    // The bank and counters the hangar would have loaded, so that a battle or a results screen
    // started directly adds to them instead of storing its run over them.
    game::loadStoredStateFor(scene);
    // Fields are set before the first scene is built, so its create and start hooks see them.
    for (const std::string& s : options.sets) {
        std::string why;
        if (!game::applyStateAssignment(s, &why)) {
            error = "cannot apply --set " + s + ": " + why;
            return false;
        }
    }
    e.loadSceneNow(scene);
    return true;
}

std::unique_ptr<Game> Game::create(const Options& options, std::string& error) {
    std::unique_ptr<Game> g(new Game());
    if (!g->openStore(options, error) || !g->startEngine(options, error) || !g->loadInputScript(options, error) ||
        !g->enterFirstScene(options, error))
        return nullptr;
    return g;
}

eng::json::Value Game::stateValues() const {
    const eng::Engine& e = *engine_;
    std::map<std::string, int> tags;
    for (eng::GameObject* o : e.liveObjects()) ++tags[o->tag()];
    eng::json::Value out = eng::json::Value::object();
    out["frame"] = e.frameCount();
    // Six significant digits, as the clock has always been printed.
    out["clock"] = std::strtod(eng::str(e.time()).c_str(), nullptr);
    out["scene"] = e.activeScene();
    out["objects"] = tags;
    const eng::json::Value fields = game::stateValues();
    for (const auto& [name, value] : fields.items()) out[name] = value;
    return out;
}

std::string Game::stateJson() const { return eng::json::write(stateValues()); }

int runHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    std::string error;
    if (!options.screenshot.empty() && !checkWritable(options.screenshot, error)) {
        err << kProgram << ": " << error << "\n";
        return 2;
    }
    auto game = Game::create(options, error);
    if (!game) {
        err << kProgram << ": " << error << "\n";
        return 2;
    }
    eng::Engine& e = game->engine();
    for (uint64_t f = 0; f < options.frames && !e.quitRequested(); ++f) {
        e.step();
        if (!game->commands().afterFrame(e, error)) {
            err << kProgram << ": " << options.inputFile << ": " << error << "\n";
            return 2;
        }
    }
    if (options.printState) out << printedState(*game, options.print) << "\n";
    if (!options.screenshot.empty() && !writeScreenshot(game->engine(), options.screenshot, error)) {
        err << kProgram << ": " << error << "\n";
        return 1;
    }
    return 0;
}

int runMain(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed = parseOptions(args);
    if (!parsed.options) {
        std::cerr << kProgram << ": " << parsed.error << "\n" << usage();
        return 2;
    }
    if (parsed.help) {
        std::cout << usage();
        return 0;
    }
    const Options& o = *parsed.options;
    if (!o.headless) return runWindow(o);
    return runHeadless(o, std::cout, std::cerr);
}

}  // namespace app

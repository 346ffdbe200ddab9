// Every component class of the game is carried by a template or a scene (or added by the code
// of one that is), so that a player meets it; the few that are not are listed here, each with
// the reason it stays out of play.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>

#include "tests/e2e/BattleDriver.h"

namespace {

namespace fs = std::filesystem;

// The components that no template or scene carries, and why.
const std::map<std::string, std::string> kUnplaced = {
    {"MoveCamera", "it does nothing"},
    {"Eq1LvController2", "it has no fields and no behaviour"},
    {"GUIDemo", "a developer's overlay"},
    {"test", "writes a few values to the console for the developer"},
    {"RandomNum", "writes a random order to the console for the developer"},
    {"TimeTool", "has no behaviour"},
};

// Every concrete component class declared under game/: the classes derived through ComponentOf
// (the ComponentBase ones are bases that others derive from).
std::set<std::string> gameComponentClasses() {
    const std::regex declared(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+eng::ComponentOf<\s*(\w+))");
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(BRAK_SOURCE_DIR) / "game")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), declared), end; m != end; ++m)
            if ((*m)[1] == (*m)[2]) out.insert((*m)[1]);
    }
    return out;
}

std::string className(const eng::Component& c) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 ? name.get() : typeid(c).name();
    const std::string prefix = "game::";
    return full.rfind(prefix, 0) == 0 ? full.substr(prefix.size()) : full;
}

void collect(const eng::GameObject& o, std::set<std::string>& out) {
    for (const auto& c : o.components()) out.insert(className(*c));
    for (const eng::GameObject* ch : o.transform().children()) collect(*ch, out);
}

// What every scene carries in its first two seconds (the code of its objects adds some components
// as they start), and what every template carries.
std::set<std::string> placedClasses() {
    std::set<std::string> out;
    std::vector<std::string> scenes;
    {
        app::Options o;
        std::string error;
        std::unique_ptr<app::Game> g = e2e::startHeadless(o, error);
        EXPECT_TRUE(g) << error;
        if (!g) return out;
        scenes = g->engine().sceneNames();
        for (const std::string& t : g->engine().templateNames())
            if (eng::GameObject* root = g->engine().getTemplate(t).get()) collect(*root, out);
    }
    for (const std::string& scene : scenes) {
        app::Options o;
        o.scene = scene;
        std::string error;
        std::unique_ptr<app::Game> g = e2e::startHeadless(o, error);
        EXPECT_TRUE(g) << scene << ": " << error;
        if (!g) continue;
        // Each frame: a pass-through scene leaves for the next one within these.
        for (int f = 0; f < 120; ++f) {
            for (eng::GameObject* obj : g->engine().liveObjects()) collect(*obj, out);
            g->engine().step();
        }
    }
    return out;
}

TEST(ComponentPlacement, EveryGameComponentIsCarriedByATemplateOrASceneButTheListedFew) {
    e2e::LogCapture quiet;
    const std::set<std::string> classes = gameComponentClasses();
    ASSERT_GT(classes.size(), 50u) << "the headers were not found under " << BRAK_SOURCE_DIR;
    const std::set<std::string> placed = placedClasses();
    for (const std::string& c : classes) {
        const bool listed = kUnplaced.count(c) != 0;
        if (placed.count(c))
            EXPECT_FALSE(listed) << c << " is placed now: take it off the list of unplaced components";
        else
            EXPECT_TRUE(listed) << c << " is carried by no template or scene";
    }
    for (const auto& [name, why] : kUnplaced) EXPECT_TRUE(classes.count(name)) << name << " is no component class";
}

}  // namespace

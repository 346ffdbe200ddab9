#pragma once
// The hangar as the game runs it: the runner's engine and modules, the content registered, "Main"
// built but not started, so that a test can put values into the settings store first. The global
// state is put back around each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runner.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/settings/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/screens/MenuController.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"

namespace hangar_test {

class HangarTest : public ::testing::Test {
protected:
    HangarTest() { rebuild(); }
    ~HangarTest() override {
        game_.reset();
        game::G_V_C::resetToDefaults();
    }

    // A new process on a new store, empty but for `settings` ("KEY=VALUE", as --setting takes
    // them, stored before the stored options reach the global state): "Main" built, not yet started.
    void rebuild(std::vector<std::string> settings = {}) {
        game_.reset();
        game::G_V_C::resetToDefaults();
        app::Options o;
        o.headless = true;
        o.scene = "Main";
        o.settings = std::move(settings);
        std::string error;
        game_ = app::Game::create(o, error);
        ASSERT_TRUE(game_) << error;
        auto backend = std::make_unique<eng::RecordingAudioBackend>();
        sounds_ = backend.get();
        engine().module<eng::Audio>()->setBackend(std::move(backend));
    }
    eng::RecordingAudioBackend& sounds() { return *sounds_; }

    eng::Engine& engine() { return game_->engine(); }
    void frames(int n) { engine().run(static_cast<uint64_t>(n)); }
    game::MenuController& menu() { return *engine().findObjectOfType<game::MenuController>(); }

    // The object at a path of names from a root ("Hangar/Carousel/Ships/ship0"), active or not.
    eng::GameObject* at(std::string_view path) {
        for (eng::GameObject* o : engine().liveObjects()) {
            if (o->transform().parent()) continue;
            eng::GameObject* found = descend(o, path);
            if (found) return found;
        }
        return nullptr;
    }
    template <class T>
    T& ui(std::string_view path) {
        eng::GameObject* o = at(path);
        EXPECT_TRUE(o) << path;
        T* c = o ? o->getComponent<T>() : nullptr;
        EXPECT_TRUE(c) << path;
        return *c;
    }
    const std::string& text(std::string_view path) { return ui<eng::ui::Text>(path).text; }
    bool shown(std::string_view path) {
        eng::GameObject* o = at(path);
        return o && o->activeInHierarchy();
    }
    float scrollValue() { return menu().carousel.cScrollbar->value(); }

    // The middle of a UI object on the screen.
    eng::Vec2 centreOf(std::string_view path) {
        const eng::Rect r = ui<eng::ui::RectTransform>(path).screenRect();
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    void pointer(eng::PointerEvent::Type type, eng::Vec2 p) { engine().module<eng::Input>()->inject({type, p}); }
    // A press on the object, the release two frames later, and one frame for the release to land.
    void tap(std::string_view path) {
        eng::Vec2 c = centreOf(path);
        pointer(eng::PointerEvent::Type::Down, c);
        frames(2);
        pointer(eng::PointerEvent::Type::Up, c);
        frames(1);
    }
    // A press at `from`, moved to `to` in `steps` frames, released there.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps) {
        pointer(eng::PointerEvent::Type::Down, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(steps);
            pointer(eng::PointerEvent::Type::Move, from + (to - from) * f);
            frames(1);
        }
        pointer(eng::PointerEvent::Type::Up, to);
        frames(1);
    }

    testing_support::LogCapture log;
    std::unique_ptr<app::Game> game_;

private:
    eng::RecordingAudioBackend* sounds_ = nullptr;
    static eng::GameObject* descend(eng::GameObject* o, std::string_view path) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        if (o->name() != head) return nullptr;
        if (slash == std::string_view::npos) return o;
        std::string_view rest = path.substr(slash + 1);
        for (eng::GameObject* ch : o->transform().children())
            if (eng::GameObject* f = descend(ch, rest)) return f;
        return nullptr;
    }
};

}  // namespace hangar_test

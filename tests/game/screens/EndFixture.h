#pragma once
// The results screen as the game builds it: the runner's engine and modules at 1/64 s a frame,
// the settings in memory, the sounds recorded. A test sets the run's global state and the store
// first, then visits "End"; frame 1 is the screen's start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/Runner.h"
#include "content/sound/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Core.h"
#include "engine/settings/Prefs.h"
#include "engine/ui/Button.h"
#include "game/screens/EndController.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"

namespace end_test {

using game::G_V_C;

class EndTest : public ::testing::Test {
protected:
    EndTest() {
        G_V_C::resetToDefaults();
        app::Options o;
        o.headless = true;
        o.dt = 1.0 / 64.0;
        o.scene = "EndAds";  // anything but "End": the test visits it once the run is set up
        std::string error;
        game_ = app::Game::create(o, error);
        EXPECT_TRUE(game_) << error;
        auto backend = std::make_unique<eng::RecordingAudioBackend>();
        sounds = backend.get();
        engine().module<eng::Audio>()->setBackend(std::move(backend));
    }
    ~EndTest() override {
        game_.reset();
        G_V_C::resetToDefaults();
    }

    eng::Engine& engine() { return game_->engine(); }
    // Builds "End" and runs its first frame, in which the screen starts.
    void visit() {
        engine().loadSceneNow("End");
        engine().step();
        startClock_ = engine().time();
    }
    void frames(int n) { engine().run(static_cast<uint64_t>(n)); }
    // Runs up to the first frame at which `seconds` of scaled time have passed since the start.
    void until(double seconds) {
        while (engine().time() - startClock_ < seconds) engine().step();
    }

    game::EndController& screen() { return *engine().findObjectOfType<game::EndController>(); }
    const std::string& text(const eng::Ref<eng::ui::Text>& t) { return t->text; }
    bool shown(const eng::ObjRef& o) { return o.alive() && o->activeInHierarchy(); }
    bool shown(eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    void press(eng::ui::Button* b) { b->onClick.invoke(); }
    void press(std::string_view objectName) {
        eng::GameObject* o = engine().findByName(objectName);
        ASSERT_NE(o, nullptr) << objectName;
        press(o->getComponent<eng::ui::Button>());
    }
    // A stored key, or -1 when it was never written.
    static int32_t stored(std::string_view key) { return eng::Prefs::getInt(key, -1); }
    size_t played(std::string_view clip) const { return sounds->count(eng::AudioCommand::Kind::Start, clip); }

    testing_support::LogCapture log;
    std::unique_ptr<app::Game> game_;
    eng::RecordingAudioBackend* sounds = nullptr;

private:
    double startClock_ = 0.0;
};

}  // namespace end_test

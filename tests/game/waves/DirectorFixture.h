#pragma once
// A battle scene for the wave director: the camera, the battle director with its banner text, the
// music holder with a wave clip and a boss clip on a recording audio backend, and the director
// with test templates for every list. Every spawned enemy reports itself when it is created and
// its movement pattern when it starts; bosses can be made to die the moment they appear.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"
#include "game/behaviours/MusicController.h"
#include "game/enemies/EnemyMoveAI.h"
#include "game/state/G_V_C.h"
#include "game/waves/Shuaguai.h"
#include "tests/engine/support/LogCapture.h"
#include "game/state/Tags.h"

namespace waves_test {

using game::WaveToken;

struct Spawned {
    std::string name;
    uint64_t frame = 0;
    double time = 0.0;
    eng::Vec2 at{};
    int movingAI = -1;  // read when the enemy starts, after the director has written it
};

// Every enemy of the current test, in the order they were created.
inline std::vector<Spawned>& spawned() {
    static std::vector<Spawned> list;
    return list;
}
// Mid-bosses and bosses stay until the test removes them, unless this is set.
inline bool& bigOnesDieAtOnce() {
    static bool on = false;
    return on;
}

class SpawnReport : public eng::ComponentOf<SpawnReport> {
public:
    bool isBig = false;
    size_t entry = 0;

    void awake() override {
        entry = spawned().size();
        spawned().push_back({gameObject().name(), eng::Time::frameCount(), eng::Time::time(),
                             transform().position(), -1});
    }
    void start() override {
        if (auto* move = getComponent<game::EnemyMoveAI>()) spawned()[entry].movingAI = move->movingAI;
        // Group members leave at once so that long runs stay small.
        if (!isBig || bigOnesDieAtOnce()) eng::destroy(&gameObject());
    }
};

// 30 tokens: "wait" everywhere but where given, "set" at the end.
inline game::WaveScript script(std::initializer_list<std::pair<int, WaveToken>> at) {
    game::WaveScript s{};
    s.fill(WaveToken::wait);
    s[29] = WaveToken::set;
    for (auto [i, t] : at) s[static_cast<size_t>(i)] = t;
    return s;
}

inline eng::ClipPtr clip(std::string name) {
    return std::make_shared<const eng::AudioClip>(std::move(name), 1, 1000, size_t{1000} * 1000, eng::AudioClip::Generator{});
}

// Global state, settings and the spawn list are put back around each battle.
class Battle {
public:
    static constexpr double kFrame = 1.0 / 64.0;

    explicit Battle(double dt = kFrame, uint64_t seed = 7) : engine(config(dt, seed)) {
        game::G_V_C::resetToDefaults();
        spawned().clear();
        bigOnesDieAtOnce() = false;
        previousStore = eng::Prefs::install(&store);
        auto rec = std::make_unique<eng::RecordingAudioBackend>();
        audio = rec.get();
        engine.addModule<eng::Audio>(std::move(rec));
        registerTemplates();
    }
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    ~Battle() {
        eng::Prefs::install(previousStore);
        spawned().clear();
        bigOnesDieAtOnce() = false;
        game::G_V_C::resetToDefaults();
    }

    static eng::EngineConfig config(double dt, uint64_t seed) {
        eng::EngineConfig c;
        c.frameTime = dt;
        c.seed = seed;
        return c;
    }

    // The same script for every wave and variant, so that every wave plays it.
    void everyWave(const game::WaveScript& s) { table.assign(game::kWaveCount * game::kVariantCount, s); }

    // Builds the scene; the director's fields can be changed before its start (the next frame).
    game::Shuaguai* buildScene(float baseRate = game::Shuaguai::kDefaultRate) {
        eng::GameObject* cam = engine.createObject("Main Camera");
        cam->setTag(game::tag::MainCamera);
        camera = cam;

        eng::GameObject* gc = engine.createObject("GameController");
        gc->setTag(game::tag::GameController);
        banner = gc->addComponent<eng::ui::Text>();
        battle = gc->addComponent<game::GameController>();
        battle->hud.waveText = banner;

        eng::GameObject* music = engine.createObject("Music");
        music->setTag(game::tag::Music);
        musicSource = music->addComponent<eng::AudioSource>();
        music->addComponent<game::MusicController>()->bgm = {clip("waveMusic"), clip("bossMusic")};

        eng::GameObject* d = engine.createObject("Shuaguai");
        d->transform().setPosition(kDirectorAt);
        game::Shuaguai* director = d->addComponent<game::Shuaguai>();
        director->shuaRate = baseRate;
        director->enemySmall = templates("small", 27);
        director->enemySpecail = templates("specail", 9);
        director->enemyMid = templates("mid", 3);
        director->enemyBoss = templates("boss", 11);
        director->warningObj = engine.getTemplate("warning");
        director->waveTable = table;
        return director;
    }

    void frames(int n) {
        for (int k = 0; k < n; ++k) engine.step();
    }
    // Steps until pred holds (checked after each frame); the number of frames, or -1 past limit.
    int framesUntil(const std::function<bool()>& pred, int limit = 100000) {
        for (int n = 1; n <= limit; ++n) {
            engine.step();
            if (pred()) return n;
        }
        return -1;
    }
    // Steps to the first frame whose clock is past `seconds`.
    void runPast(double seconds) {
        while (!(engine.time() > seconds)) engine.step();
    }

    // Steps past the gate to the frame in which the first boss appears.
    void runToBoss(const game::Shuaguai& director) {
        runPast(game::Shuaguai::kStartGate);
        framesUntil([&] { return director.bossObj.alive(); });
    }

    std::vector<Spawned> spawnedNamed(const std::string& name) const {
        std::vector<Spawned> out;
        for (const Spawned& s : spawned())
            if (s.name == name) out.push_back(s);
        return out;
    }

    static constexpr eng::Vec2 kDirectorAt{0.5f, 6.0f};

    testing_support::LogCapture log;
    eng::Engine engine;
    eng::SettingsStore store;
    eng::SettingsStore* previousStore = nullptr;
    eng::RecordingAudioBackend* audio = nullptr;
    std::vector<game::WaveScript> table = std::vector<game::WaveScript>(
        game::kWaveCount * game::kVariantCount, script({}));
    eng::ObjRef camera;
    eng::Ref<eng::ui::Text> banner;
    eng::Ref<game::GameController> battle;
    eng::Ref<eng::AudioSource> musicSource;

private:
    void registerTemplates() {
        for (const char* list : {"small", "specail", "mid", "boss"}) {
            for (int k = 0; k < 27; ++k) {
                std::string name = std::string(list) + "_" + std::to_string(k);
                bool big = std::string(list) == "boss" || std::string(list) == "mid";
                engine.registerTemplate(name, [big](eng::GameObject& root) {
                    root.addComponent<game::EnemyMoveAI>();
                    root.addComponent<SpawnReport>()->isBig = big;
                });
            }
        }
        engine.registerTemplate("warning", [](eng::GameObject&) {});
    }
    std::vector<eng::ObjRef> templates(const std::string& list, int count) {
        std::vector<eng::ObjRef> out;
        for (int k = 0; k < count; ++k) out.push_back(engine.getTemplate(list + "_" + std::to_string(k)));
        return out;
    }
};

}  // namespace waves_test

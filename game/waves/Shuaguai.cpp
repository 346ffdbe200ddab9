#include "game/waves/Shuaguai.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/GameController.h"
#include "game/behaviours/MusicController.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace game {

namespace {


// The component of type T on the object tagged `tag`; a missing one is logged and skipped.
template <class T>
T* taggedComponent(const eng::Component& who, std::string_view tag, std::string_view what) {
    eng::GameObject* obj = eng::findWithTag(tag);
    T* c = obj ? obj->getComponent<T>() : nullptr;
    if (!c)
        eng::log::skipOnce("Shuaguai", who.gameObject().name(),
                           eng::str("no ", what, " on an object tagged \"", tag, "\""));
    return c;
}

}  // namespace

float Shuaguai::spawnInterval(float base, int Level) {
    if (!(base > 0.0f)) {
        eng::log::fallbackOnce("Shuaguai", "", eng::str("base spawn interval ", base, " is not positive"),
                               eng::str(kDefaultRate));
        base = kDefaultRate;
    }
    // Every difficulty shortens the interval by the same rule, also those the hangar never offers
    // (a stored 4 spawns faster than 3, a -1 slower than 0). Only a divisor of 0 or less, from a
    // difficulty of -7 or below, would stop the spawner or make it spawn every frame: there the
    // battle keeps the easiest difficulty's interval.
    const float divisor = 1.0f + 0.15f * static_cast<float>(Level);
    if (!(divisor > 0.0f)) {
        eng::log::fallbackOnce("Shuaguai", "", eng::str("difficulty ", Level, " gives no usable spawn interval"),
                               "the interval of difficulty 0");
        return base * 0.6f;
    }
    return base * 0.6f / divisor;
}

void Shuaguai::start() {
    gamecontroller = taggedComponent<GameController>(*this, tag::GameController, "battle director");
    // The banner shows the wave number as every route into a battle left it: 1.
    if (GameController* gc = gamecontroller.get()) gc->WaveUIText(G_V_C::waveCount);
    jingTou = eng::findWithTag(tag::MainCamera);
    if (!jingTou)
        eng::log::skipOnce("Shuaguai", gameObject().name(),
                           "no camera tagged \"MainCamera\" for the boss warnings to ride on");
    WAVE(wa);
    G_V_C::waveCount = wa + 1;
    eng::log::info(eng::str("当前第", G_V_C::waveCount, "波"));
    nums.resize(kBossBagSize);
    std::iota(nums.begin(), nums.end(), 0);
    findMusic();
    shuaRate = spawnInterval(shuaRate, G_V_C::Level);
}

void Shuaguai::findMusic() {
    bgmSource = taggedComponent<eng::AudioSource>(*this, tag::Music, "music source");
    bgmClip = taggedComponent<MusicController>(*this, tag::Music, "music holder");
}

void Shuaguai::update() {
    // The clock is the application's, and both comparisons are strict.
    const double now = eng::Time::time();
    if (!(now > kStartGate) || !(now > shuaNext)) return;
    if (bossObj.alive()) return;
    shuaNext = now + static_cast<double>(shuaRate);
    // The scripts always end with "set", which keeps i in range; a script without one (an
    // unusable wave table) starts over instead of reading past its end.
    if (i < 0 || i >= kScriptLength) {
        eng::log::fallbackOnce("Shuaguai", gameObject().name(), "the wave script has no \"set\" at its end",
                               "the script from its start");
        i = 0;
    }
    ShuaGuai(waveStr[static_cast<size_t>(i)]);
    // Read after the token: the -1 that "set" writes becomes 0.
    i = i + 1;
}

void Shuaguai::ShuaGuai(std::string_view sg) {
    if (sg == "wait") {
        eng::log::info("没做任何事，等一个刷怪间隔,常用于调整刷怪节奏");
        return;
    }
    if (sg == "set") {
        endWave();
        return;
    }
    const SpawnRow* row = spawnRowOf(sg);
    if (!row) return;
    if (row->routine == SpawnRoutine::boss) {
        startRoutine(ShuaBoss(row->enemyID, row->num, row->s));
        return;
    }
    startGroup(*row);
}

void Shuaguai::startGroup(const SpawnRow& row) {
    // A new list each group: a routine that is still spawning has already drawn from the old one.
    aggAIID.assign(row.ids.begin(), row.ids.end());
    const int num = row.numEnd != 0 ? eng::rng().range(row.num, row.numEnd) : row.num;
    switch (row.routine) {
        case SpawnRoutine::small: startRoutine(ShuaSmall(row.enemyID, num, row.s)); break;
        case SpawnRoutine::specail: startRoutine(ShuaSpecail(row.enemyID, num, row.s)); break;
        case SpawnRoutine::mid: startRoutine(ShuaMid(row.enemyID, num, row.s)); break;
        case SpawnRoutine::boss: break;
    }
}

// The end of a wave. At the end of the hundredth WAVE starts the way out of the battle, and the
// rest still runs in that frame: wave count 101, the wave music and the banner for wave 101.
void Shuaguai::endWave() {
    i = -1;
    wa = wa + 1;
    WAVE(wa);
    G_V_C::waveCount = wa + 1;
    eng::log::info(eng::str("当前第", G_V_C::waveCount, "波----------------"));
    // The wave music starts again from its beginning after every wave, boss or not; with the
    // sound off the source holds the clip and stays silent.
    if (eng::AudioSource* src = bgmSource.get()) {
        if (eng::ClipPtr clip = musicClip(0)) {
            src->setClip(clip);
            if (G_V_C::isSound) src->play();
        }
    }
    if (GameController* gc = gamecontroller.get()) gc->WaveUIText(G_V_C::waveCount);
}

eng::ClipPtr Shuaguai::musicClip(size_t k) const {
    MusicController* holder = bgmClip.get();
    if (holder && k < holder->bgm.size()) return holder->bgm[k];
    eng::log::skipOnce("Shuaguai", gameObject().name(), eng::str("the music holder has no clip ", k));
    return nullptr;
}

void Shuaguai::WAVE(int w) {
    if (game::WAVE(w, waveTable, waveStr) == WaveLoad::gameEnd) startRoutine(GameEnd());
}

}  // namespace game

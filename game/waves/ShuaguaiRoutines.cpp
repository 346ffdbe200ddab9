// The wave director's spawning routines, the boss music and the way out after the last wave.
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/NullSafe.h"
#include "game/battle/BattleSaves.h"
#include "game/battle/GameController.h"
#include "game/enemies/EnemyMoveAI.h"
#include "game/state/G_V_C.h"
#include "game/state/SceneNames.h"
#include "game/waves/Shuaguai.h"

namespace game {

namespace {

constexpr eng::Vec2 kWarningAt{0.0f, 1.8f};
constexpr float kBossMusicDelay = 3.0f;
constexpr float kEndWait = 3.0f;

}  // namespace

eng::Routine Shuaguai::ShuaSmall(int enemyID, int num, float s) {
    return spawnGroup(SpawnRoutine::small, enemyID, num, s);
}

eng::Routine Shuaguai::ShuaSpecail(int enemyID, int num, float s) {
    return spawnGroup(SpawnRoutine::specail, enemyID, num, s);
}

// Members come 0, s, 2s, ... after the token. Each takes aiID as it stands when it is created,
// so a group started meanwhile gives the rest of this one its own pattern.
eng::Routine Shuaguai::spawnGroup(SpawnRoutine kind, int enemyID, int num, float s) {
    aiID = drawPattern();
    for (int n = 0; n < num; ++n) {
        spawn(kind, enemyID);
        co_await eng::Wait{s};
    }
}

// Templates 0, 1 and 2 have their own pick from the "mid" list (0, 28, 29, 34); the others keep
// the plain draw. A mid-boss never holds the script.
eng::Routine Shuaguai::ShuaMid(int enemyID, int num, float s) {
    aiID = drawPattern();
    enemyID = eng::rng().range(0, static_cast<int>(enemyMid.size()));
    if (aggAIID.size() == std::size(spawn_ids::kMid)) {
        if (enemyID == 0) aiID = aggAIID[0];
        else if (enemyID == 1) aiID = aggAIID[3];
        else if (enemyID == 2) aiID = aggAIID[static_cast<size_t>(eng::rng().range(0, 3))];
    }
    for (int n = 0; n < num; ++n) {
        spawn(SpawnRoutine::mid, enemyID);
        co_await eng::Wait{s};
    }
}

// The warning, the pause of the music and the boss itself all come in the frame of the token.
eng::Routine Shuaguai::ShuaBoss(int enemyID, int num, float s) {
    showBossWarning();
    startRoutine(BGMBOSS());
    if (enemyID != kBigBoss) enemyID = drawBoss();
    aiID = kBossMovingAI[static_cast<size_t>(enemyID)];
    for (int n = 0; n < num; ++n) {
        // The script holds from here until this object is gone.
        bossObj = spawn(SpawnRoutine::boss, enemyID);
        co_await eng::Wait{s};
    }
    // The bag refills only when the draw that emptied it is 0.8 s old; the boss it drew holds the
    // script longer than that, so the next boss token always finds a full bag.
    if (nums.empty()) {
        nums.resize(kBossBagSize);
        std::iota(nums.begin(), nums.end(), 0);
    }
}

int Shuaguai::drawPattern() const {
    if (aggAIID.empty()) return aiID;
    return aggAIID[static_cast<size_t>(eng::rng().range(0, static_cast<int>(aggAIID.size())))];
}

// Without repeats in a cycle of ten.
int Shuaguai::drawBoss() {
    if (nums.empty()) {
        eng::log::fallbackOnce("Shuaguai", gameObject().name(), "the boss bag was empty at a boss token",
                               "a full bag");
        nums.resize(kBossBagSize);
        std::iota(nums.begin(), nums.end(), 0);
    }
    const auto k = static_cast<size_t>(eng::rng().range(0, static_cast<int>(nums.size())));
    const int boss = nums[k];
    nums.erase(nums.begin() + static_cast<std::ptrdiff_t>(k));
    eng::log::info(eng::str("我随机到第", boss, "Boss"));
    return boss;
}

// Rides on the camera from now on, so it keeps its place on the screen.
void Shuaguai::showBossWarning() {
    if (!warningObj) {
        eng::log::skipOnce("Shuaguai", gameObject().name(), "no boss warning template");
        return;
    }
    eng::GameObject* warning = eng::instantiate(warningObj, kWarningAt, 0.0f);
    if (warning && jingTou) warning->transform().setParent(jingTou.get(), true);
}

eng::GameObject* Shuaguai::spawn(SpawnRoutine kind, int enemyID) {
    static constexpr const char* kListNames[] = {"enemySmall", "enemySpecail", "enemyMid", "enemyBoss"};
    const std::vector<eng::ObjRef>* lists[] = {&enemySmall, &enemySpecail, &enemyMid, &enemyBoss};
    const auto k = static_cast<size_t>(kind);
    const std::vector<eng::ObjRef>& list = *lists[k];
    if (enemyID < 0 || enemyID >= static_cast<int>(list.size()) || !list[static_cast<size_t>(enemyID)]) {
        eng::log::skipOnce("Shuaguai", gameObject().name(), eng::str(kListNames[k], " has no template ", enemyID));
        return nullptr;
    }
    eng::GameObject* enemy = eng::instantiate(list[static_cast<size_t>(enemyID)], transform().position(), 0.0f);
    if (!enemy) return nullptr;
    if (auto* move = enemy->getComponent<EnemyMoveAI>()) {
        move->movingAI = aiID;
    } else {
        eng::log::skipOnce("Shuaguai", gameObject().name(),
                           eng::str("'", enemy->name(), "' has no EnemyMoveAI to move it"));
    }
    return enemy;
}

// The music pauses even with the sound off; the boss clip is then set but stays silent.
eng::Routine Shuaguai::BGMBOSS() {
    if (eng::AudioSource* src = bgmSource.get()) src->pause();
    co_await eng::Wait{kBossMusicDelay};
    eng::AudioSource* src = bgmSource.get();
    eng::ClipPtr clip = musicClip(1);
    if (!src || !clip) co_return;
    src->setClip(clip);
    if (G_V_C::isSound) src->play();
}

// Leaving after the last wave keeps what every other way out of a battle keeps.
eng::Routine Shuaguai::GameEnd() {
    saveBattle();
    eng::Engine::current().loadScene(scene::End);
    if (GameController* gc = gamecontroller.get())
        eng::ui::setText(gc->hud.waveText, "THE END");
    // The scene change ends this routine before the wait is over.
    co_await eng::Wait{kEndWait};
}

void Shuaguai::saveBattle() {
    if (GameController* gc = gamecontroller.get()) G_V_C::gameTime = static_cast<int32_t>(gc->timerSpend);
    saveBestScore();
}

}  // namespace game

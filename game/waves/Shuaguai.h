#pragma once
// The wave director: plays the current wave script one token per spawn interval.
//
// A token keeps an interval free ("wait"), ends the wave ("set"), or starts one of the spawning
// routines: a group, a mid-boss or a boss. Every enemy a script calls for is created here, at this
// object's position, and gets its movement pattern before its first frame. While the last boss
// created lives, the script holds; group routines already running go on spawning meanwhile.
//
// The director idles until the engine clock passes 6 s. That clock counts from the start of the
// application, not of the battle, so the gate only holds a battle that begins very early.
//
// Every routine runs on the director's own object and ends with the battle scene. They all share
// one aiID: a group that starts while an earlier one is still spawning hands its pattern to the
// earlier group's remaining members too.
//
// The template arrays, the base interval and the warning are the scene's wiring; waveTable is the
// game's wave table, handed over by the scene builder.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/waves/SpawnTable.h"
#include "game/waves/WaveScripts.h"

namespace game {

class GameController;
class MusicController;

class Shuaguai : public eng::ComponentOf<Shuaguai> {
public:
    static constexpr double kStartGate = 6.0;  // engine-clock seconds before the first token
    static constexpr float kDefaultRate = 4.0f;

    // ---- settings
    std::vector<eng::ObjRef> enemySmall;    // "small_0".."small_26"
    std::vector<eng::ObjRef> enemySpecail;  // "specail_0".."specail_8"
    std::vector<eng::ObjRef> enemyMid;      // at least one; 0, 1 and 2 have their own patterns
    std::vector<eng::ObjRef> enemyBoss;     // 0..9 from the boss bag, 10 the big boss
    float shuaRate = kDefaultRate;          // the base interval; the start step scales it by difficulty
    eng::ObjRef warningObj;                 // the boss warning; it has to remove itself
    WaveTable waveTable;

    // ---- state
    std::vector<int> aggAIID;  // the patterns the group being started draws from
    int aiID = 0;              // the pattern the next spawned member receives
    WaveStr waveStr{};
    double shuaNext = 0.0;     // the clock must pass this before the next token runs
    int i = 0;                 // index in waveStr of the next token
    int wa = 0;                // 0-based index of the current wave
    eng::ObjRef bossObj;       // the live boss; the script holds while it exists
    std::vector<int> nums;     // the boss bag: boss indices not yet drawn in this cycle
    eng::Ref<GameController> gamecontroller;
    eng::ObjRef jingTou;       // the camera; the boss warning rides on it
    eng::Ref<eng::AudioSource> bgmSource;
    eng::Ref<MusicController> bgmClip;  // the music holder, whose bgm is [0] wave, [1] boss music

    // The interval at difficulty Level for a base interval, in single precision as the game
    // computes it. A difficulty outside 0..3 counts as the nearest of them, and a base that is not
    // positive as the default, so that the interval is never zero or negative.
    static float spawnInterval(float base, int Level);

    void start() override;
    void update() override;

    // Interprets one token; an unknown one does nothing and still uses up its interval.
    void ShuaGuai(std::string_view sg);
    // Loads wave index w (0..99); 100 starts GameEnd; anything else changes nothing.
    void WAVE(int w);

    // The spawning routines; the interpreter starts each at once, so the first member comes
    // inside the token.
    eng::Routine ShuaSmall(int enemyID, int num, float s);
    eng::Routine ShuaSpecail(int enemyID, int num, float s);
    eng::Routine ShuaMid(int enemyID, int num, float s);
    eng::Routine ShuaBoss(int enemyID, int num, float s);
    // Pauses the music at once; the boss music follows 3 s later.
    eng::Routine BGMBOSS();
    // After the hundredth wave: the battle's length and best score are kept, then "End" loads.
    eng::Routine GameEnd();

private:
    void findMusic();
    eng::ClipPtr musicClip(size_t k) const;
    void endWave();
    void startGroup(const SpawnRow& row);
    eng::Routine spawnGroup(SpawnRoutine kind, int enemyID, int num, float s);
    eng::GameObject* spawn(SpawnRoutine kind, int enemyID);
    int drawPattern() const;
    int drawBoss();
    void showBossWarning();
    void saveBattle();
};

}  // namespace game

// The wave director's pacing: the 6 s gate, one token per interval of the difficulty, the hold
// while a boss lives, the music around a boss, and what it does with a damaged setup.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "game/battle/BattleTexts.h"
#include "game/state/G_V_C.h"
#include "game/waves/Shuaguai.h"
#include "tests/game/waves/DirectorFixture.h"

namespace {

using eng::AudioCommand;
using game::G_V_C;
using game::Shuaguai;
using game::WaveToken;
using waves_test::Battle;
using waves_test::script;
using waves_test::spawned;

// The frames at which the next `count` tokens run, read from the director's token index.
std::vector<uint64_t> tokenFrames(Battle& b, eng::Ref<Shuaguai> director, int count) {
    std::vector<uint64_t> out;
    int last = director->i;
    while (static_cast<int>(out.size()) < count && b.engine.frameCount() < 200000) {
        b.engine.step();
        // Any change of the index counts as a token, a return to 0 included. A token that ran
        // before the call is not counted. Past frame 200000 the list comes back short, so a caller
        // has to check its size before indexing it.
        if (director->i != last) {
            out.push_back(b.engine.frameCount());
            last = director->i;
        }
    }
    return out;
}

TEST(WaveDirector, ABattleThatBeginsAtThreeSecondsRunsItsFirstTokenOnceTheClockPassesSix) {
    Battle b;
    b.everyWave(script({{1, WaveToken::small_7}}));
    b.frames(192);  // 3 s on the application's clock before the battle scene
    eng::Ref<Shuaguai> director = b.buildScene();
    b.runPast(5.99);
    while (b.engine.time() < 6.0) b.engine.step();
    // 1/64 s is exact in binary, so the clock lands on 6.0 itself and can be compared with ==.
    // This is the one frame that tells a strict gate from one that opens at 6 s.
    ASSERT_EQ(b.engine.time(), 6.0);
    EXPECT_EQ(director->i, 0) << "the gate is strict";
    b.engine.step();
    EXPECT_EQ(director->i, 1) << "element 0 runs in the first frame past 6 s";
    // The next token is timed from the frame that opens the gate: 2.4 s are 153.6 frames, so
    // element 1 is due on the 154th after it.
    const uint64_t gate = b.engine.frameCount();
    EXPECT_TRUE(spawned().empty());
    // Element 1 one interval (2.4 s) later: the 154th frame of 1/64 s.
    ASSERT_EQ(b.framesUntil([] { return !spawned().empty(); }), 154);
    EXPECT_EQ(spawned()[0].frame, gate + 154);
    EXPECT_EQ(spawned()[0].name, "small_7");
}

TEST(WaveDirector, TheBannerAtTheStartShowsTheWaveTheGlobalStateHolds) {
    Battle b;
    G_V_C::waveCount = 1;
    eng::Ref<Shuaguai> director = b.buildScene();
    b.frames(1);
    EXPECT_EQ(b.banner->text, game::battle_texts::waveBanner(G_V_C::languageNum, 1));
    EXPECT_EQ(G_V_C::waveCount, 1);
    // Showing the banner counts no wave; the first "set" is what takes wa to 1 and waveCount to 2.
    EXPECT_EQ(director->wa, 0);
}

TEST(WaveDirector, OneTokenRunsPerSpawnIntervalOfTheDifficulty) {
    struct Row {
        int Level;
        int framesAt60;  // 1/60 s frames from one token to the next
        int framesAt64;
    };
    // 2.4 s, 2.087 s, 1.846 s, 1.655 s; each a hair above its decimal in single precision, so a
    // token never comes on the frame that lands on the decimal exactly. Difficulties the hangar
    // never offers follow the same rule (4: 1.5 s, -1: 2.8235 s, 12: 0.857 s) until the divisor
    // reaches 0 or less (-7), which spawns as difficulty 0 rather than every frame.
    constexpr Row rows[] = {
        {0, 145, 154}, {1, 126, 134}, {2, 111, 119}, {3, 100, 106},
        {4, 90, 97},   {-1, 170, 181}, {-7, 145, 154}, {12, 52, 55},
    };
    for (const Row& row : rows) {
        // The two frame times separate the interval from its rounding: 2.4 s is 144 frames of 1/60
        // s on paper but takes 145, and 153.6 frames of 1/64 s, which take 154.
        for (double dt : {1.0 / 60.0, 1.0 / 64.0}) {
            Battle b(dt);
            G_V_C::Level = row.Level;
            eng::Ref<Shuaguai> director = b.buildScene();
            b.runPast(6.0);
            const std::vector<uint64_t> at = tokenFrames(b, director, 5);
            ASSERT_EQ(at.size(), 5u);
            const int expected = dt == 1.0 / 60.0 ? row.framesAt60 : row.framesAt64;
            for (size_t k = 1; k < at.size(); ++k)
                EXPECT_EQ(at[k] - at[k - 1], static_cast<uint64_t>(expected))
                    << "difficulty " << row.Level << " at 1/" << 1.0 / dt << " s";
        }
    }
}

TEST(WaveDirector, TheIntervalIsNeverZeroOrNegative) {
    testing_support::LogCapture log;
    // The expected values follow base * 0.6 / (1 + 0.15 * Level): a base of 4.0 gives 2.4 at level
    // 0 and 2.4 / 1.6 = 1.5 at level 4. Level -6 still has a divisor of 0.1, so it keeps its own
    // interval of 24 s.
    EXPECT_FLOAT_EQ(Shuaguai::spawnInterval(4.0f, 0), 2.4f);
    EXPECT_FLOAT_EQ(Shuaguai::spawnInterval(4.0f, 3), 2.4f / 1.45f);
    EXPECT_FLOAT_EQ(Shuaguai::spawnInterval(4.0f, 4), 1.5f);
    EXPECT_FLOAT_EQ(Shuaguai::spawnInterval(4.0f, -1), 2.4f / 0.85f);
    EXPECT_FLOAT_EQ(Shuaguai::spawnInterval(4.0f, -6), 2.4f / (1.0f - 0.15f * 6.0f));
    // At -7 the divisor is 1 - 1.05 = -0.05, which would make the interval negative, so the result
    // is that of level 0. The lowest int checks that the same holds at the end of the range.
    for (int Level : {-7, -100, std::numeric_limits<int>::min()})
        EXPECT_FLOAT_EQ(Shuaguai::spawnInterval(4.0f, Level), 2.4f) << "difficulty " << Level;
    for (float base : {0.0f, -2.0f})
        EXPECT_FLOAT_EQ(Shuaguai::spawnInterval(base, 0), 2.4f) << "base " << base;
}

TEST(WaveDirector, TheScriptHoldsWhileTheBossLivesAndGoesOnTheFrameAfterItIsGone) {
    Battle b;
    b.everyWave(script({{1, WaveToken::boss}, {2, WaveToken::small_7}, {3, WaveToken::small_7}}));
    eng::Ref<Shuaguai> director = b.buildScene();
    b.runToBoss(*director.get());
    const int held = director->i;
    // 20 s are more than eight intervals, so a script that only waited out its interval would have
    // moved on.
    b.frames(64 * 20);
    EXPECT_EQ(director->i, held);
    EXPECT_EQ(b.spawnedNamed("small_7").size(), 0u);

    eng::destroy(director->bossObj.get());
    b.engine.step();  // the boss is gone at the end of this frame
    const uint64_t gone = b.engine.frameCount();
    // The waiting token runs as soon as the hold ends, without a new interval: a wait of 154
    // frames would pass the limit of 10 and return -1.
    ASSERT_EQ(b.framesUntil([] { return !spawned().empty() && spawned().back().name == "small_7"; }, 10), 1);
    EXPECT_EQ(spawned().back().frame, gone + 1);
    // The token after it follows one interval later.
    const std::vector<uint64_t> next = tokenFrames(b, director, 1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0], gone + 1 + 154);
}

TEST(WaveDirector, AMidBossDoesNotHoldTheScript) {
    Battle b;
    b.everyWave(script({{1, WaveToken::mid}, {2, WaveToken::small_7}}));
    eng::Ref<Shuaguai> director = b.buildScene();
    b.runPast(6.0);
    ASSERT_GT(b.framesUntil([] { return spawned().size() >= 2; }, 400), 0);
    EXPECT_EQ(spawned()[0].name.substr(0, 4), "mid_");
    EXPECT_EQ(spawned()[1].frame - spawned()[0].frame, 154u);
    // The mid-boss is still alive here, yet bossObj, which a boss token fills, is empty, so the
    // hold has nothing to wait for.
    EXPECT_FALSE(director->bossObj.alive());
}

std::string clipName(const Battle& b) {
    // A source without a clip gives an empty name, so the comparisons below simply fail instead of
    // reading through a null pointer.
    const eng::ClipPtr& c = b.musicSource->clip();
    return c ? c->name() : std::string();
}

// A script with one boss, run to the frame of its token.
eng::Ref<Shuaguai> toFirstBoss(Battle& b, bool sound) {
    G_V_C::isSound = sound;
    b.everyWave(script({{1, WaveToken::boss}}));
    eng::Ref<Shuaguai> director = b.buildScene();
    // This stops in the frame of the boss token with the boss alive, so callers can take
    // frameCount() as the token's frame.
    b.runToBoss(*director.get());
    return director;
}

TEST(WaveDirector, ABossTokenPausesTheMusicAndTheBossMusicStartsThreeSecondsLater) {
    for (bool sound : {true, false}) {
        Battle b;
        eng::Ref<Shuaguai> director = toFirstBoss(b, sound);
        const uint64_t token = b.engine.frameCount();
        EXPECT_FALSE(b.musicSource->isPlaying()) << "paused in the frame of the token, sound " << sound;
        // The boss dies at once; its music still comes 3 s after the token.
        eng::destroy(director->bossObj.get());
        // 3 s are 192 frames, so the clip is not yet the boss clip after 191 and changes on the
        // next step.
        b.frames(191);
        EXPECT_NE(clipName(b), "bossMusic");
        b.engine.step();
        EXPECT_EQ(b.engine.frameCount(), token + 192);
        EXPECT_EQ(clipName(b), "bossMusic");
        // With sound off the clip is exchanged all the same and only the playing is left out,
        // which the count of Start commands confirms.
        EXPECT_EQ(b.musicSource->isPlaying(), sound);
        const size_t bossStarts = b.audio->count(AudioCommand::Kind::Start, "bossMusic");
        EXPECT_EQ(bossStarts, sound ? 1u : 0u);
        if (sound) {
            EXPECT_EQ(b.audio->commands.back().kind, AudioCommand::Kind::Start);
            EXPECT_EQ(b.audio->commands.back().frame, token + 192);
        }
    }
}

TEST(WaveDirector, EveryWavesEndPutsTheWaveClipBackAndPlaysItFromItsStartWhenSoundIsOn) {
    for (bool sound : {true, false}) {
        Battle b;
        eng::Ref<Shuaguai> director = toFirstBoss(b, sound);
        // 200 frames go past the 192nd, so the boss clip is in place. The living boss holds the
        // script meanwhile, and removing it lets the wave reach its "set".
        b.frames(200);
        ASSERT_EQ(clipName(b), "bossMusic");
        eng::destroy(director->bossObj.get());
        const size_t waveStarts = b.audio->count(AudioCommand::Kind::Start, "waveMusic");
        b.framesUntil([&] { return director->wa == 1; });
        EXPECT_EQ(clipName(b), "waveMusic") << "sound " << sound;
        EXPECT_EQ(b.musicSource->isPlaying(), sound);
        // Position 0.0 tells a fresh start from a wave clip that resumes where the boss token
        // paused it.
        EXPECT_EQ(b.musicSource->time(), 0.0);
        EXPECT_EQ(b.audio->count(AudioCommand::Kind::Start, "waveMusic"), waveStarts + (sound ? 1 : 0));
        EXPECT_EQ(G_V_C::waveCount, 2);
        EXPECT_EQ(b.banner->text, game::battle_texts::waveBanner(G_V_C::languageNum, 2));
    }
}

TEST(WaveDirector, TokensWithoutAGroupPassLikeWaitAndKeepTheLastPatternList) {
    Battle b;
    // The fixture's small list ends at small_26 and its specail list at specail_8, so elements 2
    // and 3 name nothing that could spawn.
    b.everyWave(script({{1, WaveToken::small_7}, {2, WaveToken::small_27}, {3, WaveToken::specail_9},
                        {4, WaveToken::small_15}}));
    eng::Ref<Shuaguai> director = b.buildScene();
    b.runPast(6.0);
    tokenFrames(b, director, 1);  // "small_7", pattern 3 only
    const std::vector<uint64_t> pause = tokenFrames(b, director, 2);
    ASSERT_EQ(pause.size(), 2u);
    // Two intervals, 308 frames, have passed since small_7 ran, so its group is finished and later
    // growth comes from the next token. tokenFrames stops in the frame of that token, when just
    // its first member is out, hence the + 1 below.
    const size_t groupOfSmall7 = spawned().size();
    EXPECT_EQ(pause[1] - pause[0], 154u) << "an interval used up";
    EXPECT_EQ(director->aggAIID, (std::vector<int>{3})) << "the list of the last group stays";
    const std::vector<uint64_t> next = tokenFrames(b, director, 1);
    ASSERT_EQ(next.size(), 1u);
    ASSERT_EQ(spawned().size(), groupOfSmall7 + 1) << "nothing spawned by the two tokens";
    EXPECT_EQ(spawned().back().name, "small_15");
    EXPECT_EQ(spawned().back().frame, pause[1] + 154);
}

TEST(WaveDirector, AWaveTableWithoutScriptsNeverReadsPastTheEndOfTheScript) {
    Battle b;
    eng::Ref<Shuaguai> director = b.buildScene();
    director->waveTable = {};
    // 35 intervals are more than the 30 elements of a script, so an index that only counted up
    // would have left it by now.
    b.runPast(6.0 + 2.4 * 35);
    EXPECT_GE(director->i, 0);
    EXPECT_LT(director->i, game::kScriptLength);
    EXPECT_TRUE(spawned().empty());
    EXPECT_EQ(b.log.count("no \"set\""), 1u);
}

TEST(WaveDirector, ASceneWithoutBattleDirectorCameraOrMusicStillPlaysItsScript) {
    Battle b;
    b.everyWave(script({{1, WaveToken::boss}, {2, WaveToken::small_7}}));
    eng::GameObject* d = b.engine.createObject("Shuaguai");
    auto* director = d->addComponent<Shuaguai>();
    // Eight entries are just enough for the token small_7, which takes the template at index 7.
    director->enemySmall = {b.engine.getTemplate("small_7"), b.engine.getTemplate("small_7"),
                            b.engine.getTemplate("small_7"), b.engine.getTemplate("small_7"),
                            b.engine.getTemplate("small_7"), b.engine.getTemplate("small_7"),
                            b.engine.getTemplate("small_7"), b.engine.getTemplate("small_7")};
    // Element 1 finds no boss to create, so there is none to hold the script before element 2.
    director->enemyBoss = {};  // not one boss template either
    director->waveTable = b.table;
    waves_test::bigOnesDieAtOnce() = true;
    // Element 2 is due two intervals past the gate; the third gives its group time to spawn.
    b.runPast(6.0 + 2.4 * 3);
    ASSERT_FALSE(spawned().empty());
    for (const auto& s : spawned()) EXPECT_EQ(s.name, "small_7");
}

}  // namespace

#pragma once
// Recorded replays: a battle played headless from a pointer script with a fixed seed and frame
// time, and the checksums it gave when it was recorded.
//
// A replay file (tests/e2e/replays/NAME.replay) is written by hand, one setting a line:
//     # a comment
//     seed 7
//     dt 1/60                       (or a decimal)
//     scene Brakmoor                (the scene to start on; the game's first scene when left out)
//     frames 300
//     checkpoints 60 120 300        (frames whose full checksum and state are stored)
//     set FIELD=VALUE               (before the scene is built, like --set)
//     setting KEY=VALUE             (stored before the first scene, like --setting)
//     lang NAME                     (the system language, like --lang; English when not given)
//     ads SCRIPT                    (the local rewarded-video service's script, like --ads)
//     now YYYY-MM-DD HH:MM:SS       (the local clock at frame 0, like --now)
//     at FRAME set FIELD=VALUE      (after that frame; the battle's start resets many fields)
//     at FRAME wave N               (the wave director jumps to wave N)
//     at FRAME interval SECONDS     (the wave director's time between tokens)
//     at FRAME tap PATH             (a press in the middle of a UI object where it is then, the
//                                    release two frames later, as the runner's "FRAME tap PATH"
//                                    does (app/CommandPlayer.h); PATH is its name, or names
//                                    upwards from a parent: "Pause panel/Continue"; "#N" at
//                                    the end picks the Nth of that name: "Store/Boost#2")
//     input                         (the rest is the runner's input script, see InputScript.h,
//                                    plus "F1-F2 move X1 Y1 X2 Y2": one move a frame along the line)
//
// Its checksums live beside it in NAME.hashes, written by the test under BRAK_RECORD_REPLAYS=1:
// per checkpoint the 64-bit checksum and the game's state JSON (with the live objects counted by
// name), and a 32-bit checksum of every
// frame, so that a divergence is named to the frame and explained by the fields that differ.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DateTime.h"

namespace e2e {

struct ReplayAction {
    uint64_t frame = 0;  // applied after this frame (0: after the scene is built)
    std::string verb;    // set, wave, interval, tap
    std::string arg;
};

struct Replay {
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    std::string scene;
    uint64_t frames = 0;
    std::vector<uint64_t> checkpoints;
    std::vector<std::string> sets;
    std::vector<std::string> settings;  // stored before the first scene, like --setting
    std::string lang;                   // the system language, like --lang
    std::string ads;                    // the local video service's script, like --ads
    std::optional<eng::DateTime> now;   // the local clock at frame 0, like --now
    std::vector<ReplayAction> actions;
    std::string input;  // the pointer script with the line macros expanded
};

// Empty, with the line and the fault in error, when the text is not a replay.
std::optional<Replay> parseReplay(std::string_view text, std::string& error);

struct Checkpoint {
    uint64_t frame = 0;
    uint64_t hash = 0;
    std::string state;  // app::Game::stateJson() at that frame, with the live objects by name:
                        // "names" their counts, "where" how many are on and their summed positions
};

struct Recording {
    std::vector<Checkpoint> checkpoints;
    std::vector<uint32_t> frameHashes;  // [k] is frame k + 1
};

std::string formatRecording(const Recording& rec, std::string_view replayName);
std::optional<Recording> parseRecording(std::string_view text, std::string& error);

struct Playback {
    Recording recording;
    std::vector<std::string> errorLines;    // every line logged at the error level
    std::vector<std::string> warningLines;  // and at the warning level (the console stays quiet)
    std::string failure;                  // the game could not start, or an action failed
};

// Plays the replay from a reset global state. onFrame, when given, runs after each frame (after
// that frame's actions).
Playback play(const Replay& replay, const std::function<void(eng::Engine&)>& onFrame = {});

// Empty when got matches want; otherwise names the first checkpoint that differs, the first single
// frame that differs, and the state fields and object counts that differ at that checkpoint.
std::string compareRecordings(const Recording& want, const Recording& got);

// "key: a -> b" lines for the top-level values (and per-tag object counts) of two state JSONs.
std::string diffStateJson(std::string_view want, std::string_view got);

}  // namespace e2e

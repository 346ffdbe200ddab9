/*
 * Turns a replay's text into a deterministic headless run and checks the run against stored
 * checksums. parseReplay fills a Replay, play maps it to the game's start options and input
 * script, and playFrames steps the engine, appending one hash a frame and a full state at each
 * checkpoint. formatRecording and parseRecording are two halves of one text form, so a change to
 * either needs the same change in the other. compareRecordings works on the hashes and turns to
 * the state JSON just to explain a checkpoint that differs.
 */
#include "tests/e2e/Replay.h"

#include <charconv>
#include <cmath>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <sstream>

#include "app/Runner.h"
#include "app/StateHash.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "game/state/G_V_C.h"
#include "tests/e2e/BattleDriver.h"

namespace e2e {

namespace {

// Splits at runs of whitespace, so no word is empty; a blank line gives an empty vector, which
// callers must rule out before they read w[0].
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

template <class T>
bool number(std::string_view s, T& out) {
    // The whole text has to be consumed: "12x" and "" both fail. For "12x" out has already become
    // 12, so a caller must not use out after a false.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// "1/60" or a decimal.
bool frameTime(const std::string& s, double& out) {
    size_t slash = s.find('/');
    if (slash == std::string::npos) return number(s, out) && out > 0.0;
    double a = 0, b = 0;
    // The check on b keeps "1/0" from dividing by zero, and the test of the quotient below refuses
    // "0/60". "1/60" gives 0.01666...
    if (!number(std::string_view(s).substr(0, slash), a) || !number(std::string_view(s).substr(slash + 1), b) || b <= 0)
        return false;
    out = a / b;
    return out > 0.0;
}

// "F1-F2 move X1 Y1 X2 Y2" as one move line a frame; any other line is the engine's own.
bool expandInputLine(const std::string& line, std::string& out) {
    std::vector<std::string> w = words(line);
    size_t dash = w.empty() ? std::string::npos : w[0].find('-');
    // Without a dash inside the first word the line goes on unchanged, blank lines and comments
    // included; it is left to parseInputScript to judge it.
    if (dash == std::string::npos || dash == 0) {
        out += line + "\n";
        return true;
    }
    uint64_t f1 = 0, f2 = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The word count is tested first, so the reads of w[1] to w[5] that follow stay in range.
    if (w.size() != 6 || w[1] != "move" || !number(std::string_view(w[0]).substr(0, dash), f1) ||
        !number(std::string_view(w[0]).substr(dash + 1), f2) || f2 < f1 || !number(w[2], x1) || !number(w[3], y1) ||
        !number(w[4], x2) || !number(w[5], y2))
        return false;
    for (uint64_t f = f1; f <= f2; ++f) {
        // Runs from 0 at F1 to 1 at F2: for "20-30 move 0 0 100 50", frame 25 has t = 0.5 and
        // moves to 50 25. A range of one frame would divide zero by zero, so it goes straight to
        // the end point.
        float t = f2 == f1 ? 1.0f : static_cast<float>(f - f1) / static_cast<float>(f2 - f1);
        out += eng::str(f, " move ", x1 + (x2 - x1) * t, " ", y1 + (y2 - y1) * t, "\n");
    }
    return true;
}

// Needs at least one word. A key that holds one value overwrites what an earlier line gave, while
// set, setting, checkpoints and at lines add up. An unknown key or a wrong word count is false,
// which parseReplay reports with the line number.
bool parseSetting(const std::vector<std::string>& w, Replay& r) {
    const std::string& key = w[0];
    if (key == "seed") return w.size() == 2 && number(w[1], r.seed);
    if (key == "dt") return w.size() == 2 && frameTime(w[1], r.dt);
    if (key == "scene") return w.size() == 2 && (r.scene = w[1], true);
    if (key == "frames") return w.size() == 2 && number(w[1], r.frames) && r.frames > 0;
    if (key == "set") return w.size() == 2 && (r.sets.push_back(w[1]), true);
    if (key == "setting") return w.size() == 2 && (r.settings.push_back(w[1]), true);
    if (key == "lang") return w.size() == 2 && (r.lang = w[1], true);
    if (key == "ads") return w.size() == 2 && (r.ads = w[1], true);
    // The date and the time of day arrive as two words because the line was split at blanks; they
    // are joined again for the parser.
    if (key == "now") return w.size() == 3 && (r.now = eng::parseDateTime(w[1] + " " + w[2])).has_value();
    if (key == "checkpoints") {
        for (size_t k = 1; k < w.size(); ++k) {
            uint64_t f = 0;
            // Frames must rise strictly, across several checkpoints lines too, because playFrames
            // waits for one checkpoint at a time and would get stuck on one already passed. Frame
            // 0 is refused since no hash is taken there.
            if (!number(w[k], f) || f == 0 || (!r.checkpoints.empty() && f <= r.checkpoints.back())) return false;
            r.checkpoints.push_back(f);
        }
        return w.size() > 1;
    }
    if (key == "at") {
        ReplayAction a;
        if (w.size() < 4 || !number(w[1], a.frame)) return false;
        a.verb = w[2];
        a.arg = w[3];
        // A tap's path may contain blanks, as in "Pause panel/Continue", so the remaining words
        // are joined with single blanks. The other verbs take exactly one word, checked below.
        for (size_t k = 4; k < w.size(); ++k) a.arg += " " + w[k];
        if (a.verb != "set" && a.verb != "wave" && a.verb != "interval" && a.verb != "tap") return false;
        if (a.verb != "tap" && w.size() != 4) return false;
        // Several actions may share a frame and run in file order, but a step back is refused:
        // playFrames walks the list once with one index.
        if (!r.actions.empty() && a.frame < r.actions.back().frame) return false;
        r.actions.push_back(a);
        return true;
    }
    return false;
}

// Handles set, wave and interval; playFrames sends tap to the command player. Whatever is neither
// set nor wave is taken as an interval, so a new verb needs a branch here as well as in
// parseSetting.
bool applyAction(eng::Engine& engine, const ReplayAction& a) {
    if (a.verb == "set") return game::applyStateAssignment(a.arg);
    if (a.verb == "wave") {
        int wave = 0;
        return number(a.arg, wave) && jumpToWave(engine, wave);
    }
    float s = 0;
    return number(a.arg, s) && setSpawnInterval(engine, s);
}

// Pads with zeros to the given width, so hex(255, 8) is "000000ff". The buffer has room for the 16
// digits of a 64-bit value and the terminator.
std::string hex(uint64_t v, int digits) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*" PRIx64, digits, v);
    return buf;
}

// The game's state JSON with the live objects by name as well: how many there are, and where they
// are together (the sums of their positions in 1e-4 units, and how many are switched on), so that
// a checkpoint that differs only in its objects still says which kind of object differs.
std::string checkpointState(app::Game& g) {
    struct Kind {
        int count = 0, active = 0;
        long long x = 0, y = 0;
    };
    std::map<std::string, Kind> kinds;
    for (const eng::GameObject* o : g.engine().liveObjects()) {
        Kind& k = kinds[o->name()];
        const eng::Vec2 p = o->transform().position();
        ++k.count;
        k.active += o->activeSelf() ? 1 : 0;
        // Each position is rounded to an integer before it is added, so the sum does not depend on
        // the order of the objects, as a floating-point sum could. An x of 1.5 adds 15000. An
        // object with an infinite or NaN position is still counted but left out of the sums, since
        // llround has no meaningful result for it.
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            k.x += std::llround(static_cast<double>(p.x) * 10000.0);
            k.y += std::llround(static_cast<double>(p.y) * 10000.0);
        }
    }
    eng::json::Value names = eng::json::Value::object(), where = eng::json::Value::object();
    for (const auto& [name, k] : kinds) {
        names[name] = k.count;
        where[name] = eng::str("on ", k.active, " at ", k.x, " ", k.y);
    }
    eng::json::Value state = g.stateValues();
    state["names"] = std::move(names);
    state["where"] = std::move(where);
    return eng::json::write(state);
}

// The order within a frame is part of what was recorded: step, due releases, the replay's own
// actions, the input script's commands, onFrame, then the hash. An action at frame f therefore
// shows in the hash of f, and moving a step can change the recorded checksums. Frame 0 takes no
// step and no hash; it lets actions reach the freshly built scene. After a failure the current
// frame is finished and the loop ends.
void playFrames(app::Game& g, const Replay& replay, const std::function<void(eng::Engine&)>& onFrame, Playback& out) {
    eng::Engine& e = g.engine();
    app::CommandPlayer& commands = g.commands();
    size_t nextAction = 0, nextCheckpoint = 0;
    for (uint64_t f = 0; f <= replay.frames && out.failure.empty(); ++f) {
        if (f > 0) e.step();
        commands.releaseDue(e);
        for (; nextAction < replay.actions.size() && replay.actions[nextAction].frame == f; ++nextAction) {
            const ReplayAction& a = replay.actions[nextAction];
            std::string error;
            if (a.verb == "tap" ? !commands.tap(e, a.arg, {0.5f, 0.5f}, error) : !applyAction(e, a))
                out.failure = eng::str("frame ", f, ": cannot apply '", a.verb, " ", a.arg, "'");
        }
        // Skipped once an action of this frame has failed, so that the message of that action is
        // not overwritten.
        if (std::string error; out.failure.empty() && !commands.runDue(e, error)) out.failure = error;
        if (f == 0) continue;
        // Runs before the hash, so a callback that changes the game changes the checksum; it
        // should just look.
        if (onFrame) onFrame(e);
        uint64_t h = app::stateHash(e);
        // Keeps the low 32 bits to hold the file small; a checkpoint stores all 64.
        out.recording.frameHashes.push_back(static_cast<uint32_t>(h));
        if (nextCheckpoint < replay.checkpoints.size() && replay.checkpoints[nextCheckpoint] == f) {
            out.recording.checkpoints.push_back({f, h, checkpointState(g)});
            ++nextCheckpoint;
        }
    }
}

}  // namespace

// A comment starts at a '#' that begins the line or follows a blank; "Store/Boost#2" names the
// second of its kind and is no comment.
static size_t commentStart(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    return std::string::npos;
}

std::optional<Replay> parseReplay(std::string_view text, std::string& error) {
    Replay r;
    std::istringstream in{std::string(text)};
    std::string line;
    int n = 0;
    bool inInput = false;
    while (std::getline(in, line)) {
        ++n;
        // After the bare "input" line everything belongs to the script: comments are no longer cut
        // off here and settings are no longer recognised.
        if (inInput) {
            if (!expandInputLine(line, r.input)) {
                error = eng::str("line ", n, ": bad move range '", line, "'");
                return std::nullopt;
            }
            continue;
        }
        std::vector<std::string> w = words(line.substr(0, commentStart(line)));
        if (w.empty()) continue;
        if (w[0] == "input" && w.size() == 1) {
            inInput = true;
            continue;
        }
        if (!parseSetting(w, r)) {
            error = eng::str("line ", n, ": cannot read '", line, "'");
            return std::nullopt;
        }
    }
    // Checked after the last line because "frames" may come after "checkpoints". Zero can stand
    // for "not given" since parseSetting refuses "frames 0".
    if (r.frames == 0) error = "no 'frames' line";
    else if (!r.checkpoints.empty() && r.checkpoints.back() > r.frames) error = "a checkpoint lies after the last frame";
    // The error text doubles as the failure flag, so the caller must pass in an empty string.
    if (!error.empty()) return std::nullopt;
    return r;
}

std::string formatRecording(const Recording& rec, std::string_view replayName) {
    std::string out = eng::str("# The checksums of ", replayName,
                               ".replay, written by test_e2e with BRAK_RECORD_REPLAYS=1. Not edited by hand.\n");
    // The state comes last and must stay on one line, because parseRecording takes the rest of the
    // line as the state.
    for (const Checkpoint& c : rec.checkpoints) out += eng::str("checkpoint ", c.frame, " ", hex(c.hash, 16), " ", c.state, "\n");
    constexpr size_t kPerLine = 12;
    for (size_t k = 0; k < rec.frameHashes.size(); k += kPerLine) {
        // Each line opens with the number of its first frame, counted from 1: 180 frames give 15
        // lines, the last starting "frames 169".
        out += eng::str("frames ", k + 1);
        for (size_t j = k; j < std::min(k + kPerLine, rec.frameHashes.size()); ++j) out += " " + hex(rec.frameHashes[j], 8);
        out += "\n";
    }
    return out;
}

std::optional<Recording> parseRecording(std::string_view text, std::string& error) {
    Recording rec;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream l(line);
        std::string kind, a, b;
        l >> kind >> a;
        bool ok = false;
        if (kind == "checkpoint") {
            Checkpoint c;
            l >> b >> std::ws;
            std::getline(l, c.state);
            ok = number(a, c.frame) && std::from_chars(b.data(), b.data() + b.size(), c.hash, 16).ec == std::errc();
            rec.checkpoints.push_back(c);
        } else if (kind == "frames") {
            uint64_t first = 0;
            // The line must continue exactly where the hashes read so far end, so a lost, doubled
            // or swapped line is an error and not a shift of all later frames.
            ok = number(a, first) && first == rec.frameHashes.size() + 1;
            for (std::string h; ok && l >> h;) {
                uint32_t v = 0;
                ok = std::from_chars(h.data(), h.data() + h.size(), v, 16).ec == std::errc();
                rec.frameHashes.push_back(v);
            }
        }
        if (!ok) {
            // Cut to 60 characters because a checkpoint line carries a whole state JSON.
            error = eng::str("line ", n, ": cannot read '", line.substr(0, 60), "'");
            return std::nullopt;
        }
    }
    return rec;
}

Playback play(const Replay& replay, const std::function<void(eng::Engine&)>& onFrame) {
    Playback out;
    // Set up before the game starts, so that lines logged during the start are captured too.
    LogCapture log;
    app::Options o;
    o.frames = replay.frames;
    o.seed = replay.seed;
    o.dt = replay.dt;
    o.scene = replay.scene;
    o.sets = replay.sets;
    o.settings = replay.settings;
    // A replay that names no language was recorded in English: it plays in English whatever the
    // locale of the machine that plays it.
    o.lang = replay.lang.empty() ? std::string("English") : replay.lang;
    o.ads = replay.ads;
    o.now = replay.now;
    std::string error;
    std::unique_ptr<app::Game> g = startHeadless(o, error);
    eng::InputScriptResult script = eng::parseInputScript(replay.input, eng::Screen::size());
    // A game that did not start takes precedence over a script error. The line number counts lines
    // of the expanded input, where a move range takes one line a frame.
    if (!g) out.failure = "the game does not start: " + error;
    else if (!script.ok()) out.failure = eng::str("input line ", script.error->line, ": ", script.error->message);
    if (out.failure.empty()) {
        g->engine().module<eng::Input>()->setScript(std::move(script.events));
        g->commands() = app::CommandPlayer(std::move(script.commands));
        playFrames(*g, replay, onFrame, out);
    }
    // The game is destroyed before the log is copied, so what it logs while shutting down is in
    // the result as well.
    g.reset();
    out.errorLines = log.errors;
    out.warningLines = log.warnings;
    return out;
}

namespace {

// The members of a JSON object, with the members of nested objects as "outer.inner"; values are
// kept as their JSON text.
void flattenInto(const eng::json::Value& object, const std::string& prefix, std::map<std::string, std::string>& out) {
    // {"objects":{"Enemys":3}} becomes "objects.Enemys" with the text "3". Arrays are not opened
    // but compared as one text, and an empty nested object leaves no entry.
    for (const auto& [key, value] : object.items()) {
        if (value.is_object()) flattenInto(value, prefix + key + ".", out);
        else out[prefix + key] = eng::json::write(value);
    }
}

std::map<std::string, std::string> flatten(std::string_view json) {
    std::map<std::string, std::string> out;
    const eng::json::Value v = eng::json::parse(json);
    if (v.is_object()) flattenInto(v, "", out);
    return out;
}

}  // namespace

std::string diffStateJson(std::string_view want, std::string_view got) {
    std::map<std::string, std::string> a = flatten(want), b = flatten(got);
    std::string out;
    // The first pass finds changed and vanished fields, the second those that are new. Both follow
    // the sorted keys: {"a":1,"b":2} against {"a":1,"c":3} gives "b: 2 -> (none)", then "c: (none)
    // -> 3".
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        std::string now = it == b.end() ? "(none)" : it->second;
        if (now != v) out += "  " + k + ": " + v + " -> " + now + "\n";
    }
    for (const auto& [k, v] : b)
        if (!a.count(k)) out += "  " + k + ": (none) -> " + v + "\n";
    return out;
}

std::string compareRecordings(const Recording& want, const Recording& got) {
    std::string out;
    size_t frames = std::min(want.frameHashes.size(), got.frameHashes.size());
    for (size_t k = 0; k < frames; ++k)
        if (want.frameHashes[k] != got.frameHashes[k]) {
            out += eng::str("the first frame that differs is frame ", k + 1, "\n");
            break;
        }
    if (want.frameHashes.size() != got.frameHashes.size())
        out += eng::str("recorded ", want.frameHashes.size(), " frames, played ", got.frameHashes.size(), "\n");
    // Runs to the longer list, so a checkpoint missing on either side shows up as a null pointer
    // and is reported.
    for (size_t k = 0; k < std::max(want.checkpoints.size(), got.checkpoints.size()); ++k) {
        const Checkpoint* w = k < want.checkpoints.size() ? &want.checkpoints[k] : nullptr;
        const Checkpoint* g = k < got.checkpoints.size() ? &got.checkpoints[k] : nullptr;
        // Only frame and hash decide; states that differ under equal hashes are not reported.
        if (w && g && w->frame == g->frame && w->hash == g->hash) continue;
        // States taken at different frames are not comparable, so no field diff is made here.
        if (!w || !g || w->frame != g->frame) {
            out += "the checkpoints are not those recorded (the replay's checkpoints line changed?)\n";
            break;
        }
        out += eng::str("the first checkpoint that differs is frame ", w->frame, "; its state, recorded -> now:\n");
        std::string diff = diffStateJson(w->state, g->state);
        out += diff.empty() ? "  (the same fields and objects: the difference lies between the checkpoints)\n" : diff;
        break;
    }
    return out;
}

}  // namespace e2e

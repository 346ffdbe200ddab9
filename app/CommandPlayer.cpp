/*
 * Plays scripted commands against the engine, timed by its frame count. A tap injects its press at
 * once and queues the release in releases_, which releaseDue empties on a later frame; runDue
 * walks commands_ with the cursor next_ and passes each command to run. The calls belong after
 * every frame, because a release goes out only on its exact frame.
 */
#include "app/CommandPlayer.h"

#include "app/UiPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "game/state/StateFields.h"

namespace app {

namespace {

// The release follows the press by two frames.
constexpr uint64_t kTapFrames = 2;

void inject(eng::Engine& engine, eng::PointerEvent e) {
    if (eng::Input* in = engine.module<eng::Input>()) in->inject(e);
}

}  // namespace

bool CommandPlayer::afterFrame(eng::Engine& engine, std::string& error) {
    releaseDue(engine);
    return runDue(engine, error);
}

void CommandPlayer::releaseDue(eng::Engine& engine) {
    const uint64_t f = engine.frameCount();
    std::erase_if(releases_, [&](const auto& r) {
        // An exact match: a tap made at frame count 10 is released at 12, and a call that comes
        // only at 13 leaves it queued.
        if (r.first != f) return false;
        inject(engine, {eng::PointerEvent::Type::Up, r.second});
        return true;
    });
}

bool CommandPlayer::runDue(eng::Engine& engine, std::string& error) {
    const uint64_t f = engine.frameCount();
    // The loop stops at the first command of a later frame, so commands_ must be in frame order. A
    // failed command is not stepped over: next_ still points at it.
    for (; next_ < commands_.size() && commands_[next_].frame <= f; ++next_)
        if (!run(engine, commands_[next_], error)) {
            error = eng::str("frame ", f, ": ", error);
            return false;
        }
    return true;
}

bool CommandPlayer::run(eng::Engine& engine, const eng::ScriptedCommand& c, std::string& error) {
    using Verb = eng::ScriptedCommand::Verb;
    switch (c.verb) {
        case Verb::Tap: return tap(engine, c.text, c.fraction, error);
        case Verb::Set:
            if (game::applyStateAssignment(c.text, &error)) return true;
            error = "cannot apply set " + c.text + ": " + error;
            return false;
        case Verb::Pause:
        case Verb::Resume: eng::platform().notifyPause(c.verb == Verb::Pause); return true;
    }
    return true;
}

bool CommandPlayer::tap(eng::Engine& engine, std::string_view path, eng::Vec2 fraction, std::string& error) {
    eng::ui::RectTransform* rt = findUiObject(engine, path);
    if (!rt) {
        error = eng::str("no UI object at '", path, "' to tap");
        return false;
    }
    const eng::Rect r = rt->screenRect();
    // The fraction runs across the rectangle: x 100, width 200 and fraction 0.25 give 150.
    const eng::Vec2 at{r.x + r.width * fraction.x, r.y + r.height * fraction.y};
    inject(engine, {eng::PointerEvent::Type::Down, at});
    // The point is stored, not the object, so the release lands there even if the object has moved
    // or gone.
    releases_.emplace_back(engine.frameCount() + kTapFrames, at);
    return true;
}

}  // namespace app

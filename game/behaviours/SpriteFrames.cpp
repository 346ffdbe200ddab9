/*
 * Turns elapsed time or a frame count into a list index, and guards the steps from index to sprite
 * to renderer. Both index functions check their rate first, then share wrap for the range check
 * and the modulo. A failed lookup is logged and returns nothing or null, so callers must test the
 * result.
 */
#include "game/behaviours/SpriteFrames.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

// Written as a negated range test, the check also turns away NaN, which fails both comparisons.
// The fraction is cut before the modulo: 7.9 with 3 frames becomes 7, then index 1.
std::optional<size_t> wrap(float whole, size_t count, std::string_view what, std::string_view who) {
    if (count == 0) {
        eng::log::skipOnce(who, "", "no frames to show");
        return std::nullopt;
    }
    // 2^31: the first float that no longer fits an int. The value itself stays off the line: it
    // changes every frame, and would make every frame's warning a new one.
    if (!(whole >= 0.0f && whole < 2147483648.0f)) {
        eng::log::skipOnce(who, "", eng::str(what, " gives no frame index"));
        return std::nullopt;
    }
    return static_cast<size_t>(static_cast<int>(whole)) % count;
}

// Keeps a rate of 0 from being divided by, and a negative one from giving a negative index.
bool rateUsable(int rate, std::string_view field, std::string_view who) {
    if (rate > 0) return true;
    eng::log::skipOnce(who, "", eng::str(field, " is ", rate, ", so the animation never changes frames"));
    return false;
}

}  // namespace

std::optional<size_t> frameIndexByTime(float timer, int fcp, size_t count, std::string_view who) {
    if (!rateUsable(fcp, "fcp", who)) return std::nullopt;
    // At fcp 10 a frame lasts 0.1 s, so 0.25 s gives 2.5 and index 2 in a list of four.
    float frameLength = 1.0f / static_cast<float>(fcp);
    return wrap(timer / frameLength, count, "the elapsed time", who);
}

std::optional<size_t> frameIndexByFrames(float renderedFrames, int fp, size_t count, std::string_view who) {
    if (!rateUsable(fp, "fp", who)) return std::nullopt;
    return wrap(renderedFrames / static_cast<float>(fp), count, "the frame count", who);
}

float levelTimeFactor(int powerLevel) {
    // Level 4 gives 2.5 and level 5 reaches 3, where the factor stays for higher levels.
    if (powerLevel > 4) return 3.0f;
    return static_cast<float>(powerLevel) * 0.5f + 0.5f;
}

eng::SpritePtr spriteAt(const std::vector<eng::SpritePtr>& list, int index, std::string_view who) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[static_cast<size_t>(index)];
    if (list.empty())
        eng::log::skipOnce(who, "", "the sprite list is empty");
    else
        eng::log::skipOnce(who, "", eng::str("no sprite ", index, " in a list of ", list.size()));
    return nullptr;
}

// A null sprite is stored as it is, so callers check what spriteAt returned first.
void showSprite(eng::SpriteRenderer* renderer, eng::SpritePtr sprite, std::string_view who) {
    if (renderer) {
        renderer->sprite = std::move(sprite);
        return;
    }
    eng::log::skipOnce(who, "", "no sprite renderer to show the sprite on");
}

}  // namespace game

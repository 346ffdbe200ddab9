#include "game/behaviours/SpriteFrames.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

std::optional<size_t> wrap(float whole, size_t count, std::string_view what, std::string_view who) {
    if (count == 0) {
        eng::log::once(eng::str(who, ".frames.empty"), eng::LogLevel::Warning,
                       eng::str(who, ": no frames to show"));
        return std::nullopt;
    }
    // 2^31: the first float that no longer fits an int.
    if (!(whole >= 0.0f && whole < 2147483648.0f)) {
        eng::log::once(eng::str(who, ".frames.range"), eng::LogLevel::Warning,
                       eng::str(who, ": ", what, " gives no frame index (", whole, "); the frame stays"));
        return std::nullopt;
    }
    return static_cast<size_t>(static_cast<int>(whole)) % count;
}

bool rateUsable(int rate, std::string_view field, std::string_view who) {
    if (rate > 0) return true;
    eng::log::once(eng::str(who, ".", field), eng::LogLevel::Warning,
                   eng::str(who, ": ", field, " is ", rate, "; the animation does not change frames"));
    return false;
}

}  // namespace

std::optional<size_t> frameIndexByTime(float timer, int fcp, size_t count, std::string_view who) {
    if (!rateUsable(fcp, "fcp", who)) return std::nullopt;
    float frameLength = 1.0f / static_cast<float>(fcp);
    return wrap(timer / frameLength, count, "the elapsed time", who);
}

std::optional<size_t> frameIndexByFrames(float renderedFrames, int fp, size_t count, std::string_view who) {
    if (!rateUsable(fp, "fp", who)) return std::nullopt;
    return wrap(renderedFrames / static_cast<float>(fp), count, "the frame count", who);
}

float levelTimeFactor(int powerLevel) {
    if (powerLevel > 4) return 3.0f;
    return static_cast<float>(powerLevel) * 0.5f + 0.5f;
}

eng::SpritePtr spriteAt(const std::vector<eng::SpritePtr>& list, int index, std::string_view who) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[static_cast<size_t>(index)];
    if (list.empty())
        eng::log::once(eng::str(who, ".sprites.empty"), eng::LogLevel::Warning,
                       eng::str(who, ": the sprite list is empty; the sprite stays as it is"));
    else
        eng::log::once(eng::str(who, ".sprites.index"), eng::LogLevel::Warning,
                       eng::str(who, ": no sprite ", index, " in a list of ", list.size(), "; it stays as it is"));
    return nullptr;
}

void showSprite(eng::SpriteRenderer* renderer, eng::SpritePtr sprite, std::string_view who) {
    if (renderer) {
        renderer->sprite = std::move(sprite);
        return;
    }
    eng::log::once(eng::str(who, ".renderer"), eng::LogLevel::Warning,
                   eng::str(who, ": the object has no sprite renderer to show its sprite on"));
}

}  // namespace game

#pragma once
// What the frame animations and the random looks share: which entry of a sprite list to show,
// the lifetime factor of the power level, and a checked pick from a list.
//
// The animations compute the frame from the whole elapsed time, not by stepping, so a change of
// the frame rate acts at once on the index and the picture can jump.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

// The whole part of timer / (1 / fcp), both divisions in single precision, modulo count.
// Nothing (and one log line for `who`) for a rate of 0 or below, an empty list, a negative time
// or an index too large for an int.
std::optional<size_t> frameIndexByTime(float timer, int fcp, size_t count, std::string_view who);
// The whole part of renderedFrames / fp, modulo count; the same cases give nothing.
std::optional<size_t> frameIndexByFrames(float renderedFrames, int fp, size_t count, std::string_view who);

// The lifetime factor of the power level: level x 0.5 + 0.5 up to level 4, then 3.
float levelTimeFactor(int powerLevel);

// The sprite at index; null (and one log line for `who`) when the list is empty or the index
// lies outside it.
eng::SpritePtr spriteAt(const std::vector<eng::SpritePtr>& list, int index, std::string_view who);

// Puts sprite on renderer; a missing renderer is logged once for `who`.
void showSprite(eng::SpriteRenderer* renderer, eng::SpritePtr sprite, std::string_view who);

}  // namespace game

#pragma once
// Colour markup inside a text: "<color=#RRGGBBAA>...</color>" (or "#RRGGBB", opaque), nestable.
//
// The game builds its texts by gluing pieces together ("<color=#00FF00FF>" + count + "</color>"),
// so a half-written or damaged tag must never swallow text: anything that is not a complete,
// well-formed, matched tag is shown as it stands. In particular
// - an opening tag with a bad colour ("<color=#12>", "<color=red>") is plain text;
// - a "</color>" with nothing open is plain text;
// - an opening tag that is never closed is plain text (its content keeps the outer colour).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng::ui {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); anything else gives nothing.
std::optional<Color> parseHexColor(std::string_view s);

// Splits a marked-up text into runs of one colour each (tags removed). Adjacent runs of the same
// colour are merged; the base colour is used outside every tag. Line breaks stay in the runs.
std::vector<TextRun> parseRichText(std::string_view markup, Color base);

// The runs a text shows in a base colour: its markup parsed when it has markup on, else the whole
// text in the base colour. A run in a colour tag keeps the tag's colour, but the base colour's
// alpha still fades it, so fading a label fades all of it.
std::vector<TextRun> colouredRuns(std::string_view text, bool richText, Color base);

// The text without its (valid) tags: what the player reads.
std::string stripRichText(std::string_view markup);

}  // namespace eng::ui

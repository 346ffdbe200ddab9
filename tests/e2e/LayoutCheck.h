#pragma once
// A look at the UI as the player sees it, for any test with a running engine:
// - two buttons (or toggles) that the pointer can reach and whose rectangles on the screen
//   overlap, so that a press near the edge could go to either. A button lying wholly inside
//   another's rectangle (a close cross on a panel that takes presses, a label's button filling its
//   holder) is placed there on purpose and is not an overlap with that one, only with others. A
//   button out of use still counts: its place does not change when it wakes.
// - a text whose drawn glyphs (laid out with the measurer the UI draws with, at the pixel size
//   the renderer opens the font at) run out of its own rectangle, or out of its nearest enclosing
//   panel: the closest object above it that shows a picture or a colour.
// - a button the pointer can reach, or a text, that the screen's edge cuts (a text wholly off the
//   screen, as one sliding in, is not cut).
// - a text whose glyphs lie over another text's, or over or under a reachable button that is not
//   its own (its own: the button it lies in, or one lying in it), unless a picture drawn between
//   the two hides the lower one there (a panel's shade over the HUD).
// A button under something that takes the press (a panel's shade over the HUD) is not reachable
// and is left out; so are hidden, transparent and shrunk-away objects and parts cut off by a mask.
// Install the real font's measurer first (eng::installTextMeasurer), then check a moment with
// expectNoFindings, or look at the findings of checkLayout yourself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class FontLibrary;
}

namespace e2e {

struct LayoutFinding {
    enum class Kind { ButtonsOverlap, TextOutOfRect, TextOutOfPanel, TextOverText, TextOverButton, OffScreen };
    Kind kind = Kind::ButtonsOverlap;
    std::string path;       // the button, or the text (its path of names from the root)
    eng::Rect rect;         // its rectangle on the screen, or the text's drawn extent
    std::string otherPath;  // the other button, the text's own object, or the panel
    eng::Rect otherRect;
    std::string message;    // all of the above in one readable line
};

struct LayoutCheckOptions {
    // Screen pixels that an overlap or a spill may take before it counts (rounding, antialiasing).
    float tolerance = 1.0f;
    bool buttons = true;
    bool texts = true;
};

// The findings for the UI as it is laid out now (the layout is brought up to date first).
std::vector<LayoutFinding> checkLayout(eng::Engine& engine, const LayoutCheckOptions& options = {});

// One finding a line, for a test's failure message.
std::string describe(const std::vector<LayoutFinding>& findings);

// A test's expectation that the moment has no finding; when BRAK_LAYOUT_SHOTS names a folder, the
// moment is also drawn with `fonts` and written there as `moment`.png, to look at.
void expectNoFindings(eng::Engine& engine, const std::string& moment, const std::shared_ptr<eng::FontLibrary>& fonts);

}  // namespace e2e

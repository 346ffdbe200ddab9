#pragma once
// Easing curves: map a tween's progress t in [0, 1] to the share of the way covered.
namespace eng {

// A tween that names no ease gets OutQuad: quick off the mark, settling gently.
enum class Ease { OutQuad, InOutQuad, InOutCubic, Linear };

// Single precision, as the game computes; every curve gives 0 at 0 and 1 at 1.
float evaluateEase(Ease ease, float t);

}  // namespace eng

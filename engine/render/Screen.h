#pragma once
// The screen: its size in pixels and its sleep time-out. One per process. Headless it is a
// virtual portrait screen of 1080 x 1920; the window sets the real size when it opens or resizes.
// Screen positions are in pixels with (0, 0) at the top-left corner and y growing downwards.
//
// The screen is shown on an output: the window's drawable area, or a screenshot. The layout is
// made for the virtual screen's shape and holds from it to a taller phone's, 1 x 2; an output of
// a shape between the two is the screen itself. A wider output (a short window, a square or a
// landscape one) would spread the portrait layout past its rows, so there the screen is the
// centred part of the output with the virtual screen's aspect, at the output's full height, and
// the sides are black bars; a taller one keeps the screen at 1 x 2, at the output's full width,
// with bars above and below. The pointer is mapped from the output into the screen by whoever
// reads it (the window).
#include "engine/core/Math.h"

namespace eng {

struct Screen {
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    // The tallest shape the screen takes on an output (width to height).
    static constexpr int kTallestWidth = 1;
    static constexpr int kTallestHeight = 2;
    // Sleep time-out values: never dim the screen, or follow the system's own setting.
    // A positive value is a time-out in seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width();
    static int height();
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // The screen and the output both of this size, with no bars. Sizes below 1 pixel are logged
    // and ignored.
    static void setSize(int width, int height);
    // An output of this size, and the screen within it as the rule above gives. Sizes below 1
    // pixel are logged and ignored.
    static void setOutputSize(int width, int height);
    static Vec2 outputSize();
    // Where the screen lies in the output: pixels, top-left origin, whole numbers.
    static Rect area();
    // The part of an output of this size that the screen takes.
    static Rect areaIn(int outputWidth, int outputHeight);

    // Stored for the window backend; headless it has no effect. 0 and values below
    // kSystemSetting are logged and ignored.
    static int sleepTimeout();
    static void setSleepTimeout(int value);

    // Back to 1080 x 1920 (no bars) and the system's sleep setting (tests).
    static void reset();
};

}  // namespace eng

#pragma once
// The screen: its size in pixels and its sleep time-out. One per process. Headless it is a
// virtual portrait screen of 1080 x 1920; the window sets the real size when it opens or resizes.
// Screen positions are in pixels with (0, 0) at the top-left corner and y growing downwards.
#include "engine/core/Math.h"

namespace eng {

struct Screen {
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    // Sleep time-out values: never dim the screen, or follow the system's own setting.
    // A positive value is a time-out in seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width();
    static int height();
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Sizes below 1 pixel are logged and ignored.
    static void setSize(int width, int height);

    // Stored for the window backend; headless it has no effect. 0 and values below
    // kSystemSetting are logged and ignored.
    static int sleepTimeout();
    static void setSleepTimeout(int value);

    // Back to 1080 x 1920 and the system's sleep setting (tests).
    static void reset();
};

}  // namespace eng

/*
 * Keeps the process's one screen and output size in globals and works out where the screen lies in
 * the output. setSize() makes the two equal; setOutputSize() gets the area from areaIn() and the
 * screen's size from that area, so all of them change together. The globals have no lock, so calls
 * must not overlap between threads.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
int gOutputWidth = Screen::kDefaultWidth;
int gOutputHeight = Screen::kDefaultHeight;
Rect gArea{0.0f, 0.0f, Screen::kDefaultWidth, Screen::kDefaultHeight};
int gSleepTimeout = Screen::kSystemSetting;

bool validSize(const char* who, int width, int height) {
    if (width >= 1 && height >= 1) return true;
    log::error(str(who, ": ", width, "x", height, " is not a screen size; ignored"));
    return false;
}
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }

void Screen::setSize(int width, int height) {
    if (!validSize("Screen::setSize", width, height)) return;
    gWidth = gOutputWidth = width;
    gHeight = gOutputHeight = height;
    gArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

// The shapes are compared by cross-multiplying. For 1920 x 1080, 1920 * 1920 exceeds 1080 * 1080,
// so the width becomes 607.5 rounded to 608, with 656 pixels on each side. For 1000 x 2500 the
// height becomes 2000, with 250 above and below. An odd remainder leaves its extra pixel on the
// right or at the bottom.
Rect Screen::areaIn(int outputWidth, int outputHeight) {
    const float w = static_cast<float>(outputWidth), h = static_cast<float>(outputHeight);
    // Whole pixels, so the screen's pixels are the output's and the bars are as even as can be.
    if (w * kDefaultHeight > h * kDefaultWidth) {
        const int areaWidth = std::max(1, static_cast<int>(std::lround(h * kDefaultWidth / kDefaultHeight)));
        return {static_cast<float>((outputWidth - areaWidth) / 2), 0.0f, static_cast<float>(areaWidth), h};
    }
    if (w * kTallestHeight < h * kTallestWidth) {
        const int areaHeight = std::max(1, static_cast<int>(std::lround(w * kTallestHeight / kTallestWidth)));
        return {0.0f, static_cast<float>((outputHeight - areaHeight) / 2), w, static_cast<float>(areaHeight)};
    }
    return {0.0f, 0.0f, w, h};
}

void Screen::setOutputSize(int width, int height) {
    if (!validSize("Screen::setOutputSize", width, height)) return;
    gOutputWidth = width;
    gOutputHeight = height;
    gArea = areaIn(width, height);
    // The area is in whole pixels, so these casts lose nothing.
    gWidth = static_cast<int>(gArea.width);
    gHeight = static_cast<int>(gArea.height);
}

Vec2 Screen::outputSize() { return {static_cast<float>(gOutputWidth), static_cast<float>(gOutputHeight)}; }
Rect Screen::area() { return gArea; }

int Screen::sleepTimeout() { return gSleepTimeout; }
void Screen::setSleepTimeout(int value) {
    if (value == 0 || value < kSystemSetting) {
        log::error(str("Screen::setSleepTimeout: ", value, " is neither a time-out in seconds nor a named setting; ignored"));
        return;
    }
    gSleepTimeout = value;
}

void Screen::reset() {
    // Puts the output size and the area back as well.
    setSize(kDefaultWidth, kDefaultHeight);
    gSleepTimeout = kSystemSetting;
}

}  // namespace eng

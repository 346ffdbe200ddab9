#include "engine/render/Screen.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
int gSleepTimeout = Screen::kSystemSetting;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }

void Screen::setSize(int width, int height) {
    if (width < 1 || height < 1) {
        log::error(str("Screen::setSize: ", width, "x", height, " is not a screen size; ignored"));
        return;
    }
    gWidth = width;
    gHeight = height;
}

int Screen::sleepTimeout() { return gSleepTimeout; }
void Screen::setSleepTimeout(int value) {
    if (value == 0 || value < kSystemSetting) {
        log::error(str("Screen::setSleepTimeout: ", value, " is neither a time-out in seconds nor a named setting; ignored"));
        return;
    }
    gSleepTimeout = value;
}

void Screen::reset() {
    gWidth = kDefaultWidth;
    gHeight = kDefaultHeight;
    gSleepTimeout = kSystemSetting;
}

}  // namespace eng

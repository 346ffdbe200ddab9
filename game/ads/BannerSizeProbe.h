#pragma once
// The banner size probe: when it starts it works out a banner's height from the screen's width
// (50 pixels for every 370 of width) and copies the "showads" setting into the global state.
// A scene layout places it; nothing in the game reads what it finds.
#include "engine/core/Component.h"

namespace game {

class BannerSizeProbe : public eng::ComponentOf<BannerSizeProbe> {
public:
    void start() override;

    // What the probe found, for tests.
    float screenWidth() const { return scwidth; }
    int bannerWidth() const { return width; }
    int bannerHeight() const { return hight; }

    // Single precision, dividing first: 720 gives 97, 1080 gives 145, 1 gives 0.
    static int heightFor(float screenWidth);

private:
    float scwidth = 0.0f;
    int width = 0;
    int hight = 0;
};

}  // namespace game

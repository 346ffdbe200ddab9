// Pictures made on threads of their own while the drawing thread asks for them too: each is made
// once, and whoever asks gets the finished picture.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/render/SpriteWarmer.h"

using namespace eng;

namespace {

struct Counted {
    std::vector<SpritePtr> sprites;
    std::vector<std::unique_ptr<std::atomic<int>>> made;
};

// Sprites whose pictures take a little while and count how often they are made; the left half
// of each is clear, so the drawn picture differs from the raw one.
Counted countedSprites(int count) {
    Counted c;
    for (int i = 0; i < count; ++i) {
        c.made.push_back(std::make_unique<std::atomic<int>>(0));
        std::atomic<int>* made = c.made.back().get();
        c.sprites.push_back(std::make_shared<Sprite>("s" + std::to_string(i), 24, 24, [made, i] {
            ++*made;
            Image img(24, 24);
            for (int y = 0; y < 24; ++y)
                for (int x = 12; x < 24; ++x) img.setPixel(x, y, {uint8_t(i), 200, 100, 255});
            return img;
        }));
    }
    return c;
}

TEST(SpriteWarmer, EachPictureIsMadeOnceWhoeverAsksFirstAndComesOutAsMadeOnTheDrawingThread) {
    for (unsigned threads : {0u, 1u, 3u}) {
        Counted c = countedSprites(60);
        SpriteWarmer warmer(c.sprites, threads);
        // The drawing thread meanwhile asks for them from the far end, as a frame would.
        for (auto it = c.sprites.rbegin(); it != c.sprites.rend(); ++it) (*it)->drawnImage();
        warmer.wait();
        Counted fresh = countedSprites(60);
        for (size_t i = 0; i < c.sprites.size(); ++i) {
            EXPECT_EQ(c.made[i]->load(), 1) << "sprite " << i << ", " << threads << " threads";
            EXPECT_EQ(c.sprites[i]->drawnImage()->bytes(), bleedEdges(*fresh.sprites[i]->image()).bytes()) << i;
            EXPECT_EQ(c.sprites[i]->image()->bytes(), fresh.sprites[i]->image()->bytes()) << i;
        }
    }
}

TEST(SpriteWarmer, StoppedEarlyItLeavesTheRestToBeMadeWhenDrawn) {
    Counted c = countedSprites(200);
    {
        SpriteWarmer warmer(c.sprites, 2);
        warmer.stop();
    }
    for (size_t i = 0; i < c.sprites.size(); ++i) {
        c.sprites[i]->drawnImage();
        EXPECT_EQ(c.made[i]->load(), 1) << i;
    }
}

}  // namespace

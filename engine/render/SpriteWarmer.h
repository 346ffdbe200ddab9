#pragma once
// Makes the pictures of sprites on threads of their own, so that a window's first frames find
// them made instead of making each as it is first drawn. The sprites are taken in the order given
// (the first frame's first); the drawing thread that needs one being made waits for that one only
// (Sprite.h), and makes those not reached yet itself. Stopping (or the destructor) lets each thread
// finish the picture in hand and joins them; the rest are made when they are drawn.
#include <atomic>
#include <thread>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteWarmer {
public:
    // threads 0: none, everything is made when first drawn.
    SpriteWarmer(std::vector<SpritePtr> sprites, unsigned threads);
    SpriteWarmer(const SpriteWarmer&) = delete;
    SpriteWarmer& operator=(const SpriteWarmer&) = delete;
    ~SpriteWarmer();

    void stop();
    // Blocks until every sprite is made (or stop() was called).
    void wait();

    // A share of the machine that leaves the drawing thread a core: at most `most`.
    static unsigned threadsFor(unsigned most);

private:
    void work();

    std::vector<SpritePtr> sprites_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

}  // namespace eng

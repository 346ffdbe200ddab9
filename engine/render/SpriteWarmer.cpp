/*
 * Worker threads draw indexes from one shared counter until the list ends or stopping_ is set, so
 * no two take the same entry. The list stays unchanged while they run and needs no lock.
 */
#include "engine/render/SpriteWarmer.h"

#include <algorithm>

#include "engine/core/Thread.h"

namespace eng {

SpriteWarmer::SpriteWarmer(std::vector<SpritePtr> sprites, unsigned threads) : sprites_(std::move(sprites)) {
    threads_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) {
        // If one thread cannot start, no more are tried; those already running share the whole
        // list.
        std::thread t = threadOrNone([this] { work(); }, "making the pictures ahead");
        if (!t.joinable()) break;
        threads_.push_back(std::move(t));
    }
}

SpriteWarmer::~SpriteWarmer() { stop(); }

void SpriteWarmer::work() {
    while (!stopping_.load(std::memory_order_relaxed)) {
        const size_t at = next_.fetch_add(1, std::memory_order_relaxed);
        if (at >= sprites_.size()) return;
        if (sprites_[at]) sprites_[at]->drawnImage();
    }
}

void SpriteWarmer::wait() {
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
}

void SpriteWarmer::stop() {
    stopping_ = true;
    wait();
}

unsigned SpriteWarmer::threadsFor(unsigned most) {
    // This may be 0 when the count is unknown, which gives no threads, as one core does. With 8
    // cores and most 4 the result is 4.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::min(most, cores > 1 ? cores - 1 : 0u);
}

}  // namespace eng

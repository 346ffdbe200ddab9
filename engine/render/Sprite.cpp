/*
 * Builds a sprite from checked sizes and makes its pixels late, under a lock. image() and
 * drawnImage() both go through imageLocked(), which needs making_ to be held already, and later
 * calls share the picture made first.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {
float checkedPixelsPerUnit(const std::string& name, float ppu) {
    // NaN fails this comparison too and becomes 100.
    if (ppu > 0.0f) return ppu;
    log::error(str("sprite '", name, "': pixels per unit ", ppu, " is not positive; 100 is used"));
    return 100.0f;
}
}  // namespace

// The check reads name_, as name has been moved from by then; this relies on name_ being declared
// before pixelsPerUnit_.
Sprite::Sprite(std::string name, int width, int height, Generator generator, Vec2 pivot, float pixelsPerUnit)
    : name_(std::move(name)), width_(std::max(1, width)), height_(std::max(1, height)), pivot_(pivot),
      pixelsPerUnit_(checkedPixelsPerUnit(name_, pixelsPerUnit)), generator_(std::move(generator)) {}

Sprite::Sprite(std::string name, std::shared_ptr<const Image> image, Vec2 pivot, float pixelsPerUnit)
    : Sprite(std::move(name), image ? image->width() : 1, image ? image->height() : 1, nullptr, pivot,
             pixelsPerUnit) {
    image_ = image ? std::move(image) : std::make_shared<const Image>(width_, height_);
}

std::shared_ptr<const Image> Sprite::image() const {
    std::lock_guard lock(making_);
    return imageLocked();
}

// Takes the same lock, so it waits while a picture is being made.
bool Sprite::imageReady() const {
    std::lock_guard lock(making_);
    return image_ != nullptr;
}

std::shared_ptr<const Image> Sprite::drawnImage() const {
    std::lock_guard lock(making_);
    // Calling image() here would lock making_ a second time on the same thread, which std::mutex
    // does not allow.
    if (!drawn_) drawn_ = std::make_shared<const Image>(bleedEdges(*imageLocked()));
    return drawn_;
}

std::shared_ptr<const Image> Sprite::imageLocked() const {
    if (image_) return image_;
    Image made = generator_ ? generator_() : Image(width_, height_);
    if (made.width() != width_ || made.height() != height_)
        log::warn(str("sprite '", name_, "': generated ", made.width(), "x", made.height(), " pixels for a ", width_,
                      "x", height_, " sprite"));
    image_ = std::make_shared<const Image>(std::move(made));
    // Frees what the generator captured. If it throws, this is not reached and the next call tries
    // again.
    generator_ = nullptr;
    return image_;
}

}  // namespace eng

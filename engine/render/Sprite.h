#pragma once
// A sprite: a named picture with its size in pixels, a pivot and a pixels-per-unit scale.
// The pixels may come from a generator that runs on the first call of image(), so that headless
// runs, which never draw, never pay for them. Any thread may make them: a window has the pictures
// made on threads of their own while its first frames run (SpriteWarmer.h).
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace eng {

class Sprite {
public:
    using Generator = std::function<Image()>;

    // The pivot is the point of the picture that sits at the object's position, as a fraction of
    // its size: (0, 0) the bottom-left corner, (1, 1) the top-right, (0.5, 0.5) the centre.
    // A size below 1 pixel is raised to 1 and a pixels-per-unit of 0 or less becomes 100 (logged).
    Sprite(std::string name, int width, int height, Generator generator, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f);
    Sprite(std::string name, std::shared_ptr<const Image> image, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vec2 worldSize() const { return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_}; }

    // Runs the generator on first use; a call that finds the picture being made waits for it.
    // A generator that gives a picture of another size is logged; its picture is used as it is.
    std::shared_ptr<const Image> image() const;
    // The picture as it is drawn filtered: each clear pixel in the colour of its visible
    // neighbours (bleedEdges), made on first use as image() is.
    std::shared_ptr<const Image> drawnImage() const;
    bool imageReady() const;

private:
    std::string name_;
    int width_;
    int height_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    std::shared_ptr<const Image> imageLocked() const;

    mutable std::mutex making_;
    mutable Generator generator_;
    mutable std::shared_ptr<const Image> image_;
    mutable std::shared_ptr<const Image> drawn_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace eng

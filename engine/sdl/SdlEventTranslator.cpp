/*
 * Turns SDL events, one at a time, into entries of a Result: pointer events, wheel notches, a
 * pause notice and the quit and resize flags. translate hands each event to its handler, and
 * positions go from points or window fractions to drawable pixels and then to screen pixels.
 * mouseHeld_ and finger_ are never both set, which keeps the pointer single, and last_ remembers
 * where a forced release has to happen. Results add up in the caller's Result, which is not
 * cleared here.
 */
#include "engine/sdl/SdlEventTranslator.h"

namespace eng {

void SdlEventTranslator::setWindowSize(Vec2 points, Vec2 pixels) {
    // Sizes that are not positive are ignored, so the last good ones stay and mousePixels never
    // divides by zero.
    if (points.x > 0.0f && points.y > 0.0f) points_ = points;
    if (pixels.x > 0.0f && pixels.y > 0.0f) pixels_ = pixels;
}

void SdlEventTranslator::setScreenArea(Rect area) {
    if (area.width > 0.0f && area.height > 0.0f) area_ = area;
}

Vec2 SdlEventTranslator::toScreen(Vec2 p) const {
    if (!area_) return p;
    // With the area at x 100 and 400 wide, a drawable x of 300 becomes 200, and 90 is clamped to
    // 0.
    return {clamp(p.x - area_->x, 0.0f, area_->width), clamp(p.y - area_->y, 0.0f, area_->height)};
}

bool SdlEventTranslator::onScreen(Vec2 p) const { return !area_ || area_->contains(p); }

Vec2 SdlEventTranslator::mousePixels(int x, int y) const {
    // In a window 800 points and 1600 pixels wide, x 100 becomes 200.
    return {static_cast<float>(x) * pixels_.x / points_.x, static_cast<float>(y) * pixels_.y / points_.y};
}

// Touch positions come as fractions of the window.
Vec2 SdlEventTranslator::fingerPixels(float x, float y) const { return {x * pixels_.x, y * pixels_.y}; }

void SdlEventTranslator::translate(const SDL_Event& e, Result& out) {
    switch (e.type) {
        case SDL_QUIT: out.quit = true; break;
        case SDL_WINDOWEVENT: windowEvent(e.window, out); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: mouseButton(e.button, out); break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
            last_ = toScreen(mousePixels(e.motion.x, e.motion.y));
            out.pointer.push_back({PointerEvent::Type::Move, last_});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.scroll += Vec2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} * flip;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: finger(e.tfinger, out); break;
        default: break;
    }
}

void SdlEventTranslator::mouseButton(const SDL_MouseButtonEvent& e, Result& out) {
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT || finger_) return;
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    // After releaseHeld has sent an Up, the real button release finds mouseHeld_ already false and
    // is dropped here, so there is no second Up.
    if (down == mouseHeld_) return;
    const Vec2 at = mousePixels(e.x, e.y);
    if (down && !onScreen(at)) return;
    mouseHeld_ = down;
    last_ = toScreen(at);
    out.pointer.push_back({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, last_});
}

void SdlEventTranslator::finger(const SDL_TouchFingerEvent& e, Result& out) {
    const Vec2 at = fingerPixels(e.x, e.y);
    if (e.type == SDL_FINGERDOWN) {
        if (finger_ || mouseHeld_ || !onScreen(at)) return;
        finger_ = e.fingerId;
    } else if (!finger_ || *finger_ != e.fingerId) {
        // Moves and lifts of other fingers end here, as does the lift of a finger that releaseHeld
        // has already let go.
        return;
    }
    last_ = toScreen(at);
    PointerEvent::Type type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                              : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                       : PointerEvent::Type::Move;
    if (type == PointerEvent::Type::Up) finger_.reset();
    out.pointer.push_back({type, last_});
}

void SdlEventTranslator::windowEvent(const SDL_WindowEvent& e, Result& out) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.resized = true; break;
        case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
        default: return;
    }
    updatePause(out);
}

void SdlEventTranslator::releaseHeld(Result& out) {
    if (!mouseHeld_ && !finger_) return;
    mouseHeld_ = false;
    finger_.reset();
    out.pointer.push_back({PointerEvent::Type::Up, last_});
}

void SdlEventTranslator::updatePause(Result& out) {
    bool paused = !focused_ || minimised_ || hidden_;
    if (paused) releaseHeld(out);
    // Losing the focus and then being minimised gives one notice: the second event finds paused_
    // already true.
    if (paused == paused_) return;
    paused_ = paused;
    out.pause = paused;
}

}  // namespace eng

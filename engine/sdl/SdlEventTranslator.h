#pragma once
// SDL's events as the engine hears them: the one pointer, the application's pause notice and the
// window's close.
//
// - The pointer is the left mouse button, or the first finger on a touch screen; a second finger,
//   or the mouse while a finger is down, is ignored. The mouse events that SDL makes up from
//   touches are dropped, so a tap is one press, not two.
// - Positions become screen pixels: the window's drawable size in pixels (on a high-density
//   display larger than its size in points), less the bars of a window of another shape than the layout's: the screen's
//   area in the drawable is its origin. A press in a bar is no press (nor its release); a press
//   that began on the screen and is dragged into a bar goes on at the screen's edge.
// - Losing focus, minimising or hiding the window is the pause notice (true); getting all three
//   back is the notice to go on (false). A pointer held when the focus goes is released there, so
//   the game never sees a finger stuck down while the player is away.
// - The mouse wheel is added up in notches, +y away from the player, whichever way round the
//   system has it (a "natural" flipped wheel is turned back).
#include <optional>
#include <vector>

#include <SDL_events.h>

#include "engine/core/Math.h"
#include "engine/input/Pointer.h"

namespace eng {

class SdlEventTranslator {
public:
    struct Result {
        std::vector<PointerEvent> pointer;
        Vec2 scroll;                // wheel notches
        std::optional<bool> pause;  // the notice to give, when the state changed
        bool quit = false;
        bool resized = false;
    };

    // The window's size in points and its drawable size in pixels.
    void setWindowSize(Vec2 points, Vec2 pixels);
    // Where the screen lies in the drawable, in pixels; the whole drawable until it is set.
    void setScreenArea(Rect area);
    void translate(const SDL_Event& e, Result& out);
    bool paused() const { return paused_; }

private:
    Vec2 mousePixels(int x, int y) const;
    Vec2 fingerPixels(float x, float y) const;
    // A drawable position in the screen's pixels, and whether it lies on the screen at all.
    Vec2 toScreen(Vec2 drawable) const;
    bool onScreen(Vec2 drawable) const;
    void windowEvent(const SDL_WindowEvent& e, Result& out);
    void mouseButton(const SDL_MouseButtonEvent& e, Result& out);
    void finger(const SDL_TouchFingerEvent& e, Result& out);
    void updatePause(Result& out);
    void releaseHeld(Result& out);

    Vec2 points_{1.0f, 1.0f};
    Vec2 pixels_{1.0f, 1.0f};
    std::optional<Rect> area_;
    bool mouseHeld_ = false;
    std::optional<SDL_FingerID> finger_;
    Vec2 last_;
    bool focused_ = true;
    bool minimised_ = false;
    bool hidden_ = false;
    bool paused_ = false;
};

}  // namespace eng

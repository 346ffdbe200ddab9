#pragma once
// One frame as the renderer hands it to the backend: what to draw, in the order to draw it.
//
// The backend clears the output to black and draws the screen into its area of the output (the
// whole output unless an output of another shape leaves bars, see Screen.h): it fills the camera's
// viewport with its background colour, then draws `world` through the camera, then `ui` in
// screen pixels, then the developer labels on top. Each list is already in drawing order: later items cover earlier ones.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/Sprite.h"

namespace eng {

// A sprite (or a particle) in the world.
struct DrawItem {
    SpritePtr sprite;                // null: a filled square one world unit across, before scale
    Vec2 position;                   // world position of the sprite's pivot
    float rotation = 0.0f;           // world z angle in degrees, counter-clockwise
    Vec2 scale{1.0f, 1.0f};          // world scale
    Color color = Color::white();    // tint with alpha (normal) or fill colour (flat)
    bool flat = false;               // flat-colour shader: the sprite's shape filled with color
    bool flipX = false;
    bool flipY = false;
    int order = 0;                   // the sorting order it was sorted by

    // Size in world units and pivot (fractions, bottom-left origin) of what is drawn.
    Vec2 size() const;
    Vec2 pivot() const;
};

enum class TextAlign : unsigned char { Left, Center, Right };
// An edge drawn under a text's glyphs in another colour, so that it reads over any background:
// a shadow (one copy, offset down and to the right) or an outline (copies offset all round).
enum class TextEffect : unsigned char { None, Shadow, Outline };
enum class TextVAlign : unsigned char { Top, Middle, Bottom };

// An element of the user interface, in screen pixels. The UI module fills these.
struct UiDrawItem {
    enum class Kind : unsigned char { Image, Text };
    Kind kind = Kind::Image;
    Rect rect;                       // the element's box: screen pixels, top-left origin, y down
    float rotation = 0.0f;           // degrees counter-clockwise (as seen) about the box's centre
    Color color = Color::white();
    // Image: the sprite stretched over the box; null fills the box with color.
    SpritePtr sprite;
    // Text: UTF-8, laid out inside the box, wrapped at its width, '\n' breaks lines.
    std::string text;
    float fontSize = 24.0f;          // pixels
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    // Runs between "<color=#RRGGBBAA>" and "</color>" take that colour; the tags are not shown.
    bool richText = false;
    // Text: the edge under the glyphs, its colour (alpha included) and its offset in pixels.
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::black();
    float effectDistance = 0.0f;
    // Nothing of the item outside this box is drawn (scroll views).
    std::optional<Rect> clip;
};

struct CameraView {
    Vec2 position;
    float orthographicSize = 5.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // see Camera.h
    Color background = Color::black();
};

struct FrameDesc {
    uint64_t frame = 0;
    Vec2 screenSize;                 // pixels
    // The output the screen is shown on and where the screen lies in it (see Screen.h); the rest
    // of the output stays black. An output of size 0 is the screen itself.
    Vec2 outputSize;
    Rect screenArea;
    std::optional<CameraView> camera;  // none: the world is not drawn
    std::vector<DrawItem> world;
    std::vector<UiDrawItem> ui;
    std::vector<OverlayLabel> labels;

    // The output's size, the screen's when none is set.
    Vec2 outputPixels() const { return outputSize.x > 0.0f && outputSize.y > 0.0f ? outputSize : screenSize; }
    // Where the screen is drawn in the output.
    Rect areaInOutput() const {
        return outputSize.x > 0.0f && outputSize.y > 0.0f ? screenArea : Rect{0.0f, 0.0f, screenSize.x, screenSize.y};
    }
};

}  // namespace eng

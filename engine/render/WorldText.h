#pragma once
// A text that stands in the world, such as a caption over a pick-up, drawn with the UI's font
// (so every language's glyphs draw) over the world and under every canvas. Its size is in world
// units and follows the object's scale; it keeps its place on the screen as the camera moves.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/FrameDesc.h"

namespace eng {

class Camera;

class WorldText : public ComponentOf<WorldText, Drawable> {
public:
    std::string text;              // UTF-8
    float height = 0.4f;           // the font size, world units
    float width = 4.0f;            // the box the text is centred and wrapped in, world units
    Color color = Color::white();
    TextEffect effect = TextEffect::Outline;
    Color effectColor = Color::black();
    float effectDistance = 0.03f;  // world units

    // The UI item it draws as this frame, for a camera and a screen of this size in pixels.
    UiDrawItem itemFor(const Camera& camera, Vec2 screenSize) const;
};

}  // namespace eng

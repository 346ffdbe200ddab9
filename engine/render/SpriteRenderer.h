#pragma once
// Draws a sprite at its object's world position, rotation and scale.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public ComponentOf<SpriteRenderer, Drawable> {
public:
    SpritePtr sprite;                // null: nothing is drawn
    Color color = Color::white();    // tint, with alpha; the fill colour in flat mode
    bool flipX = false;
    bool flipY = false;
    Material material;               // this renderer's own copy

    // Looks the sprite up in the global library; an unknown name leaves a null sprite (logged once).
    void setSprite(std::string_view name);
    void setShader(std::string_view shaderName) { material.setShader(shaderName); }
    void setShader(Shader s) { material.setShader(s); }
    bool flat() const { return material.flat(); }
};

}  // namespace eng

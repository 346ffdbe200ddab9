/*
 * Points a renderer at a sprite found by name.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteLibrary.h"

namespace eng {

void SpriteRenderer::setSprite(std::string_view name) { sprite = SpriteLibrary::global().find(name); }

}  // namespace eng

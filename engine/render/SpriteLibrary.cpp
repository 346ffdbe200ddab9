/*
 * Provides the process's shared library, created on the first call of global(), and an add() that
 * builds the sprite from its parts before registering it.
 */
#include "engine/render/SpriteLibrary.h"

namespace eng {

SpriteLibrary& SpriteLibrary::global() {
    static SpriteLibrary library;
    return library;
}

SpritePtr SpriteLibrary::add(std::string name, int width, int height, Sprite::Generator generator, Vec2 pivot,
                             float pixelsPerUnit) {
    return add(std::make_shared<const Sprite>(std::move(name), width, height, std::move(generator), pivot,
                                              pixelsPerUnit));
}

}  // namespace eng

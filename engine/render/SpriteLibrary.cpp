#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"

namespace eng {

SpriteLibrary& SpriteLibrary::global() {
    static SpriteLibrary library;
    return library;
}

SpritePtr SpriteLibrary::add(SpritePtr sprite) {
    if (!sprite) {
        log::error("SpriteLibrary::add: null sprite ignored");
        return nullptr;
    }
    std::string name = sprite->name();
    return NameRegistry<Sprite>::add(std::move(name), std::move(sprite));
}

SpritePtr SpriteLibrary::add(std::string name, int width, int height, Sprite::Generator generator, Vec2 pivot,
                             float pixelsPerUnit) {
    return add(std::make_shared<const Sprite>(std::move(name), width, height, std::move(generator), pivot,
                                              pixelsPerUnit));
}

}  // namespace eng

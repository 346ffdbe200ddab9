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
    auto [it, inserted] = sprites_.try_emplace(sprite->name(), sprite);
    if (!inserted) {
        log::warn(str("sprite '", sprite->name(), "' registered again; the new one replaces it"));
        it->second = sprite;
    }
    return sprite;
}

SpritePtr SpriteLibrary::add(std::string name, int width, int height, Sprite::Generator generator, Vec2 pivot,
                             float pixelsPerUnit) {
    return add(std::make_shared<const Sprite>(std::move(name), width, height, std::move(generator), pivot,
                                              pixelsPerUnit));
}

SpritePtr SpriteLibrary::find(std::string_view name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    log::once(str("sprite:", name), LogLevel::Error, str("unknown sprite '", name, "'"));
    return nullptr;
}

bool SpriteLibrary::contains(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

std::vector<std::string> SpriteLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

void SpriteLibrary::clear() { sprites_.clear(); }

}  // namespace eng

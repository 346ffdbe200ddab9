#pragma once
// Sprites by name. Content registers its generated sprites here at start-up; components and
// templates look them up by name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteLibrary {
public:
    // The process-wide library that content fills (one set of pictures for every engine).
    static SpriteLibrary& global();

    // A second sprite under a name already taken replaces the first (logged).
    SpritePtr add(SpritePtr sprite);
    SpritePtr add(std::string name, int width, int height, Sprite::Generator generator,
                  Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    // An unknown name is logged once and gives null; a null sprite draws nothing.
    SpritePtr find(std::string_view name) const;
    bool contains(std::string_view name) const;
    std::vector<std::string> names() const;
    void clear();

private:
    std::map<std::string, SpritePtr, std::less<>> sprites_;
};

}  // namespace eng

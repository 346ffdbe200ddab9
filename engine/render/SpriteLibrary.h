#pragma once
// Sprites by name. Content registers its generated sprites here at start-up; components and
// templates look them up by name. An unknown name is logged once and gives null (a null sprite
// draws nothing); a second sprite under a name replaces the first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/NameRegistry.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteLibrary : public NameRegistry<Sprite> {
public:
    SpriteLibrary() : NameRegistry<Sprite>("sprite") {}

    // The process-wide library that content fills (one set of pictures for every engine).
    static SpriteLibrary& global();

    using NameRegistry<Sprite>::add;
    SpritePtr add(std::string name, int width, int height, Sprite::Generator generator,
                  Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    // The sprites of a list of names, in order (an unknown name gives a null entry, logged once).
    std::vector<SpritePtr> findAll(const std::vector<std::string>& names) const {
        std::vector<SpritePtr> out;
        out.reserve(names.size());
        for (const std::string& n : names) out.push_back(find(n));
        return out;
    }
};

}  // namespace eng

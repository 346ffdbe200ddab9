#pragma once
// How each group of pictures declares its sprites: a name, a size, a pivot and a drawing
// function that runs on a fresh canvas of that size the first time the pixels are needed.
#include <functional>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/art/Canvas.h"
#include "engine/render/Image.h"

namespace content::art {

struct SpriteDef {
    std::string name;
    int width = 0;
    int height = 0;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::function<void(Canvas&)> draw;
};

using SpriteDefs = std::vector<SpriteDef>;

// The colour of each tint: the bright core colour of shots and sparks of that tint.
constexpr Color tintColour(Tint t) {
    constexpr Color table[kTintCount] = {hex(0x3a8dff), hex(0x2fe6f0), hex(0x4cf06a), hex(0xffe14a), hex(0xff8f2a),
                                         hex(0xff3b3b), hex(0xff5fc8), hex(0xb266ff), hex(0xf2f6ff)};
    int i = int(t);
    return table[(i >= 0 && i < kTintCount) ? i : kTintCount - 1];
}

void addShipArt(SpriteDefs& out);
void addEnemyArt(SpriteDefs& out);
void addShotArt(SpriteDefs& out);
void addItemArt(SpriteDefs& out);
void addEffectArt(SpriteDefs& out);
void addBackdropArt(SpriteDefs& out);
void addUiArt(SpriteDefs& out);

// Every sprite of the game, built once.
const SpriteDefs& allSpriteDefs();
eng::Image drawSprite(const SpriteDef& def);

}  // namespace content::art

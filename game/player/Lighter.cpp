/*
 * Sets up the glow once from the ship id, picture first and tint second, then alternates the
 * sprite's colour between the i and e channels by elapsed time.
 */
#include "game/player/Lighter.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Characters.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {

// Ships 0..14 tint the first colour of their glow; a negative entry keeps the template's value.
constexpr float kKeep = -1.0f;
// Ship 2, for example, sets red to 0.9 and blue to 0.4 and keeps its green.
constexpr std::array<std::array<float, 3>, 15> kFirstColour = {{
    {kKeep, kKeep, 0.7f},
    {kKeep, 0.9f, 0.6f},
    {0.9f, kKeep, 0.4f},
    {0.6f, 0.9f, kKeep},
    {kKeep, 0.8f, kKeep},
    {kKeep, kKeep, 0.9f},
    {kKeep, 0.9f, 0.4f},
    {0.5f, kKeep, 0.9f},
    {kKeep, 0.9f, 0.3f},
    {0.4f, 0.8f, kKeep},
    {0.5f, 0.9f, kKeep},
    {0.5f, 0.9f, kKeep},
    {kKeep, 0.9f, 0.5f},
    {kKeep, 0.5f, 0.8f},
    {0.9f, 0.7f, kKeep},
}};

void override(float& channel, float value) {
    if (value >= 0.0f) channel = value;
}

}  // namespace

void Lighter::start() {
    indexLight = G_V_C::characterId;
    rcolor = getComponent<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* r = rcolor.get()) {
        std::string name = shipListEntry(spriteLights, indexLight, "Lighter");
        // An empty name clears the picture, so no template sprite is left showing.
        if (name.empty()) r->sprite = nullptr;
        else r->setSprite(name);
    }
    // Ships past the table keep the template's first colour, though their picture is already set.
    if (indexLight < 0 || indexLight >= static_cast<int>(kFirstColour.size())) return;
    const auto& c = kFirstColour[static_cast<size_t>(indexLight)];
    override(iR, c[0]);
    override(iG, c[1]);
    override(iB, c[2]);
}

void Lighter::update() {
    if (!donghua) return;
    timer += eng::Time::deltaTime();
    eng::SpriteRenderer* r = rcolor.get();
    if (!r) return;
    // Without a rate the glow never reaches its second colour: it stays on the first.
    long long k = 0;
    if (fcp > 0) {
        // Counts whole periods of 1/fcp s: at fcp 10, 0.25 s gives 2, which is even and shows the
        // first colour, and 0.35 s gives 3 and the second.
        k = static_cast<long long>(std::floor(timer / (1.0f / static_cast<float>(fcp))));
    } else {
        eng::log::skipOnce("Lighter", gameObject().name(),
                           eng::str("fcp is ", fcp, ", so the glow never takes its second colour"));
    }
    r->color = k % 2 != 0 ? eng::Color{eR, eG, eB, eA} : eng::Color{iR, iG, iB, iA};
}

}  // namespace game

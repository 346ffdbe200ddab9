#pragma once
// The generated pictures and sounds that the templates look up by name, registered once for the
// whole test program (the libraries are global and outlive every engine).
#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteLibrary.h"

namespace content_test {

inline void registerArtAndSoundOnce() {
    if (!eng::SpriteLibrary::global().contains(content::art::smallEnemySprite(0)))
        content::registerArt(eng::SpriteLibrary::global());
    if (!eng::AudioLibrary::global().contains(content::sound::kExplosionLarge))
        content::registerSound(eng::AudioLibrary::global());
}

}  // namespace content_test

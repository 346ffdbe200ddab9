/*
 * Turns the clip definitions into library entries that carry their length at once but their
 * samples later. Registration walks the shared list and hands over a callback, which plays the
 * definition into a fresh track and converts it to 16-bit samples.
 */
#include "content/sound/Sound.h"

#include <memory>

#include "content/sound/SoundDef.h"

namespace content {

void registerSound(eng::AudioLibrary& library) {
    for (const sound::ClipDef& def : sound::allClipDefs()) {
        const sound::ClipDef* d = &def;  // the list lives for the whole process
        // The track sizes itself with the same function, so the announced frame count matches the
        // rendered samples.
        size_t frames = sound::Track::framesFor(def.seconds);
        library.add(std::make_shared<const eng::AudioClip>(def.name, 1, sound::kSampleRate, frames,
                                                           [d] { return sound::renderClip(*d); }));
    }
}

}  // namespace content

namespace content::sound {

const ClipDefs& allClipDefs() {
    static const ClipDefs defs = [] {
        ClipDefs out;
        addEffectSounds(out);
        addMusic(out);
        return out;
    }();
    return defs;
}

std::vector<int16_t> renderClip(const ClipDef& def) {
    Track track(def.seconds, def.loop);
    // Without a play function the track stays at zero and comes out as silence of full length.
    if (def.play) def.play(track);
    return track.toPcm(def.peak);
}

const std::vector<std::string>& clipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ClipDef& d : allClipDefs()) out.push_back(d.name);
        return out;
    }();
    return names;
}

std::vector<std::string> explosionClips() {
    return {std::string(kExplosionSmallA), std::string(kExplosionSmallB), std::string(kExplosionLarge)};
}

}  // namespace content::sound

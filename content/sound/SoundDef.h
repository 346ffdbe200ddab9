#pragma once
// How the clips are declared: a name, a length, whether it loops, a loudness, and the function
// that plays its notes into a track of that length.
#include <functional>
#include <string>
#include <vector>

#include "content/sound/Synth.h"

namespace content::sound {

struct ClipDef {
    std::string name;
    double seconds = 0.0;
    bool loop = false;
    float peak = 0.7f;  // the loudest sample, 0..1
    std::function<void(Track&)> play;
};

using ClipDefs = std::vector<ClipDef>;

void addEffectSounds(ClipDefs& out);
void addMusic(ClipDefs& out);

const ClipDefs& allClipDefs();
std::vector<int16_t> renderClip(const ClipDef& def);

}  // namespace content::sound

#pragma once
// The scene's music holder: the object tagged Music with its looping source and the
// MusicController that starts bgm[0] with the scene while the sound is on. The hangar and the
// battle each build one; their options panels pause and play its source.
#include <initializer_list>
#include <string_view>

#include "engine/core/Engine.h"

namespace content {

// bgm: clip names, element 0 the scene's own music.
eng::GameObject* buildMusic(eng::Engine& e, std::initializer_list<std::string_view> bgm);

}  // namespace content

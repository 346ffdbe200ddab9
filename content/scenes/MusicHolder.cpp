/*
 * Builds one tagged object that carries a looping audio source and the controller holding the
 * scene's clips.
 */
#include "content/scenes/MusicHolder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/behaviours/MusicController.h"
#include "game/state/Tags.h"

namespace content {

eng::GameObject* buildMusic(eng::Engine& e, std::initializer_list<std::string_view> bgm) {
    eng::GameObject* music = e.createObject(game::tag::Music);
    music->setTag(game::tag::Music);
    auto* source = music->addComponent<eng::AudioSource>();
    source->loop = true;
    source->volume = 0.6f;
    auto* holder = music->addComponent<game::MusicController>();
    // One entry is added per name, in order, so a name's position is its index in bgm.
    for (std::string_view name : bgm) holder->bgm.push_back(eng::AudioLibrary::global().find(name));
    return music;
}

}  // namespace content

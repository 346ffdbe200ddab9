#include "content/Content.h"

#include "content/art/Art.h"
#include "content/scenes/Scenes.h"
#include "content/sound/Sound.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/GunTemplates.h"
#include "content/templates/ItemTemplates.h"
#include "content/templates/ShipTemplates.h"
#include "content/templates/WeaponTemplates.h"
#include "game/screens/TapToStart.h"
#include "game/state/SceneNames.h"

namespace content {

void registerAll(eng::Engine& engine) {
    // Pictures and clips first: templates look them up by name while they are built. The
    // libraries live as long as the process, so a second game in one process finds them there.
    eng::SpriteLibrary& sprites = eng::SpriteLibrary::global();
    if (!sprites.contains(art::spriteNames().front())) registerArt(sprites);
    eng::AudioLibrary& clips = eng::AudioLibrary::global();
    if (!clips.contains(sound::clipNames().front())) registerSound(clips);
    registerGunTemplates(engine);
    registerShipTemplates(engine);
    registerWeaponTemplates(engine);
    registerItemTemplates(engine);
    registerEnemyTemplates(engine);
    registerScenes(engine);
}

const char* firstScene() { return game::scene::Title; }

}  // namespace content

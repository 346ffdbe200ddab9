#include "content/Content.h"

#include "content/art/Art.h"
#include "content/scenes/Scenes.h"
#include "content/sound/Sound.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/GunTemplates.h"
#include "content/templates/ItemTemplates.h"
#include "content/templates/ShipTemplates.h"
#include "content/templates/WeaponTemplates.h"

namespace content {

void registerAll(eng::Engine& engine) {
    // Pictures and clips first: templates look them up by name while they are built.
    registerArt(eng::SpriteLibrary::global());
    registerSound(eng::AudioLibrary::global());
    registerGunTemplates(engine);
    registerShipTemplates(engine);
    registerWeaponTemplates(engine);
    registerItemTemplates(engine);
    registerEnemyTemplates(engine);
    registerScenes(engine);
}

const char* firstScene() { return "Brakmoor"; }

}  // namespace content

#include "content/scenes/BattleWaves.h"

#include "content/templates/EnemyTemplates.h"
#include "content/waves/WaveTable.h"
#include "game/waves/Shuaguai.h"

namespace content {

namespace {
// Enemies appear at the director's position, just above the top of the view; their movement
// patterns place them from there.
constexpr eng::Vec2 kSpawnPoint{0.0f, 6.0f};
}  // namespace

void buildWaveDirector(eng::Engine& engine) {
    eng::GameObject* o = engine.createObject("Shuaguai");
    o->transform().setPosition(kSpawnPoint);
    auto* director = o->addComponent<game::Shuaguai>();
    director->waveTable = waveTable();
    wireWaveDirector(*director, engine);
}

}  // namespace content

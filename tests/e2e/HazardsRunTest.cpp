// The battle's hazards in a running battle: a meteor that breaks into two shards once, and the
// floating mine that shots push back up, its light pulsing fast from the first hit on.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/behaviours/EmenyMoveDown.h"
#include "game/behaviours/ZhenDonghua.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/player/HitMoveUp.h"
#include "game/state/Tags.h"
#include "tests/e2e/StillBattle.h"

namespace {

using HazardsRun = e2e::StillBattle;

std::vector<eng::GameObject*> shards(eng::Engine& engine) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : engine.liveObjects())
        if (o->getComponent<game::EmenyMoveDown>()) out.push_back(o);
    return out;
}

TEST_F(HazardsRun, AMeteorShotApartLetsTwoShardsGoWhereItBrokeAndOnlyOnce) {
    eng::GameObject* meteor = spawn("small_10", {-2.0f, 4.0f});
    eng::ObjRef carrier = meteor->ref();
    auto* rock = meteor->getComponentInChildren<game::UnitStateProperty>();
    ASSERT_NE(rock, nullptr);
    ASSERT_NE(&rock->gameObject(), meteor);
    frames(30);
    EXPECT_TRUE(shards(engine()).empty());  // a whole meteor lets nothing go

    rock->hp = 0.0f;
    std::set<std::pair<uint32_t, uint32_t>> seen;
    for (int f = 0; f < 64 * 2; ++f) {
        engine().step();
        for (eng::GameObject* s : shards(engine())) seen.insert({s->ref().index, s->ref().gen});
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(carrier.alive());  // the carrier goes with its rock
    std::vector<eng::GameObject*> now = shards(engine());
    ASSERT_EQ(now.size(), 2u);
    // They fall from where the rock broke and drift apart, one to each side.
    float a = now[0]->transform().position().x, b = now[1]->transform().position().x;
    EXPECT_NEAR(a + b, -4.0f, 0.01f);
    EXPECT_GT(std::abs(a - b), 1.0f);
    for (eng::GameObject* s : now) EXPECT_LT(s->transform().position().y, 4.0f - 2.0f);
}

// A hit is a player shot touching the mine.
void shoot(eng::Engine& engine, eng::GameObject& at) {
    eng::GameObject* shot = engine.createObject("Shot");
    shot->setTag(game::tag::PlaneBullets);
    shot->transform().setPosition(at.transform().position());
    shot->addComponent<eng::CircleCollider>()->radius = 0.1f;
    eng::destroy(shot, 0.05f);
}

int frameChanges(eng::Engine& engine, eng::SpriteRenderer& look, int frames) {
    int changes = 0;
    const eng::Sprite* last = look.sprite.get();
    for (int f = 0; f < frames; ++f) {
        engine.step();
        if (look.sprite.get() != last) ++changes;
        last = look.sprite.get();
    }
    return changes;
}

TEST_F(HazardsRun, TheFloatingMineRisesAgainWhenShotAndItsLightPulsesFasterFromThen) {
    eng::GameObject* mine = spawn("small_13", {-2.5f, 1.0f});  // beyond 2 units of the ship
    auto* rise = mine->getComponent<game::HitMoveUp>();
    auto* pulse = mine->getComponent<game::ZhenDonghua>();
    auto* look = mine->getComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(rise && pulse && look);
    // A fresh mine drifts up slowly for its first 8 seconds, then hangs still.
    const float y0 = mine->transform().position().y;
    const int slowChanges = frameChanges(engine(), *look, 64 * 9);
    const float y1 = mine->transform().position().y;
    EXPECT_NEAR(y1 - y0, 0.2f * 8.0f, 0.05f);
    frames(64);
    EXPECT_EQ(mine->transform().position().y, y1);

    shoot(engine(), *mine);
    frames(3);
    EXPECT_EQ(pulse->fcp, game::HitMoveUp::kShotFcp);
    const int fastChanges = frameChanges(engine(), *look, 64 * 9);
    EXPECT_GT(mine->transform().position().y, y1 + 1.0f);
    EXPECT_GT(fastChanges, 5 * slowChanges);
}

}  // namespace

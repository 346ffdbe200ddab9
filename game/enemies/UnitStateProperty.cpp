#include "game/enemies/UnitStateProperty.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/GameController.h"
#include "game/state/G_V_C.h"
#include "game/state/SaturatingInt.h"
#include "game/state/Tags.h"

namespace game {

namespace {
constexpr eng::Color kDeadRed = {1.0f, 0.0f, 0.0f, 1.0f};
// The second item of a double drop lies this far above the first.
constexpr float kDoubleDropLift = 1.2f;

// A kill for the director's combo counter; without a director the combo is skipped.
void comboAdd(const eng::ObjRef& director) {
    GameController* gc = director ? director->getComponent<GameController>() : nullptr;
    if (!gc) {
        eng::log::skipOnce("UnitStateProperty", "", "the combo boost is bought but there is no battle director");
        return;
    }
    gc->ComboAdd();
}
}  // namespace

std::string_view UnitStateProperty::styleName(EnemyStyle s) {
    return s == EnemyStyle::obstacle ? "obstacle" : "normal";
}

int UnitStateProperty::killScore(int score, int scoreLv) {
    // Single precision on purpose: the factor 1.8 is 1.7999999523 in float, and a product taken
    // in double from that factor would truncate 25 x 1.8 to 44 where the game gives 45.
    float factor = 1.0f + static_cast<float>(scoreLv - 1) * 0.2f;
    float product = static_cast<float>(score) * factor;
    return truncToInt(product);
}

void UnitStateProperty::start() {
    level = G_V_C::enemyLevel;
    hp = hp + hp * static_cast<float>(level - 1) * 0.2f;
    eng::SpriteRenderer* r = getComponent<eng::SpriteRenderer>();
    if (!r) r = gameObject().getComponentInChildren<eng::SpriteRenderer>();
    spreteRenderer = r;
    material = r;
    shaderDefault = eng::Shaders::find(eng::Shaders::kNormalName);
    shaderGaoliang = eng::Shaders::find(eng::Shaders::kFlatColourName);
    rollDropG = eng::rng().range(0, 100);
    rollDropI = eng::rng().range(0, 100);
    scaleByLevel();
    gamecontroller = eng::findWithTag(tag::GameController);
}

void UnitStateProperty::scaleByLevel() {
    // The whole level, not level - 1, unlike the hit points.
    float up = dropGoldsLvUp * static_cast<float>(level);
    dropGoldsPr += up;
    dropGoldsPr5 += up * 0.5f;
    dropGoldsPr20 += up * 0.2f;
    dropItemsPr *= G_V_C::DropI;
    dropN = dropN * G_V_C::DropG;
}

void UnitStateProperty::update() {
    if (hp <= 0.0f && !isDead) die();
    // The death frame's own time counts, so the second stage falls due no later than the removal.
    if (hp <= 0.0f) timer += eng::Time::deltaTime();
    if (isDeadTwice && timer >= deathTime) secondStage();
    if (isGaoliang) flash();
}

void UnitStateProperty::die() {
    hp = 0.0f;
    isDead = true;
    if (eng::SpriteRenderer* r = spreteRenderer.get()) r->color = kDeadRed;
    eng::Vec2 at = transform().position();
    create(siwangBaozhaObj, at, "no explosion template");
    dropGems();
    dropItems();
    dropPowerOrBomb();
    G_V_C::surScore = addSaturated(G_V_C::surScore, killScore(score, G_V_C::scoreLv));
    if (isBoss) create(deadCleanObj, {}, "no boss clean-up template");
    if (G_V_C::isComboReward) comboAdd(gamecontroller);
    eng::destroy(&gameObject(), deathTime);
}

void UnitStateProperty::dropGems() {
    // A chance of 0 still drops on a roll of 0: one unit in a hundred.
    if (!(dropGoldsPr >= static_cast<float>(rollDropG))) return;
    eng::Vec2 at = transform().position();
    for (int i = 0; i < dropN; ++i) {
        int r = eng::rng().range(0, 100);
        auto fr = static_cast<float>(r);
        if (dropGoldsPr20 > fr)
            create(gas20, at, "no 20-gem template");
        else if (dropGoldsPr5 >= fr)
            create(gas5, at, "no 5-gem template");
        else
            create(gas, at, "no gem template");
    }
}

void UnitStateProperty::dropItems() {
    if (!(dropItemsPr >= static_cast<float>(rollDropI)) || dropItemsPr == 0.0f) return;
    if (dropItemsId.empty()) {
        eng::log::skipOnce("UnitStateProperty", gameObject().name(), "an item chance with no item templates");
        return;
    }
    auto count = static_cast<int>(dropItemsId.size());
    eng::Vec2 at = transform().position();
    create(dropItemsId[static_cast<size_t>(eng::rng().range(0, count))], at, "a missing item template");
    if (isItemDropDouble && G_V_C::isDoubleDrop)
        create(dropItemsId[static_cast<size_t>(eng::rng().range(0, count))], {at.x, at.y + kDoubleDropLift},
               "a missing item template");
}

void UnitStateProperty::dropPowerOrBomb() {
    if (!isPorB) return;
    // At full power with the shield a power-up would be wasted: a bomb comes instead.
    bool full = G_V_C::equiment1Lv >= 5 && G_V_C::CharacterHp >= 2.0f;
    create(full ? dropB : dropP, transform().position(), full ? "no bomb template" : "no power-up template");
}

void UnitStateProperty::secondStage() {
    eng::Vec2 at = transform().position();
    create(siwangObj, at, "no second-stage template");
    timer = 0.0f;
    isDeadTwice = false;
    if (!isCreatSuipian) return;
    for (int i = 0; i < suipianN; ++i) create(suipian, at, "no debris template");
}

void UnitStateProperty::flash() {
    eng::SpriteRenderer* r = material.get();
    if (!r) eng::log::skipOnce("UnitStateProperty", gameObject().name(), "no sprite renderer to flash");
    // Set every frame while it runs; a hit during a flash does not restart its timer.
    if (r) r->setShader(shaderGaoliang);
    gaoliangTimer += eng::Time::deltaTime();
    if (gaoliangTimer < gaoliangTime) return;
    gaoliangTimer = 0.0f;
    if (r) r->setShader(shaderDefault);
    isGaoliang = false;
}

void UnitStateProperty::create(const eng::ObjRef& tmpl, eng::Vec2 at, std::string_view what) {
    if (!tmpl) {
        eng::log::skipOnce("UnitStateProperty", gameObject().name(), what);
        return;
    }
    eng::instantiate(tmpl, at, 0.0f);
}

}  // namespace game

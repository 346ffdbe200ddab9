/*
 * Drives the ship's life from frame to frame. Contacts and outside calls only raise or clear
 * flags, apart from the item effect and the power level lost in a ram. update() then reads the
 * flags and runs death, blink and flash, each with its own timer or guard. start() must have found
 * the renderers and shaders before blink and flash can show anything.
 */
#include "game/player/CharacterStateProperty.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/ItemGet.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/player/ShipDirector.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace game {

namespace {

// A missing object and an object without a renderer both give null and a log line, so callers test
// the result before drawing.
eng::SpriteRenderer* rendererOf(const eng::Component& who, const eng::ObjRef& obj, const char* field) {
    eng::GameObject* o = obj.get();
    eng::SpriteRenderer* r = o ? o->getComponent<eng::SpriteRenderer>() : nullptr;
    if (!r)
        eng::log::skipOnce("CharacterStateProperty", who.gameObject().name(),
                           eng::str(field, " has no sprite renderer"));
    return r;
}

}  // namespace

void CharacterStateProperty::start() {
    spriteR = rendererOf(*this, hurtObj, "hurtObj");
    material = rendererOf(*this, gaoliangObj, "gaoliangObj");
    shaderDefault = eng::Shaders::find(eng::Shaders::kNormalName);
    shaderGaoliang = eng::Shaders::find(eng::Shaders::kFlatColourName);
    gamecontroller = eng::findWithTag(tag::GameController);
    bool chinese = G_V_C::languageNum == 1 || G_V_C::languageNum == 2;
    // Chosen once at start, so a later change of languageNum does not reach this ship.
    ziLostPower = chinese ? ziLostPowerCn : ziLostPowerEn;
}

void CharacterStateProperty::update() {
    // The mirror comes before the death test, so a global value of 0 kills in the same frame.
    // While isGobleHp is set, a change made to hp alone is overwritten here.
    if (isGobleHp) hp = G_V_C::CharacterHp;
    if (hp <= 0.0f && !isDead) die();
    if (!isGetHurt) blink();
    if (isGaoliang) flash();
}

void CharacterStateProperty::die() {
    hp = 0.0f;
    // Keeps update() from entering die() a second time and repeating the effects and the director
    // calls.
    isDead = true;
    eng::Vec2 at = transform().position();
    if (siwangBaozhaObj) eng::instantiate(siwangBaozhaObj, at, 0.0f);
    if (isDeadTwice && siwangObj) eng::instantiate(siwangObj, at, 0.0f);
    if (ShipDirector* d = ShipDirector::on(gamecontroller)) {
        d->EndGUIDelay();
        d->DeadPauseDelay();
    } else {
        eng::log::skipOnce("CharacterStateProperty", gameObject().name(), "no battle director to show the death panel");
    }
    eng::destroy(&gameObject());
}

void CharacterStateProperty::blink() {
    timer += eng::Time::deltaTime();
    // The alpha follows the parity of k: 0.05 s gives 0 and shows the ship, 0.15 s gives 1 and
    // hides it, 0.25 s gives 2 and shows it again.
    auto k = static_cast<long long>(std::floor(timer / kBlinkStep));
    eng::SpriteRenderer* r = spriteR.get();
    if (r) r->color = {1.0f, 1.0f, 1.0f, k % 2 != 0 ? 0.0f : 1.0f};
    // Outside the renderer test, so the ship becomes vulnerable again even when it has no sprite
    // to blink.
    if (timer >= kBlinkTime) {
        isGetHurt = true;
        timer = 0.0f;
        // Time can run out on a hidden tenth (3.15 s gives k = 31), and without this the ship
        // would stay invisible.
        if (r) r->color = eng::Color::white();
    }
}

void CharacterStateProperty::flash() {
    eng::SpriteRenderer* r = material.get();
    if (r) r->setShader(shaderGaoliang);
    // The timer returns to 0 only when the flash ends, so a hit during a flash does not lengthen
    // it.
    gaoliangTimer += eng::Time::deltaTime();
    if (gaoliangTimer >= gaoliangTime) {
        gaoliangTimer = 0.0f;
        if (r) r->setShader(shaderDefault);
        isGaoliang = false;
    }
}

void CharacterStateProperty::onTriggerEnter(eng::GameObject& other) {
    if (other.compareTag(tag::Items)) {
        if (ItemGet* item = other.getComponent<ItemGet>()) {
            item->Gongneng();
            eng::log::info("add ge items sound here");
        }
        return;
    }
    if (other.compareTag(tag::Enemys)) ram();
}

// A ram never costs hit points; it costs one power level while the ship is vulnerable, and the
// blink that follows makes a second ram free.
void CharacterStateProperty::ram() {
    isGaoliang = true;
    ShakeCamera::ShakeC(0.8f, 0.003f);
    // At level 3 a ram leaves 2 and starts the blink. At level 1 nothing is lost and no blink
    // starts, though the flash and shake above still happen.
    if (G_V_C::equiment1Lv > 1 && isGetHurt) {
        G_V_C::equiment1Lv -= 1;
        if (ziLostPower) eng::instantiate(ziLostPower, transform().position(), 0.0f);
        isGetHurt = false;
    }
}

// Starts the blink: update() calls blink() for as long as this flag is clear.
void CharacterStateProperty::Wudi() { isGetHurt = false; }

void CharacterStateProperty::IsGaoliang() { isGaoliang = true; }

void CharacterStateProperty::remapRefs(const eng::RefRemap& remap) {
    hurtObj = remap(hurtObj);
    gaoliangObj = remap(gaoliangObj);
}

}  // namespace game

#pragma once
// The state of the player's ship: hit points (mirrored from the global CharacterHp), the
// invulnerable blink after a hit, a bomb or a ram, the white hit flash, the power lost by
// ramming an enemy, the pick-ups it touches, and its death, which hands over to the director.
//
// Sits on the ship's root object, with the ship's trigger collider: enemy bullets look this
// component up on the collider they touch. Contacts reach only this object, so the magnet
// circle on a child neither collects pick-ups nor rams.
//
// Vulnerability: isGetHurt set is vulnerable; clear, the ship blinks for 3 scaled seconds and
// then sets it again. Clearing it again during the blink does not restart the 3 s.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Shader.h"
#include "game/state/Tags.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class CharacterStateProperty : public eng::ComponentOf<CharacterStateProperty> {
public:
    static constexpr float kBlinkTime = 3.0f;
    static constexpr float kBlinkStep = 0.1f;  // shown one tenth, hidden the next

    float hp = 1.0f;
    bool isGobleHp = false;  // mirror the global CharacterHp into hp
    eng::ObjRef siwangBaozhaObj;  // death explosion
    bool isDeadTwice = false;
    eng::ObjRef siwangObj;  // second death effect
    bool isGetHurt = false;  // a template that keeps false starts with a blink
    eng::ObjRef hurtObj;     // the object whose sprite blinks
    float timer = 0.0f;      // blink time
    eng::Ref<eng::SpriteRenderer> spriteR;
    bool isDead = false;
    eng::ObjRef ziLostPower;
    eng::ObjRef ziLostPowerCn;
    eng::ObjRef ziLostPowerEn;
    eng::Shader shaderDefault = eng::Shaders::normal();
    eng::Shader shaderGaoliang = eng::Shaders::flatColour();
    eng::Ref<eng::SpriteRenderer> material;  // the renderer whose material the flash switches
    bool isGaoliang = false;
    float gaoliangTimer = 0.0f;
    float gaoliangTime = 0.05f;
    eng::ObjRef gaoliangObj;  // the object that flashes
    eng::ObjRef gamecontroller;

    void Wudi();
    void IsGaoliang();

    void start() override;
    void update() override;
    void onTriggerEnter(eng::GameObject& other) override;
    eng::ContactTags contactTags() const override { return eng::ContactTags::only({tag::Items, tag::Enemys}); }
    void remapRefs(const eng::RefRemap& remap) override;

private:
    void die();
    void blink();
    void flash();
    void ram();
};

}  // namespace game

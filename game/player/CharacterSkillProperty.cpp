/*
 * Deals damage over time to whatever stays inside an area. Contact callbacks sort objects by tag
 * into an enemy list and a bullet list, and update() works through both lists each time
 * attackSpeed seconds have gathered. Enemies lose hit points on a tick, while bullets are
 * destroyed and may charge ship 21's second form. Switching the area off empties both lists.
 */
#include "game/player/CharacterSkillProperty.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace game {

using V = G_V_C;

namespace {
// Calls fn on each entry that still exists, dropping the gone ones on the way.
template <class Fn>
void forEachLive(std::vector<eng::ObjRef>& list, Fn fn) {
    // Erasing moves the next entry into slot i, so i advances only past a live entry; advancing
    // after an erase would skip one.
    for (size_t i = 0; i < list.size();) {
        eng::GameObject* o = list[i].get();
        if (!o) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        fn(*o);
    }
}
}  // namespace

// With t = 10, an obstacle loses 30 to a missile, 5 to an area hit and 10 to a normal one. A style
// name other than the two tested loses nothing.
float CharacterSkillProperty::damageTo(std::string_view enemyStyle, SkillStyle style, float t) {
    if (enemyStyle == "normal") return t;
    if (enemyStyle != "obstacle") return 0.0f;
    switch (style) {
        case SkillStyle::missile: return kMissileObstacleFactor * t;
        case SkillStyle::aoe: return kAoeObstacleFactor * t;
        case SkillStyle::normal: return t;
    }
    return 0.0f;
}

void CharacterSkillProperty::start() {
    damageZu.clear();
    damageZu1.clear();
    if (isShake) ShakeCamera::ShakeC(kShakeTime, kShakeStrength);
}

void CharacterSkillProperty::update() {
    timer += eng::Time::deltaTime();
    if (timer < attackSpeed) return;
    DamageList();
    DamageList1();
    // The overshoot is dropped, not carried over: with attackSpeed 0.5 and frames of 0.2 s, ticks
    // come every 0.6 s.
    timer = 0.0f;
}

void CharacterSkillProperty::onDisable() {
    damageZu.clear();
    damageZu1.clear();
}

bool CharacterSkillProperty::isTracked(const eng::GameObject& other) const {
    const std::string& tag = other.tag();
    return (!targetTag_One.empty() && tag == targetTag_One) || (!targetTag_Two.empty() && tag == targetTag_Two) ||
           (!targetTag_Three.empty() && tag == targetTag_Three);
}

// The tag must be one of the three targets and also an enemy or bullet tag; otherwise the result
// is null and the contact is ignored. Enter and exit both ask here, so an object is looked for in
// the list its tag put it in.
std::vector<eng::ObjRef>* CharacterSkillProperty::listFor(const eng::GameObject& other) {
    if (!isTracked(other)) return nullptr;
    if (other.compareTag(tag::Enemys)) return &damageZu;
    if (other.compareTag(tag::EnemyBullets) || other.compareTag(tag::EnemyBulletsUn)) return &damageZu1;
    return nullptr;
}

void CharacterSkillProperty::onTriggerEnter(eng::GameObject& other) {
    if (auto* list = listFor(other)) list->push_back(other.ref());
}

void CharacterSkillProperty::onTriggerExit(eng::GameObject& other) {
    auto* list = listFor(other);
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), other.ref());
    // The object may already be gone from the list, for example after onDisable() cleared it, and
    // erasing end() is undefined.
    if (it != list->end()) list->erase(it);
}

void CharacterSkillProperty::hitEffect(const eng::GameObject& at) {
    if (!isCreatBaozha || !baozha) return;
    // The effect keeps the area's x and takes the target's y: an area at (2, 0) and a target at
    // (5, 7) put it at (2, 7).
    eng::instantiate(baozha, {transform().position().x, at.transform().position().y}, 0.0f);
}

void CharacterSkillProperty::DamageList() {
    forEachLive(damageZu, [this](eng::GameObject& enemy) {
        auto* unit = enemy.getComponent<UnitStateProperty>();
        if (!unit) {
            eng::log::skipOnce("CharacterSkillProperty", gameObject().name(),
                               eng::str("enemy '", enemy.name(), "' has no UnitStateProperty"));
            // This leaves only the lambda, so the remaining enemies still take their damage.
            return;
        }
        unit->hp -= damageTo(UnitStateProperty::styleName(unit->enemyStyle), skillStyle, attack);
        unit->IsGaoliang();
        hitEffect(enemy);
        eng::log::info(eng::str("damage num:", damageZu.size()));
    });
}

// A bullet already on its way out (erased by another area this frame) is neither erased nor
// counted again.
void CharacterSkillProperty::DamageList1() {
    // Worked out once per tick; while it holds, three bullets erased in the tick add 3 to
    // nwsSkillNum.
    bool charging = V::characterId == kChargeShip && V::equiment1Lv >= kChargeLevel && V::nwsStatus == kChargeForm;
    forEachLive(damageZu1, [&](eng::GameObject& bullet) {
        if (bullet.destroyPending()) return;
        if (charging) ++V::nwsSkillNum;
        hitEffect(bullet);
        eng::destroy(&bullet);
        eng::log::info(eng::str("damage bullets num:", damageZu1.size()));
    });
}

}  // namespace game

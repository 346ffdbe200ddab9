/*
 * Records a target in the trigger callback and leaves the rest to update, which searches while
 * enemyRanList is empty and aims while the target lives. The list serves only as a has-target
 * flag: the object aimed at is otherTrans, the latest to enter the circle. Losing that target
 * clears the list, which reopens the search.
 */
#include "game/player/rangeTesting.h"

#include "engine/core/Engine.h"
#include "game/player/SearchCircle.h"

namespace game {

void rangeTesting::makeGhost() {
    // Both awake and start come here, so a living ghost is kept rather than doubled.
    if (cloneOri.alive() || !oriObj) return;
    cloneOri = eng::instantiate(oriObj, transform().position(), 0.0f);
}

void rangeTesting::awake() {
    enemyRanList.clear();
    cloneOri.reset();
    makeGhost();
}

// A finder put together by hand gets its ghost once its template is known.
void rangeTesting::start() { makeGhost(); }

void rangeTesting::setSearch(bool on) { setSearchCircle(*this, "rangeTesting", on, kSearchRadius); }

void rangeTesting::update() {
    eng::GameObject* ghost = cloneOri.get();
    // Counting 0.1, 1.1 up to 19.1, the search runs for 20 frames; only aim switches the circle
    // off again.
    if (enemyRanList.empty() && rans < kSearchFrames) search(ghost);
    eng::GameObject* target = otherTrans.get();
    if (!enemyRanList.empty() && target && ghost) aim(*ghost, *target);
    if (!enemyRanList.empty() && !target) {
        rans = kStartCount;
        enemyRanList.clear();
    }
    if (isGun) return;
    timerSet += eng::Time::deltaTime();
    if (timerSet > trackTime) eng::destroy(&gameObject());
}

void rangeTesting::search(eng::GameObject* ghost) {
    setSearch(true);
    rans += 1.0f;
    if (ghost) ghost->transform().setPosition(transform().position());
    if (eng::GameObject* turret = parentGameObj.get(); turret && isGun) turret->transform().setRotation(0.0f);
}

// A ghost right on the turret gives no direction; the turret then keeps its heading.
void rangeTesting::aim(eng::GameObject& ghost, const eng::GameObject& target) {
    rans = kStartCount;
    setSearch(false);
    // At turnSpeed 10 a 0.02 s frame covers 0.2 of the gap; from 0.1 s on the share stays 1.
    float f = eng::clamp01(turnSpeed * eng::Time::deltaTime());
    eng::Transform& g = ghost.transform();
    g.setPosition(eng::Vec2::lerp(g.position(), target.transform().position(), f));
    eng::GameObject* turret = parentGameObj.get();
    if (!turret) return;
    eng::Vec2 dir = (g.position() - turret->transform().position()).normalized();
    turret->transform().setUp(dir);
}

void rangeTesting::onDestroy() {
    if (eng::GameObject* ghost = cloneOri.get()) eng::destroy(ghost);
}

void rangeTesting::onTriggerEnter(eng::GameObject& other) {
    if (!other.compareTag(stringTag)) return;
    otherTrans = other.ref();
    enemyRanList.push_back(other.ref());
    if (eng::GameObject* ghost = cloneOri.get()) {
        eng::Vec2 me = transform().position();
        float d = eng::Vec2::distance(me, other.transform().position());
        // With the finder at (1, 2) and the enemy at (4, 6), d is 5 and the ghost starts at (1,
        // 7).
        ghost->transform().setPosition({me.x, me.y + d});
    }
}

void rangeTesting::remapRefs(const eng::RefRemap& remap) { parentGameObj = remap(parentGameObj); }

}  // namespace game

/*
 * Searches for an enemy with a growing circle trigger, then steers a projectile toward the one
 * found. While enemyRanList is empty, update widens the circle; onTriggerEnter stores the target
 * and fills the list, which makes update switch the circle off and steer. When the target is gone,
 * the list is cleared and the next update starts again from the smallest radius.
 */
#include "game/player/NewRangeTar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/player/CatapultBullet.h"
#include "game/player/SearchCircle.h"

namespace game {

void NewRangeTar::setSearch(bool on, float radius) { setSearchCircle(*this, "NewRangeTar", on, radius); }

void NewRangeTar::update() {
    // At the limit only the growth stops: the circle stays on at its last radius and can still
    // catch an enemy that comes in later.
    if (enemyRanList.empty() && rans < kRadiusLimit) {
        setSearch(true, rans);
        rans += kRadiusStep;
    }
    eng::GameObject* target = emyTran.get();
    eng::GameObject* bullet = parBultObj.get();
    if (!enemyRanList.empty() && target && bullet) {
        rans = kStartRadius;
        setSearch(false, rans);
        steer(*bullet, *target);
    }
    if (!enemyRanList.empty() && !target) {
        rans = kStartRadius;
        enemyRanList.clear();
    }
}

void NewRangeTar::steer(eng::GameObject& bullet, const eng::GameObject& target) {
    eng::Transform& t = bullet.transform();
    eng::Vec2 to = target.transform().position() - t.position();
    switch (trackType) {
        case TrackType::OneTrackNormal: {
            // theta is the clockwise angle from straight up to the target.
            float theta = std::atan2(to.x, to.y) * eng::kRad2Deg;
            // A target straight to the right gives theta 90, so with rotationAngle 15 the rotation
            // is 285.
            t.setRotation(360.0f - theta + rotationAngle);
            break;
        }
        case TrackType::OneTrackSlerp: {
            float d = to.length();
            // The share of the remaining angle turned in this call, larger when closer: with
            // trackNum 0.5 it is 0.1 at distance 5, so 90 degrees off turns by 9, and it is the
            // whole angle from 0.5 inwards.
            float f = d > 0.0f ? eng::clamp01(trackNum / d) : 1.0f;
            float from = std::atan2(t.up().y, t.up().x) * eng::kRad2Deg;
            float toward = std::atan2(to.y, to.x) * eng::kRad2Deg;
            float a = (from + eng::deltaAngle(from, toward) * f) * eng::kDeg2Rad;
            if (d > 0.0f) t.setUp({std::cos(a), std::sin(a)});
            break;
        }
        case TrackType::XTrack: {
            eng::Vec2 p = t.position();
            p.x = eng::smoothDamp(p.x, target.transform().position().x, XtrackSpeed, XtrackTime,
                                  eng::Time::deltaTime());
            t.setPosition(p);
            break;
        }
    }
}

void NewRangeTar::onTriggerEnter(eng::GameObject& other) {
    if (!other.compareTag(stringTag)) return;
    if (isCatapult) {
        eng::GameObject* bullet = parBultObj.get();
        eng::GameObject* chainObj = bullet ? bullet->transform().parentObject() : nullptr;
        auto* chain = chainObj ? chainObj->getComponent<CatapultBullet>() : nullptr;
        // A refused enemy leaves the list empty, so the search goes on. Without a chain to ask,
        // the enemy is accepted.
        if (chain && chain->alreadyHit(other)) return;
    }
    // With several enemies entering before the next update, the last one becomes the target.
    emyTran = other.ref();
    enemyRanList.push_back(other.ref());
}

void NewRangeTar::remapRefs(const eng::RefRemap& remap) { parBultObj = remap(parBultObj); }

}  // namespace game

#pragma once
// A target finder with an aim ghost. Its circle trigger (radius 20) finds an enemy; the ghost,
// a separate object, starts straight above the finder at the enemy's distance and glides onto
// the enemy, and the finder turns its turret or projectile toward the ghost, so the turn is
// smooth. A projectile finder ends after trackTime; a turret (isGun) lives as long as its object.
//
// The ghost is the finder's own: it goes whenever the finder goes, by its lifetime, with the
// projectile that carries it, or with the scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/state/Tags.h"

namespace game {

class rangeTesting : public eng::ComponentOf<rangeTesting> {
public:
    static constexpr float kSearchRadius = 20.0f;
    static constexpr float kSearchFrames = 20.0f;
    static constexpr float kStartCount = 0.1f;

    std::vector<eng::ObjRef> enemyRanList;
    float rans = kStartCount;  // search-frame counter
    eng::ObjRef oriObj;        // the ghost's template
    eng::ObjRef cloneOri;      // the ghost
    float timerSet = 0.0f;
    float trackTime = 10.0f;
    float turnSpeed = 10.0f;
    eng::ObjRef otherTrans;      // the target
    eng::ObjRef parentGameObj;   // the turret or projectile to turn
    bool isGun = false;
    std::string stringTag = tag::Enemys;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onTriggerEnter(eng::GameObject& other) override;
    eng::ContactTags contactTags() const override { return eng::ContactTags::only({stringTag}); }
    void remapRefs(const eng::RefRemap& remap) override;

private:
    void makeGhost();
    void search(eng::GameObject* ghost);
    void aim(eng::GameObject& ghost, const eng::GameObject& target);
    void setSearch(bool on);
};

}  // namespace game

#pragma once
// A homing seeker. Its own circle trigger grows by 0.5 a frame (0.1, 0.6, ... up to 19.6) until
// an enemy enters; then the circle goes off and the seeker steers its projectile toward that
// enemy each frame, in one of three ways. Losing the target starts the search again.
//
// A seeker on a chain link skips the enemies that the chain has already hit.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/state/Tags.h"

namespace game {

enum class TrackType : int { OneTrackNormal = 0, OneTrackSlerp = 1, XTrack = 2 };

class NewRangeTar : public eng::ComponentOf<NewRangeTar> {
public:
    static constexpr float kStartRadius = 0.1f;
    static constexpr float kRadiusStep = 0.5f;
    static constexpr float kRadiusLimit = 20.0f;

    TrackType trackType = TrackType::OneTrackNormal;
    std::vector<eng::ObjRef> enemyRanList;
    float rans = kStartRadius;  // current search radius
    eng::ObjRef emyTran;        // the target
    eng::ObjRef parBultObj;     // the projectile to steer
    float rotationAngle = 15.0f;
    bool isCatapult = false;
    float trackNum = 0.5f;  // turn strength of OneTrackSlerp
    float XtrackSpeed = 1.0f;
    float XtrackTime = 1.0f;
    std::string stringTag = tag::Enemys;

    void update() override;
    void onTriggerEnter(eng::GameObject& other) override;
    eng::ContactTags contactTags() const override { return eng::ContactTags::only({stringTag}); }
    void remapRefs(const eng::RefRemap& remap) override;

    // The three steering modes, applied to `bullet` toward `target`.
    void steer(eng::GameObject& bullet, const eng::GameObject& target);

private:
    void setSearch(bool on, float radius);
};

}  // namespace game

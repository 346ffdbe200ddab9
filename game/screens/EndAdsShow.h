#pragma once
// The pass-through scene between leaving a battle and the hangar: shows its layout for two scaled
// seconds, then loads "Main" asynchronously. It reads nothing and shows no ad. Whoever loads this
// scene sets the time scale to 1 first, or the wait would never end.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class EndAdsShow : public eng::ComponentOf<EndAdsShow> {
public:
    static constexpr float kWait = 2.0f;

    void start() override;
    eng::Routine Yanchi();
};

}  // namespace game

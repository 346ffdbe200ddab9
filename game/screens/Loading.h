#pragma once
// The loading scene: its start asks for the battle "Brakmoor" once, asynchronously; the scene's
// own layout shows until the battle replaces it. No progress is shown and no press is waited for.
// Outside the battle it is the only way into it.
#include "engine/core/Component.h"

namespace game {

class Loading : public eng::ComponentOf<Loading> {
public:

    void start() override;
};

}  // namespace game

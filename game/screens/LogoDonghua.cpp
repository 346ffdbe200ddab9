#include "game/screens/LogoDonghua.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void LogoDonghua::start() {
    shengyin = getComponent<eng::AudioSource>();
    startRoutine(Zairu());
}

// The wait counts from the moment the tween starts, not from its end.
eng::Routine LogoDonghua::Zairu() {
    eng::tween::scaleTo(&gameObject(), kScale, kGrowTime);
    co_await eng::Wait{kSoundAt};
    if (eng::AudioSource* s = shengyin.get()) s->play();
}

}  // namespace game

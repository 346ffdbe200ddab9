#include "game/behaviours/Penzhuang_Chaoxiangfuzhu.h"

#include "engine/core/Engine.h"

namespace game {

void Penzhuang_Chaoxiangfuzhu::start() { eng::destroy(&gameObject(), keeptime); }

// A touch late in the life cannot lengthen it: the earlier of the two ends wins.
void Penzhuang_Chaoxiangfuzhu::onTriggerEnter(eng::GameObject& other) {
    if (other.compareTag(tagString)) eng::destroy(&gameObject(), 0.5f);
}

}  // namespace game

#pragma once
// The results screen's pictures of the run: the ship that was flown and the special weapon it
// held at the end. Set once when the screen starts; nothing changes them afterwards.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class EndShowCharactor : public eng::ComponentOf<EndShowCharactor> {
public:
    eng::Ref<eng::ui::Image> showC;
    eng::Ref<eng::ui::Image> showW;
    std::vector<eng::SpritePtr> cShow;  // by ship id 0..21 (there is no ship 19)
    std::vector<eng::SpritePtr> wShow;  // by special weapon id 0..13, 0 for none

    void start() override;
};

}  // namespace game

#include "game/screens/EndShowCharactor.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {

// An id without a picture, or an image the layout left unset, is logged and leaves the image as
// the layout drew it.
void show(const EndShowCharactor& who, const eng::Ref<eng::ui::Image>& image, const std::vector<eng::SpritePtr>& pictures,
          int id, std::string_view what) {
    eng::ui::Image* img = image.get();
    if (!img) {
        eng::log::skipOnce("EndShowCharactor", who.gameObject().name(),
                           eng::str("the image of the ", what, " is not set"));
        return;
    }
    if (id < 0 || static_cast<size_t>(id) >= pictures.size() || !pictures[static_cast<size_t>(id)]) {
        eng::log::skipOnce("EndShowCharactor", who.gameObject().name(), eng::str("no picture of ", what, " ", id));
        return;
    }
    img->sprite = pictures[static_cast<size_t>(id)];
}

}  // namespace

void EndShowCharactor::start() {
    show(*this, showC, cShow, G_V_C::characterId, "ship");
    show(*this, showW, wShow, G_V_C::equiment2Lv, "special weapon");
}

}  // namespace game

#pragma once
// The options panel: a control-mode button that steps the mode around the ring 1 → 1.5 → 2 → 3 → 1
// and a sound switch. Each choice goes at once to the global state and the settings store, shows
// on its button's picture and is confirmed on the panel's one line of text.
//
// Its start (once per panel object, the first time it is shown) reads the stored options into the
// global state again and shows them; it does not touch the music, whose holder decides at its own
// start. The panel notifies nobody: the ship, the stick, the guns and the sound players read the
// global state when they need it. The battle's pause panel and the hangar each hold one.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class OptionsController : public eng::ComponentOf<OptionsController> {
public:
    eng::Ref<eng::ui::Image> caozuoImage;     // the control-mode button's picture
    eng::Ref<eng::ui::Image> shengyinImage;   // the sound switch's picture
    std::vector<eng::SpritePtr> caozuoSprite;   // by mode 1, 1.5, 2, 3
    std::vector<eng::SpritePtr> shengyinSprite; // 0 sound on, 1 sound off
    eng::Ref<eng::ui::Text> optionsText;      // the title, then the last button's message

    void start() override;
    // The control-mode button: one step along the ring; a mode off the ring is left alone.
    void buttonCaozuo();
    // The sound switch: flips the sound and pauses or plays the music.
    void buttonShengyin();

private:
    void show(const eng::Ref<eng::ui::Image>& image, const std::vector<eng::SpritePtr>& pictures, int index);
    void say(std::string_view message);
    void musicOn();

    eng::Ref<eng::AudioSource> bgmSource;  // the music holder's source, taken at start
};

}  // namespace game

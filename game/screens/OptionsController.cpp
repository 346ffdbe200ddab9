#include "game/screens/OptionsController.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/NullSafe.h"
#include "game/behaviours/MusicController.h"
#include "game/screens/OptionsTexts.h"
#include "game/screens/StoredOptions.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"
#include "game/state/Tags.h"

namespace game {

namespace {

using V = G_V_C;

constexpr int kSoundOnPicture = 0;
constexpr int kSoundOffPicture = 1;

}  // namespace

void OptionsController::start() {
    eng::GameObject* music = eng::findWithTag(tag::Music);
    bgmSource = music ? music->getComponent<eng::AudioSource>() : nullptr;
    if (!bgmSource.alive())
        eng::log::skipOnce("OptionsController", gameObject().name(),
                           "no music source for the sound switch to start or stop");
    say(options_texts::title(V::languageNum));
    // With no usable stored mode, both the global mode and the picture stay as they were. The
    // index is dereferenced unchecked because storedControlMode() returns only values that
    // controlModeIndex() finds.
    if (std::optional<float> mode = storedControlMode()) {
        V::caozuoLingmingdu = *mode;
        show(caozuoImage, caozuoSprite, *controlModeIndex(*mode));
    }
    V::isSound = storedSoundOn();
    show(shengyinImage, shengyinSprite, V::isSound ? kSoundOnPicture : kSoundOffPicture);
}

void OptionsController::buttonCaozuo() {
    std::optional<int> at = controlModeIndex(V::caozuoLingmingdu);
    if (!at) {
        eng::log::skipOnce("OptionsController", gameObject().name(),
                           eng::str("control mode ", V::caozuoLingmingdu, " is off the ring of the control button"));
        return;
    }
    // The picture and the message of a mode are by its place on the ring.
    const int next = nextControlModeIndex(*at);
    const float mode = kControlModes[static_cast<size_t>(next)];
    V::caozuoLingmingdu = mode;
    // With the stick the guns fire on their own, from the first touch on.
    V::isShoot = mode == kStickMode;
    show(caozuoImage, caozuoSprite, next);
    if (!keys::caozuolingmingdu.write(mode))
        eng::log::error(eng::str("OptionsController: control mode ", mode, " was not stored"));
    say(options_texts::pick(options_texts::kControlMode[static_cast<size_t>(next)], V::languageNum));
}

void OptionsController::buttonShengyin() {
    bool on = !V::isSound;
    V::isSound = on;
    show(shengyinImage, shengyinSprite, on ? kSoundOnPicture : kSoundOffPicture);
    // The stored value is inverted, 0 for on, so that a key never written, which storedSoundOn()
    // reads as 0, means sound on.
    if (!keys::sounds.write(on ? 0 : 1)) eng::log::error("OptionsController: the sound switch was not stored");
    say(options_texts::pick(on ? options_texts::kSoundOn : options_texts::kSoundOff, V::languageNum));
    if (!on) {
        if (eng::AudioSource* source = bgmSource.get()) source->pause();
    } else {
        musicOn();
    }
}

// A music holder that started while the sound was off put no clip on its source; it gets its
// first music (the wave music in battle), or switching the sound on would stay silent.
void OptionsController::musicOn() {
    eng::AudioSource* source = bgmSource.get();
    if (!source) return;
    // A clip already on the source is kept.
    if (!source->clip()) {
        MusicController* holder = source->getComponent<MusicController>();
        if (holder && !holder->bgm.empty()) source->setClip(holder->bgm[0]);
    }
    source->play();
}

void OptionsController::show(const eng::Ref<eng::ui::Image>& image, const std::vector<eng::SpritePtr>& pictures,
                             int index) {
    eng::ui::Image* img = image.get();
    // On a bad index the old picture stays.
    if (!img || index < 0 || static_cast<size_t>(index) >= pictures.size()) {
        eng::log::skipOnce("OptionsController", gameObject().name(), "a button picture or its image is missing");
        return;
    }
    img->sprite = pictures[static_cast<size_t>(index)];
}

void OptionsController::say(std::string_view message) {
    eng::ui::setText(optionsText, std::string(message));
}

}  // namespace game

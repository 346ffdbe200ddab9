/*
 * Puts an OptionsController on the overlay, gives it its sprites, and builds two round buttons
 * that call its methods. The controller keeps pointers to the two icons and the text line, so
 * those objects must stay alive as long as it uses them.
 */
#include "content/scenes/OptionsPanel.h"

#include "content/art/Art.h"
#include "content/scenes/UiKit.h"
#include "engine/render/SpriteLibrary.h"
#include "game/screens/StoredOptions.h"
#include "game/state/G_V_C.h"

namespace content {

namespace {

using namespace ui_kit;

// A round button whose icon the panel changes.
eng::ui::Image* switchButton(GameObject* parent, const char* name, Vec2 at, game::OptionsController& panel,
                             void (game::OptionsController::*press)()) {
    constexpr Vec2 kSize{240, 240};
    GameObject* o = node(parent, name, {kCentre, kSize, at});
    onClick(button(o, art::kButtonRound), panel, press);
    // The icon starts with no sprite, so the caller must set one; at 0.6 of the button it is 144
    // by 144.
    return picture(node(o, "Icon", {kCentre, kSize * 0.6f}), {});
}

}  // namespace

game::OptionsController* buildOptionsPanel(GameObject* overlay, eng::ui::Text* line) {
    auto* panel = overlay->addComponent<game::OptionsController>();
    eng::SpriteLibrary& sprites = eng::SpriteLibrary::global();
    // Mode i's icon goes to index i, because the first picture below is picked by mode index.
    for (int i = 0; i < art::kControlModeCount; ++i) panel->caozuoSprite.push_back(sprites.find(art::controlModeIcon(i)));
    panel->shengyinSprite = {sprites.find(art::kSoundOnIcon), sprites.find(art::kSoundOffIcon)};
    eng::ui::Image* control = switchButton(overlay, "Control mode", {-200, 160}, *panel,
                                           &game::OptionsController::buttonCaozuo);
    eng::ui::Image* sound = switchButton(overlay, "Sound switch", {200, 160}, *panel, &game::OptionsController::buttonShengyin);
    // The pictures stand for the options in force until the panel's start shows the stored ones.
    control->sprite = panel->caozuoSprite[static_cast<size_t>(
        game::controlModeIndex(game::G_V_C::caozuoLingmingdu).value_or(0))];
    // Index 0 is the sound-on icon and index 1 the sound-off icon, in the order filled above.
    sound->sprite = panel->shengyinSprite[game::G_V_C::isSound ? 0 : 1];
    panel->caozuoImage = control;
    panel->shengyinImage = sound;
    panel->optionsText =
        line ? line : label(node(overlay, "Message", {kCentre, {900, 160}, {0, -120}}), 52, TextAnchor::MiddleCenter);
    return panel;
}

}  // namespace content

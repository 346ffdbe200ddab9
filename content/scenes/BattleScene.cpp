#include "content/scenes/BattleScene.h"

#include <string>
#include <string_view>
#include <vector>

#include "content/art/Art.h"
#include "content/scenes/MusicHolder.h"
#include "content/scenes/OptionsPanel.h"
#include "content/scenes/UiKit.h"
#include "content/sound/Sound.h"
#include "content/templates/ItemTemplates.h"
#include "content/templates/ShipTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameController.h"
#include "game/behaviours/BackgroundTransform.h"
#include "game/behaviours/BgKjzTongbu.h"
#include "game/behaviours/CameraBili.h"
#include "game/behaviours/RandomBG.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/player/MainCameraBoundary.h"
#include "game/screens/XinshouZhiyin.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace content {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::TextAnchor;
using namespace ui_kit;

// ---------------------------------------------------------------- the world

constexpr float kCameraSize = 5.5f;
constexpr Vec2 kDirectorAt{0.0f, -4.0f};  // where the ship is made; it flies in from there
constexpr float kTileScale = 1.2f;         // a tile 12 units tall, so two cover the 11-unit view
constexpr float kTileLength = 12.0f;
constexpr int kBackdropOrder = -100;

GameObject* buildCamera(eng::Engine& e) {
    GameObject* cam = e.createObject("Main Camera");
    cam->setTag(game::tag::MainCamera);
    auto* camera = cam->addComponent<eng::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = Color{0.02f, 0.03f, 0.06f, 1.0f};
    cam->addComponent<game::ShakeCamera>()->cam = camera;
    // Picks the size by the screen's aspect; the scene's 5.5 stands where no band applies.
    cam->addComponent<game::CameraBili>();
    return cam;
}

std::vector<eng::SpritePtr> sprites(std::string (*name)(int), int count) {
    std::vector<eng::SpritePtr> out;
    for (int i = 0; i < count; ++i) out.push_back(eng::SpriteLibrary::global().find(name(i)));
    return out;
}

GameObject* scrollingTile(eng::Engine& e, const char* name, Vec2 at, float speed, int order) {
    GameObject* tile = e.createObject(name);
    tile->transform().setPosition(at);
    tile->transform().setLocalScale(kTileScale);
    tile->addComponent<eng::SpriteRenderer>()->sortingOrder = order;
    auto* scroll = tile->addComponent<game::BackgroundTransform>();
    scroll->bgMoveSpeed = speed;
    scroll->bgLength = kTileLength;
    return tile;
}

// Two tiles of the backdrop drawn for this battle take turns, with a decoration drifting faster
// over them.
void buildBackdrop(eng::Engine& e, GameObject* camera) {
    std::vector<eng::SpritePtr> backdrops = sprites(art::backdropSprite, art::kBackdropCount);
    scrollingTile(e, "Backdrop A", {0.0f, 0.0f}, 1.0f, kBackdropOrder)->addComponent<game::RandomBG>()->spriteBg =
        backdrops;
    scrollingTile(e, "Backdrop B", {0.0f, kTileLength}, 1.0f, kBackdropOrder)
        ->addComponent<game::BgKjzTongbu>()
        ->kjzSprite = backdrops;
    GameObject* decor = scrollingTile(e, "Backdrop decoration", {1.5f, 4.0f}, 1.6f, kBackdropOrder + 1);
    decor->transform().setLocalScale(1.0f);
    decor->getComponent<game::BackgroundTransform>()->isRandomInitP = true;
    decor->getComponent<game::BackgroundTransform>()->weith = 2.0f;
    decor->addComponent<game::BgKjzTongbu>()->kjzSprite =
        sprites(art::backdropDecorSprite, art::kBackdropCount);
    // A far, dim copy of the decoration that keeps to the camera's x: it seems to stand still
    // sideways while the field shifts under the ship.
    GameObject* far = scrollingTile(e, "Backdrop far decoration", {-1.2f, -2.0f}, 0.5f, kBackdropOrder + 1);
    far->transform().setLocalScale(0.6f);
    far->getComponent<eng::SpriteRenderer>()->color = Color{0.7f, 0.7f, 0.8f, 0.6f};
    far->addComponent<game::BgKjzTongbu>()->kjzSprite = sprites(art::backdropDecorSprite, art::kBackdropCount);
    auto* follow = far->addComponent<game::MainCameraBoundary>();
    follow->mainPlane = camera;
}

// ---------------------------------------------------------------- UI colours

constexpr Color kGemGreen{0.55f, 1.0f, 0.6f, 1.0f};
constexpr Color kMpBlue{0.55f, 0.85f, 1.0f, 1.0f};
constexpr Color kComboOrange{1.0f, 0.72f, 0.25f, 1.0f};
// Dark ink for the texts on the green buttons: white on that green reads at under 3:1.
constexpr Color kOnGreen{0.04f, 0.055f, 0.094f, 1.0f};

// The prices and the buy label on the green buttons: the director colours them by state (lime
// when buyable, grey when bought, red when the gems fall short), and each of those reads at under
// 2:1 on the green. The buttons' outline gives every one of them at least 5:1 around its glyphs.
eng::ui::Text* onGreenLabel(GameObject* o, int fontSize, TextAnchor align) {
    return onButton(label(o, fontSize, align, kOnGreen));
}

// ---------------------------------------------------------------- the battle's displays

// The HUD's texts stand on the open field, over explosions and bright clouds: a dark outline
// keeps them readable on any of it.
eng::ui::Text* hudLabel(GameObject* o, int fontSize, TextAnchor align, Color colour = kWhite) {
    eng::ui::Text* t = label(o, fontSize, align, colour);
    t->effect = eng::TextEffect::Outline;
    return t;
}

// Gems top left with the "+n" pop-up under them, the wave in the middle, the clock top right.
void buildTopBar(GameObject* hud, game::GameController& d) {
    picture(node(hud, "Gem icon", {kTopLeft, {76, 76}, {76, -76}}), art::kGemIcon);
    d.hud.textGem = hudLabel(node(hud, "Gems", {kTopLeft, {320, 90}, {128, -76}, {0.0f, 0.5f}}), 60,
                             TextAnchor::MiddleLeft, kGemGreen);
    d.hud.gemSingleText = hudLabel(node(hud, "Gem pop-up", {kTopLeft, {240, 70}, {128, -150}, {0.0f, 0.5f}}), 46,
                                   TextAnchor::MiddleLeft, Color{1.0f, 1.0f, 0.5f, 0.0f});
    d.hud.waveNumText = hudLabel(node(hud, "Wave", {kTop, {380, 90}, {0, -76}}), 50, TextAnchor::MiddleCenter);
    d.hud.timeText =
        hudLabel(node(hud, "Clock", {kTopRight, {320, 90}, {-44, -76}, {1.0f, 0.5f}}), 56, TextAnchor::MiddleRight);
}

// The special weapon's icon, then the MP bar with its glow, the MP under it as "12.5/40".
void buildMpBar(GameObject* hud, game::GameController& d) {
    GameObject* row = node(hud, "MP", {kTopLeft, {640, 130}, {40, -230}, {0.0f, 0.5f}});
    d.hud.skillImage = picture(node(row, "Weapon icon", {kLeft, {112, 112}, {0, 0}, {0.0f, 0.5f}}), {});
    for (int id = 0; id <= art::kSpecialWeaponCount; ++id)
        d.hud.skillUI.push_back(eng::SpriteLibrary::global().find(art::weaponIconSprite(id)));
    GameObject* bar = node(row, "MP bar", {kLeft, {500, 48}, {130, 14}, {0.0f, 0.5f}});
    picture(bar, art::kMpBarFrame);
    GameObject* fill = node(filling(bar, "Fill area", 6.0f), "Fill", {kLeft, {0, 0}});
    picture(fill, art::kMpBarFill);
    auto* slider = bar->addComponent<eng::ui::Slider>();
    slider->fillRect = &eng::ui::RectTransform::of(*fill);
    slider->interactable = false;  // a display: the player never drags it
    slider->disabledColor = kWhite;
    d.hud.sliderBar = slider;
    GameObject* glow = filling(bar, "Glow", -10.0f);
    picture(glow, art::kMpBarGlow);
    d.hud.skillGuangdian = glow;
    d.hud.surMp = hudLabel(node(row, "MP now", {kLeft, {170, 50}, {380, -36}, {1.0f, 0.5f}}), 38,
                           TextAnchor::MiddleRight, kMpBlue);
    d.hud.totalMp = hudLabel(node(row, "MP most", {kLeft, {170, 50}, {380, -36}, {0.0f, 0.5f}}), 38,
                             TextAnchor::MiddleLeft, kMpBlue);
}

// The bomb button low on the left, above the banner's row, with the bombs left beside it.
// Under the clock; it opens the pause panel and stops time once the panel has slid in.
void buildPauseButton(GameObject* hud, game::GameController& d) {
    eng::ui::Button* pause = iconButton(hud, "Pause button", {kTopRight, {130, 130}, {-100, -200}}, art::kPauseIcon);
    eng::Ref<game::GameController> director(&d);
    pause->onClick.add([director] {
        if (game::GameController* gc = director.get()) {
            gc->PauseGUI();
            gc->PauseDelaysoon();
        }
    });
}

void buildBombButton(GameObject* hud, game::GameController& d) {
    eng::ui::Button* bomb = iconButton(hud, "Bomb button", {kBottomLeft, {180, 180}, {140, 360}}, art::kBombIcon);
    onClick(bomb, d, &game::GameController::TakeABoom);
    d.hud.textBoom =
        hudLabel(node(hud, "Bombs", {kBottomLeft, {140, 80}, {246, 310}, {0.0f, 0.5f}}), 58, TextAnchor::MiddleLeft);
}

// The combo counters sit on the right; they slide to local x 1000, off the screen, to hide.
void buildCombo(GameObject* hud, game::GameController& d) {
    GameObject* area = node(hud, "Combo", {kRight, {460, 170}, {-260, 430}});
    d.hud.comboText = hudLabel(node(area, "Combo count", {kCentre, {460, 80}, {1000, 40}}), 60,
                               TextAnchor::MiddleRight, kComboOrange);
    d.hud.comboGemText =
        hudLabel(node(area, "Combo reward", {kCentre, {460, 64}, {1000, -40}}), 46, TextAnchor::MiddleRight, kGemGreen);
}

// The banner stands on the row at world y 0, the bottom edge of the screen: its text goes back
// to that row after each wave, folded away with the backdrop until the next one.
void buildWaveBanner(GameObject* hud, game::GameController& d) {
    GameObject* banner = node(hud, "Wave banner", {kBottom, {1080, 210}, {0, 0}, {0.5f, 0.0f}});
    d.hud.wavesImage = picture(banner, art::kWaveBanner);
    banner->transform().setLocalScale(Vec2{1.0f, 0.0f});
    d.hud.waveText = hudLabel(node(banner, "Wave banner text", {kBottom, {1000, 210}, {0, 0}, {0.5f, 0.0f}}), 100,
                              TextAnchor::MiddleCenter);
}

// The beginner's guide over the middle of the field. It takes no presses, so the ship's drag and
// the pause button work through it; it is laid out hidden and shows itself on a first battle.
void buildGuide(GameObject* hud) {
    GameObject* holder = node(hud, "Guide", {kCentre, {1080, 200}, {0, -160}});
    auto* guide = holder->addComponent<game::XinshouZhiyin>();
    GameObject* panel = node(holder, "guideGround", {kCentre, {560, 150}});
    picture(panel, art::kPanelDark);
    guide->guideGround = panel;
    guide->guideText = label(filling(panel, "guideText", 12.0f), 66, TextAnchor::MiddleCenter);
    panel->setActive(false);
}

// ---------------------------------------------------------------- the panels (shown later)

void buildPauseStore(GameObject* panel, game::GameController& d) {
    GameObject* store = node(panel, "Store", {kCentre, {980, 200}, {0, 260}});
    auto* group = store->addComponent<eng::ui::ToggleGroup>();
    d.pausePanel.itemsObj = group;
    // Magnet, fire rate, special-weapon speed, MP recovery, double drop, combo reward.
    constexpr std::string_view icons[game::GameController::kStoreBoosts] = {
        art::kMagnetRing, art::kRateUpAura, art::kEnergyField, art::kRecoveryAura, art::kGift, art::kGemIcon};
    for (int i = 0; i < game::GameController::kStoreBoosts; ++i) {
        GameObject* t = node(store, "Boost", {kLeft, {150, 150}, {90.0f + 160.0f * static_cast<float>(i), 0}});
        picture(t, art::kPanel, true);
        auto* toggle = t->addComponent<eng::ui::Toggle>();
        toggle->graphic = picture(filling(t, "Chosen", -8.0f), art::kLogoGlow);
        toggle->setGroup(group);
        toggle->setIsOnWithoutNotify(i == 0);
        eng::Ref<game::GameController> director(&d);
        toggle->onValueChanged.add([director](bool on) {
            if (game::GameController* gc = director.get()) gc->OnToggleChick(on);
        });
        d.pausePanel.toggles[static_cast<size_t>(i)] = toggle;
        d.pausePanel.itemImage[static_cast<size_t>(i)] = picture(filling(t, "Picture", 18.0f), icons[i]);
    }
    GameObject* about = node(panel, "Description", {kCentre, {980, 260}, {0, -20}});
    d.pausePanel.itemTextGround = picture(about, art::kPanel);
    d.pausePanel.ItemsText = label(filling(about, "Text", 24.0f), 40, TextAnchor::MiddleCenter);
    GameObject* buyArea = node(panel, "Buy area", {kCentre, {560, 160}, {0, -240}});
    d.pausePanel.itemBuy = button(buyArea, {});
    buyArea->getComponent<eng::ui::Image>()->color = Color::clear();
    GameObject* buy = filling(buyArea, "Buy");
    d.pausePanel.buyButton = button(buy, art::kButtonGreen);
    onClick(d.pausePanel.buyButton.get(), d, &game::GameController::ButtonItemsBuy);
    d.pausePanel.buyText = onGreenLabel(node(buy, "Label", {kCentre, {300, 70}, {-80, 0}}), 48, TextAnchor::MiddleCenter);
    picture(node(buy, "Gem", {kCentre, {56, 56}, {110, 0}}), art::kGemIcon);
    d.pausePanel.buyGemText = onGreenLabel(node(buy, "Price", {kCentre, {120, 70}, {200, 0}}), 44, TextAnchor::MiddleLeft);
    GameObject* collect = node(panel, "Collected", {kCentre, {640, 90}, {0, 480}});
    d.pausePanel.collectUIObj = collect;
    d.pausePanel.collectGemText = label(collect, 44, TextAnchor::MiddleCenter, kGemGreen);
}

// The pause panel's row of buttons, above the bomb button (whose top is 450 up from the bottom).
constexpr float kPauseRowY = 530.0f;

void buildPausePanel(GameObject* hud, game::GameController& d) {
    GameObject* panel = filling(hud, "Pause panel");
    picture(panel, {}, true)->color = kCover;
    d.pausePanel.pauseGUI = panel;
    GameObject* title = node(panel, "Title", {kTop, {820, 230}, {0, -300}});
    d.pausePanel.PAUSE_Image = picture(title, art::kPanel);
    d.pausePanel.paueseText = label(filling(title, "Text", 20.0f), 64, TextAnchor::MiddleCenter);
    buildPauseStore(panel, d);
    // The row stands above the HUD's bomb button and its count, so that neither shows through
    // between the panel's buttons nor sits under the close button.
    d.pausePanel.pauseGoon = iconButton(panel, "Continue", {kBottom, {200, 200}, {0, kPauseRowY}}, art::kPlayIcon);
    onClick(d.pausePanel.pauseGoon.get(), d, &game::GameController::PauseGoon);
    d.pausePanel.pauseHome = iconButton(panel, "Home", {kBottom, {150, 150}, {-360, kPauseRowY}}, art::kReturnIcon);
    onClick(d.pausePanel.pauseHome.get(), d, &game::GameController::ReturnMain);
    onClick(iconButton(panel, "Restart", {kBottom, {130, 130}, {-190, kPauseRowY}}, art::kRestartIcon), d,
            &game::GameController::Restart);
    // The sound button opens the options, where the sound is switched: it shows the gear, as the
    // speaker stands for the switch itself.
    d.pausePanel.pauseSound = iconButton(panel, "Sound", {kBottom, {150, 150}, {330, kPauseRowY}}, art::kOptionsIcon);
    onClick(d.pausePanel.pauseSound.get(), d, &game::GameController::ButtonOptions);
    GameObject* options = filling(panel, "Options");
    picture(options, {}, true)->color = kCover;
    d.pausePanel.meunGroundObj = options;
    // The options panel's own line already opens with its title; a second title over it would
    // show the same word twice, so the pause panel writes its title into that line.
    d.pausePanel.optionsandmenu = buildOptionsPanel(options)->optionsText;
    onClick(iconButton(options, "Back", {kBottom, {200, 200}, {0, 300}}, art::kCloseIcon), d,
            &game::GameController::ButtonBack);
    panel->setActive(false);
}

void buildDeathPanel(GameObject* hud, game::GameController& d) {
    GameObject* panel = filling(hud, "Death panel");
    picture(panel, {}, true)->color = kShade;
    d.deathPanel.endGUI = panel;
    GameObject* ground = node(panel, "Ground", {kCentre, {900, 1000}});
    picture(ground, art::kPanel);
    d.deathPanel.contiuneGround = ground;
    d.deathPanel.continueText =
        label(node(ground, "Title", {kTop, {800, 140}, {0, -110}}), 72, TextAnchor::MiddleCenter);
    GameObject* gas = node(ground, "Revive for gems", {kCentre, {520, 150}, {0, 120}});
    d.deathPanel.reviveButtomGas = button(gas, art::kButtonGreen);
    onClick(d.deathPanel.reviveButtomGas.get(), d, &game::GameController::GemRevive);
    picture(node(gas, "Gem", {kCentre, {64, 64}, {-90, 0}}), art::kGemIcon);
    d.deathPanel.reviveTextGas =
        onGreenLabel(node(gas, "Price", {kCentre, {200, 80}, {40, 0}}), 52, TextAnchor::MiddleLeft);
    d.deathPanel.reviveButtomAds = iconButton(ground, "Revive by ad", {kCentre, {150, 150}, {0, -90}}, art::kPlayIcon);
    onClick(d.deathPanel.reviveButtomAds.get(), d, &game::GameController::FuhuoButton);
    // Leaves for the results screen, the only way on once no revive is left.
    d.deathPanel.reviveButtomHome = iconButton(ground, "Home", {kCentre, {120, 120}, {0, -300}}, art::kCloseIcon);
    onClick(d.deathPanel.reviveButtomHome.get(), d, &game::GameController::EndMenu);
    d.deathPanel.reviveTextTotalGem =
        label(node(ground, "Bank", {kBottom, {800, 80}, {0, 70}}), 44, TextAnchor::MiddleCenter, kGemGreen);
    panel->setActive(false);
}

// ---------------------------------------------------------------- the director

game::GameController* buildDirector(eng::Engine& e) {
    GameObject* o = e.createObject(game::tag::GameController);
    o->setTag(game::tag::GameController);
    o->transform().setPosition(kDirectorAt);
    auto* d = o->addComponent<game::GameController>();
    d->character = e.getTemplate(shipTemplateName(game::G_V_C::characterId));
    d->soundWave = eng::AudioLibrary::global().find(sound::kWaveBanner);
    d->ComboGemObj = e.getTemplate(itemTemplateName(game::ItemStyle::gasAdd));
    d->soundButton = eng::AudioLibrary::global().find(sound::kClick);
    d->soundNoBoom = eng::AudioLibrary::global().find(sound::kNoBomb);
    d->reviveAddBomb = e.getTemplate(shipBombTemplateName(0));
    return d;
}

void buildHud(eng::Engine& e, game::GameController& d) {
    GameObject* hud = buildCanvas(e, "HUD", 0);
    buildWaveBanner(hud, d);
    buildTopBar(hud, d);
    buildMpBar(hud, d);
    buildCombo(hud, d);
    buildBombButton(hud, d);
    buildPauseButton(hud, d);
    buildGuide(hud);
    GameObject* panels = buildCanvas(e, "Panels", 10);
    buildPausePanel(panels, d);
    buildDeathPanel(panels, d);
}

}  // namespace

void buildBattleScene(eng::Engine& e) {
    GameObject* camera = buildCamera(e);
    buildMusic(e, {sound::kWaveMusic, sound::kBossMusic});  // the wave director switches to [1] for bosses
    buildBackdrop(e, camera);
    e.createObject("GlobalState")->addComponent<game::G_V_C>();
    game::GameController* director = buildDirector(e);
    buildHud(e, *director);
    buildJoyStick(e);
}

}  // namespace content

#include "content/scenes/EndScene.h"

#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/scenes/UiKit.h"
#include "content/sound/Sound.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteLibrary.h"
#include "game/screens/EndController.h"
#include "game/screens/EndShowCharactor.h"
#include "game/state/SceneNames.h"

namespace content {

namespace {

using namespace ui_kit;

constexpr Color kGemGreen{0.55f, 1.0f, 0.6f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.35f, 1.0f};
constexpr Color kTipInk{0.85f, 0.9f, 1.0f, 1.0f};
// Over the backdrop, so that the texts read on any of them; the gift takes the backdrop away.
constexpr Color kBackdropShade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr int kBackdrops = 3;

eng::SpritePtr spriteOf(std::string_view name) { return eng::SpriteLibrary::global().find(name); }

// Three of the battle's backdrops, all hidden: the controller shows one of them.
void buildBackdrops(GameObject* canvas, game::EndController& c) {
    picture(filling(canvas, "Base"), art::kPanelDark);
    GameObject* all = filling(canvas, "groundUI");
    for (int i = 0; i < kBackdrops; ++i) {
        GameObject* o = filling(all, std::to_string(i).c_str());
        picture(o, art::backdropSprite(i));
        o->setActive(false);
        c.groundUI.emplace_back(o);
    }
    picture(filling(canvas, "Shade"), {})->color = kBackdropShade;
}

// The heading with the difficulty beside it.
void buildHeading(GameObject* canvas, game::EndController& c) {
    c.scoreText = label(node(canvas, "scoreText", {kTop, {700, 150}, {0, -150}}), 110, TextAnchor::MiddleCenter, kGold);
    c.nanDu = picture(node(canvas, "nanDu", {kTop, {300, 100}, {0, -290}}), {});
    for (int level = 0; level < art::kDifficultyCount; ++level)
        c.nanDuImage.push_back(spriteOf(art::difficultySprite(level)));
}

// The ship with its special weapon on the left, the medal on the right, the run's gems and wave
// under them.
void buildRunCard(GameObject* canvas, game::EndController& c) {
    GameObject* card = node(canvas, "Run", {kCentre, {960, 640}, {0, 290}});
    picture(card, art::kPanel);
    auto* show = card->addComponent<game::EndShowCharactor>();
    // Until the start shows the run's, the first ship and no weapon, as for an id without a picture.
    show->showC = picture(node(card, "showC", {kTop, {340, 340}, {-250, -200}}), art::shipSprite(0));
    show->showW = picture(node(card, "showW", {kTop, {130, 130}, {0, -300}}), art::weaponIconSprite(0));
    for (int id = 0; id < art::kShipIdCount; ++id)
        show->cShow.push_back(art::shipExists(id) ? spriteOf(art::shipSprite(id)) : nullptr);
    for (int id = 0; id <= art::kSpecialWeaponCount; ++id) show->wShow.push_back(spriteOf(art::weaponIconSprite(id)));
    c.jiangpai = picture(node(card, "jiangpai", {kTop, {300, 300}, {250, -190}}), art::kMedalNone);
    c.putong = spriteOf(art::kMedalNone);
    c.jinpai = spriteOf(art::kMedalGold);
    c.yinpai = spriteOf(art::kMedalSilver);
    c.tongpai = spriteOf(art::kMedalBronze);
    picture(node(card, "Gem icon", {kBottom, {90, 90}, {-300, 175}}), art::kGemIcon);
    c.gemText = label(node(card, "gemText", {kBottom, {560, 110}, {-230, 175}, {0.0f, 0.5f}}), 84,
                      TextAnchor::MiddleLeft, kGemGreen);
    c.waveText = label(node(card, "waveText", {kBottom, {860, 100}, {0, 70}}), 72, TextAnchor::MiddleCenter);
}

// The badges of the bonus ships' uses: a lock until a use is earned, then the ship.
void buildBadges(GameObject* canvas, game::EndController& c) {
    GameObject* row = node(canvas, "Badges", {kCentre, {700, 190}, {0, -130}});
    const char* names[] = {"fenghuangAdd", "zhanfuAdd", "feicuiAdd"};
    const char* kSlotNames[] = {"Ship 15 slot", "Ship 16 slot", "Ship 17 slot"};
    eng::Ref<eng::ui::Image>* badges[] = {&c.fenghuangAdd, &c.zhanfuAdd, &c.feicuiAdd};
    eng::SpritePtr* pictures[] = {&c.fenghuang, &c.zhanfu, &c.feicui};
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = node(row, kSlotNames[i], {kCentre, {180, 180}, {-230.0f + 230.0f * static_cast<float>(i), 0}});
        picture(slot, art::kPanelDark);
        *badges[i] = picture(node(slot, names[i], {kCentre, {140, 140}}), art::kLockIcon);
        *pictures[i] = spriteOf(art::shipSprite(15 + i));
    }
}

void buildBankAndTip(GameObject* canvas, game::EndController& c) {
    c.totalGemText = label(node(canvas, "totalGemText", {kCentre, {860, 100}, {0, -300}}), 64,
                           TextAnchor::MiddleCenter, kGemGreen);
    // A press on the tip only clicks.
    GameObject* tip = node(canvas, "ButtonBack", {kCentre, {980, 250}, {0, -500}});
    onClick(button(tip, art::kPanel), c, &game::EndController::ButtonBack);
    c.helpText = label(filling(tip, "helpText", 30.0f), 44, TextAnchor::MiddleCenter, kTipInk);
}

void buildButtons(GameObject* canvas, game::EndController& c) {
    onClick(iconButton(canvas, "ReturnMain", {kBottom, {190, 190}, {-350, 190}}, art::kReturnIcon), c,
            &game::EndController::ReturnMain);
    GameObject* ads = node(canvas, "buttonAds", {kBottom, {440, 200}, {0, 190}});
    c.buttonAds = button(ads, art::kButtonGreen);
    onClick(c.buttonAds.get(), c, &game::EndController::GemAddAdButton);
    picture(node(ads, "Gem icon", {kLeft, {70, 70}, {60, 0}}), art::kGemIcon);
    c.watchAdsText =
        onButton(label(node(ads, "watchAdsText", {kCentre, {330, 180}, {40, 0}}), 50, TextAnchor::MiddleCenter));
    eng::ui::Button* again = iconButton(canvas, "againButton", {kBottom, {190, 190}, {350, 190}}, art::kRestartIcon);
    onClick(again, c, &game::EndController::Restart);
    c.againButton = &again->gameObject();
}

// The gift panel shows over everything, on a shade that dims the rest of the screen, and takes
// no presses, so the exits work while it shows.
void buildGiftPanel(GameObject* canvas, game::EndController& c) {
    GameObject* area = filling(canvas, "giftEare");
    const GiftPanel gift = giftPanel(area, {0, 300});
    c.giftImage = gift.image;
    c.giftAddText = gift.amount;
    c.giftEare = area;
}

void buildEndScene(eng::Engine& e) {
    buildScreenBase(e);
    auto* c = e.createObject("EndController")->addComponent<game::EndController>();
    eng::AudioLibrary& clips = eng::AudioLibrary::global();
    c->soundButton = clips.find(sound::kClick);
    c->soundjiesuo = clips.find(sound::kUnlock);
    c->soundjinpai = clips.find(sound::kReward);
    GameObject* canvas = buildCanvas(e, "Results", 0);
    buildBackdrops(canvas, *c);
    buildHeading(canvas, *c);
    buildRunCard(canvas, *c);
    buildBadges(canvas, *c);
    buildBankAndTip(canvas, *c);
    buildButtons(canvas, *c);
    buildGiftPanel(canvas, *c);
}

}  // namespace

void registerEndScene(eng::Engine& engine) { engine.registerScene(game::scene::End, buildEndScene); }

}  // namespace content

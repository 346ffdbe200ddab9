// The hangar's gem gifts, its small panels and buttons, and the difficulty button.
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NullSafe.h"
#include "game/ads/RewardedAdBridge.h"
#include "game/screens/GiftPayout.h"
#include "game/screens/HangarGift.h"
#include "game/screens/HangarMenuTexts.h"
#include "game/screens/MenuController.h"
#include "game/screens/StoreAddresses.h"
#include "game/screens/StoryTextDaying.h"
#include "game/state/G_V_C.h"
#include "game/state/SceneNames.h"
#include "game/state/SettingsKeys.h"

namespace game {

namespace {

using V = G_V_C;
using eng::ui::setActive;
using eng::ui::setText;

constexpr int32_t kFollowReward = 100000;

// The difficulty button's ring 0 → 1 → 2 → 3 → 0, with the picture of the difficulty it leads to.
struct LevelStep {
    int32_t next;
    eng::SpritePtr MenuController::TopBars::*picture;
};
constexpr LevelStep kLevelRing[] = {
    {.next = 1, .picture = &MenuController::TopBars::spriteHard},
    {.next = 2, .picture = &MenuController::TopBars::spriteJinan},
    {.next = 3, .picture = &MenuController::TopBars::spriteEmeng},
    {.next = 0, .picture = &MenuController::TopBars::spriteNormal},
};

void commit(eng::Prefs::Batch& batch, std::string_view what) {
    if (!batch.commit()) eng::log::error(eng::str("MenuController: ", what, " was not stored"));
}

}  // namespace

// ---------------------------------------------------------------- the timed ad gift

void MenuController::giftRefreshStep() {
    if (hangar_gift::stepRefreshTimer(timergiftUn, rte, eng::Time::deltaTime())) ShuaxinGuanggao();
}

void MenuController::ShuaxinGuanggao() {
    V::timeGift = keys::giftTime.read();
    hangar_gift::GiftWait wait = hangar_gift::giftWait(V::timeGift, eng::platform().now(), timeJg);
    if (wait.ready) {
        setActive(gift.giftButton, true);
        setActive(gift.giftButtonUn, false);
        return;
    }
    setActive(gift.giftButton, false);
    showWait(wait.minutesLeft);
}

void MenuController::showWait(int32_t minutes) {
    setActive(gift.giftButtonUn, true);
    setText(gift.giftUnText, hangar_gift::waitText(minutes));
}

void MenuController::UserOptToWatchAd() {
    if (RewardedAdBridge* bridge = gameObject().getComponent<RewardedAdBridge>()) bridge->ShowtRewardedAd();
}

void MenuController::GiftAddGem() {
    // The gems and the new wait go into the store together, so a crash between them can never
    // leave a paid gift ready to pay again.
    eng::Prefs::Batch batch;
    // A reward that arrives after the hangar was left pays nothing; the wait restarts anyway.
    if (eng::Engine::current().activeScene() == scene::Main) {
        int32_t gems = hangar_gift::adGiftAmount(keys::data_singlegem.read(0));
        eng::log::info(eng::str("MenuController: the ad reward of ", gems, " gems was paid"));
        payout(gems, [this] { setActive(gift.giftButton, false); });
    }
    std::string written = hangar_gift::giftTimeText(eng::platform().now());
    keys::giftTime.write(written);
    showWait(timeJg);
    commit(batch, "the ad gift");
    eng::log::info(eng::str("MenuController: giftTime written ", written, ", read back ", keys::giftTime.read()));
}

// ---------------------------------------------------------------- payouts and the gift panel

gift_payout::Panel MenuController::giftPanel() const {
    return {.owner = *this,
            .who = "MenuController",
            .giftEare = gift.giftEare,
            .giftImage = gift.giftImage,
            .giftAddText = gift.giftAddText};
}

// The display keeps the old bank until the panel closes; the store has the new one at once.
void MenuController::payout(int32_t gems, const std::function<void()>& ownStep) {
    gift_payout::pay(giftPanel(), giftImageTween, gems);
    ownStep();
    if (V::isSound) eng::Audio::playClipAtPoint(soundjinpai, transform().position());
    startRoutine(CloseGiftAdd());
}

eng::Routine MenuController::CloseGiftAdd() {
    co_await eng::Wait{gift_payout::kGiftShown};
    gift_payout::close(giftPanel());
    setText(topBars.gasText, std::to_string(V::gasV));
}

// Nothing reads an envelope's key back: the layout alone decides whether an envelope shows.
void MenuController::takeEnvelope(int32_t addGem, const IntKey& key, const eng::ObjRef& envelope) {
    key.write(1);
    eng::log::info(eng::str("MenuController: the red envelope ", key.name, " of ", addGem, " gems was taken"));
    payout(addGem, [&envelope] { setActive(envelope, false); });
}

void MenuController::HongBao1(int32_t addGem) { takeEnvelope(addGem, keys::hongbao20201, gift.hongbaoObj1); }
void MenuController::HongBao2(int32_t addGem) { takeEnvelope(addGem, keys::hongbao20202, gift.hongbaoObj2); }
void MenuController::HongBao3(int32_t addGem) { takeEnvelope(addGem, keys::hongbao20203, gift.hongbaoObj3); }

void MenuController::GZ10W(int32_t addGem) {
    eng::Prefs::Batch batch;
    eng::log::info(eng::str("MenuController: the follow reward of ", addGem, " gems was paid"));
    payout(addGem, [] { keys::guanzhu10W.write(1); });
    commit(batch, "the follow reward");
}

void MenuController::EnterURLButton() {
    // The reward comes with the first press, whether or not the page opens.
    if (keys::guanzhu10W.read(0) == 0) GZ10W(kFollowReward);
    std::optional<std::string> address =
        store_addresses::followAddress(V::pingTai, V::languageNum, followPanel.tiaozhuanUrl);
    if (!address) {
        eng::log::info(eng::str("MenuController: no store page for platform ", V::pingTai));
        return;
    }
    eng::platform().openUrl(*address);
}

// ---------------------------------------------------------------- the menu overlay and panels

void MenuController::SoundButton() {
    if (V::isSound) eng::Audio::playClipAtPoint(soundButton, transform().position());
}

void MenuController::ButtonMeun() { openMenuPage(hangar_menu_texts::kDataTitle, menuOverlay.leftObj, true); }

void MenuController::ButtonOptions() { openMenuPage(hangar_menu_texts::kOptionsTitle, menuOverlay.rightObj, false); }

void MenuController::openMenuPage(const language::Texts5& title, const eng::ObjRef& side, bool statistics) {
    // The options page writes its own title into this line when it first starts; the page is shown
    // and started first, so the title of this press is the one that stays.
    setActive(menuOverlay.meunGroundObj, true);
    setActive(side, true);
    if (eng::GameObject* page = side.get()) eng::Engine::current().startNow(*page);
    setText(menuOverlay.optionsandmeunText, std::string(hangar_menu_texts::pick(title, V::languageNum)));
    SoundButton();
    setActive(statisticsPage.dataEare, statistics);
}

void MenuController::ButtonBack() {
    SoundButton();
    setActive(menuOverlay.leftObj, false);
    setActive(menuOverlay.rightObj, false);
    setActive(menuOverlay.meunGroundObj, false);
}

void MenuController::OpenNewsButton() {
    setActive(followPanel.eare10, true);
    SoundButton();
}

void MenuController::Close10WButten() {
    setActive(followPanel.eare10, false);
    SoundButton();
}

// The hangar comes back from the story on the ship it showed when the player left.
void MenuController::ButtonStory() {
    SoundButton();
    storeCarouselPosition();
    eng::Engine::current().loadScene(scene::Story);
}

void MenuController::GameQuit() {
    eng::log::info("MenuController: the game quits");
    eng::platform().quit();
}

// ---------------------------------------------------------------- difficulty

void MenuController::ButtonLevel() {
    SoundButton();
    if (V::Level >= 0 && V::Level < static_cast<int32_t>(std::size(kLevelRing))) {
        const LevelStep& step = kLevelRing[V::Level];
        V::Level = step.next;
        if (eng::ui::Image* image = topBars.nanDuImage.get()) image->sprite = topBars.*step.picture;
        if (!keys::nandu.write(V::Level)) eng::log::error(eng::str("MenuController: difficulty ", V::Level, " was not stored"));
    }
    eng::log::info(eng::str("MenuController: difficulty ", V::Level));
}

}  // namespace game

// The results screen's medal and bonus uses, its ad gift and its two exits.
#include <array>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/settings/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NullSafe.h"
#include "game/battle/NewRun.h"
#include "game/screens/EndController.h"
#include "game/screens/EndParts.h"
#include "game/screens/EndTexts.h"
#include "game/screens/GiftPayout.h"
#include "game/state/G_V_C.h"
#include "game/state/SceneNames.h"
#include "game/state/SettingsKeys.h"

namespace game {

namespace {

using V = G_V_C;
using end_parts::need;

constexpr float kMedalWait = 0.2f;
constexpr float kPopIn = 0.2f;       // a medal or badge shrinks from 3 times its size
constexpr float kPopInScale = 3.0f;

// A use of a bonus ship for a big haul, each ship one step further on than the one before.
struct BonusUse {
    int32_t minGems;
    float wait;  // after the step before it
    eng::Ref<eng::ui::Image> EndController::*badge;
    eng::SpritePtr EndController::*picture;
    int32_t* uses;
    IntKey key;
};

constexpr std::array<BonusUse, 3> kBonusUses = {{
    {.minGems = 2000,
     .wait = 0.3f,
     .badge = &EndController::fenghuangAdd,
     .picture = &EndController::fenghuang,
     .uses = &V::numFh,
     .key = keys::numfh},
    {.minGems = 4000,
     .wait = 0.4f,
     .badge = &EndController::zhanfuAdd,
     .picture = &EndController::zhanfu,
     .uses = &V::numZf,
     .key = keys::numzf},
    {.minGems = 5000,
     .wait = 0.5f,
     .badge = &EndController::feicuiAdd,
     .picture = &EndController::feicui,
     .uses = &V::numFc,
     .key = keys::numfc},
}};

}  // namespace

EndController::Medal EndController::medalFor(int32_t g, int32_t b) {
    const float gems = static_cast<float>(g);
    const float best = static_cast<float>(b);
    if (g >= b && g >= 500) return Medal::gold;
    if (best * 0.8f <= gems && g >= 300) return Medal::silver;
    if (best * 0.5f <= gems && g >= 100) return Medal::bronze;
    return Medal::none;
}

void EndController::popIn(eng::Component* graphic) {
    eng::tween::scaleTo(&graphic->gameObject(), 1.0f, kPopIn).from(kPopInScale);
}

// The uses are counted and stored before the first wait: a player who leaves at once keeps
// them. Only their badges take their turns.
eng::Routine EndController::Jiangpai() {
    grantBonusUses();
    co_await eng::Wait{kMedalWait};
    showMedal();
    for (const BonusUse& use : kBonusUses) {
        if (V::gemOneceV < use.minGems) co_return;
        co_await eng::Wait{use.wait};
        if (eng::ui::Image* badge = need(*this, this->*use.badge, "a bonus-use badge")) {
            badge->sprite = this->*use.picture;
            popIn(badge);
        }
        // The reward sounds even with the sound switched off, as the medal does.
        play(soundjinpai);
    }
}

void EndController::grantBonusUses() {
    eng::Prefs::Batch batch;
    for (const BonusUse& use : kBonusUses) {
        if (V::gemOneceV < use.minGems) break;
        *use.uses = end_parts::addSaturated(*use.uses, 1);
        use.key.write(*use.uses);
    }
    if (!batch.commit()) eng::log::error("EndController: the bonus-ship uses were not stored");
}

void EndController::showMedal() {
    const Medal medal = medalFor(V::gemOneceV, V::data_singlegem);
    if (medal == Medal::none) return;
    eng::ui::Image* image = need(*this, jiangpai, "jiangpai");
    if (image) {
        image->sprite = medal == Medal::gold ? jinpai : medal == Medal::silver ? yinpai : tongpai;
        popIn(image);
    }
    play(medal == Medal::gold ? soundjinpai : soundjiesuo);
}

// ---------------------------------------------------------------- the ad gift

gift_payout::Panel EndController::giftPanel() const {
    return {.owner = *this,
            .who = "EndController",
            .giftEare = giftEare,
            .giftImage = giftImage,
            .giftAddText = giftAddText};
}

void EndController::GiftAddGem(int32_t addGem) {
    eng::log::info("ADS结束后");
    gift_payout::pay(giftPanel(), giftImageTween,
                     end_parts::addSaturated(addGem, end_parts::truncToInt(static_cast<float>(V::gemOneceV))));
    // The gift stands out on the plain screen: the backdrop shown goes.
    eng::ui::setActive(groundUIGet, false);
    if (V::isSound) play(soundjinpai);
    startRoutine(CloseGiftAdd());
}

eng::Routine EndController::CloseGiftAdd() {
    co_await eng::Wait{kGiftShown};
    gift_payout::close(giftPanel());
    if (eng::ui::Text* t = need(*this, totalGemText, "totalGemText"))
        t->text = std::string(end_texts::pick(end_texts::kTotalAfterGift, V::languageNum)) + std::to_string(V::gasV);
}

// ---------------------------------------------------------------- the exits

// A second press meanwhile repeats the resets and asks for the same scene again, which changes
// nothing; characterId stays, and no use of a bonus ship is spent.
void EndController::Restart() {
    SoundButton();
    eng::Time::setTimeScale(1.0f);
    startRoutine(RestartDelay());
    eng::log::info("游戏重启，需要重置全局数据");
    resetRunValues();
}

eng::Routine EndController::RestartDelay() {
    co_await eng::Wait{kRestartDelay};
    eng::Engine::current().loadScene(scene::Loading);
}

// Nothing is reset: the hangar loads the bank and the uses from the store when it starts.
void EndController::ReturnMain() {
    SoundButton();
    eng::Time::setTimeScale(1.0f);
    eng::Engine::current().loadScene(V::pingTai == 1 ? scene::Main : scene::EndAds);
}

}  // namespace game

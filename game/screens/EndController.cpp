// The results screen's start, its count-ups and the statistics it records.
#include "game/screens/EndController.h"

#include <array>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/settings/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NullSafe.h"
#include "game/ads/RewardedAdBridge.h"
#include "game/screens/EndParts.h"
#include "game/screens/EndTexts.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"

namespace game {

namespace {

using V = G_V_C;
using end_parts::need;

// A best keeps the largest value of a single run, a total adds every run up.
enum class Kind { best, total };

struct Statistic {
    IntKey key;
    int32_t* field;
    Kind kind;
    int32_t (*run)();
};

// Recorded in this order, each key read right before it is handled.
constexpr std::array<Statistic, 9> kStatistics = {{
    {.key = keys::data_singlegem, .field = &V::data_singlegem, .kind = Kind::best, .run = [] { return V::gemOneceV; }},
    {.key = keys::data_totalgem, .field = &V::data_totalgem, .kind = Kind::total, .run = [] { return V::gemOneceV; }},
    {.key = keys::data_wavetop, .field = &V::data_wavetop, .kind = Kind::best, .run = [] { return V::waveCount; }},
    {.key = keys::data_wavetotal, .field = &V::data_wavetotal, .kind = Kind::total, .run = [] { return V::waveCount; }},
    {.key = keys::data_kills, .field = &V::data_kills, .kind = Kind::best, .run = [] { return V::surScore; }},
    {.key = keys::data_killstotal, .field = &V::data_killstotal, .kind = Kind::total, .run = [] { return V::surScore; }},
    // Every death took a revive from the three a battle starts with.
    {.key = keys::data_deathtotal,
     .field = &V::data_deathtotal,
     .kind = Kind::total,
     .run = [] { return end_parts::subSaturated(3, V::reviveNum); }},
    {.key = keys::data_timemax, .field = &V::data_timemax, .kind = Kind::best, .run = [] { return V::gameTime; }},
    {.key = keys::data_timetotal, .field = &V::data_timetotal, .kind = Kind::total, .run = [] { return V::gameTime; }},
}};

constexpr int kBonusShips[] = {15, 16, 17};

// The tween's eased value to the nearest whole number, halves to the even one.
int32_t roundHalfEven(float v) { return end_parts::truncToInt(std::nearbyint(v)); }

}  // namespace

void EndController::awake() {
    // The watch-ad button reaches the bridge on this object, and the bridge pays the gift here.
    if (!getComponent<RewardedAdBridge>()) gameObject().addComponent<RewardedAdBridge>();
}

void EndController::start() {
    eng::Screen::setSleepTimeout(eng::Screen::kSystemSetting);
    if (eng::ui::Image* img = need(*this, nanDu, "nanDu")) {
        if (V::Level >= 0 && static_cast<size_t>(V::Level) < nanDuImage.size())
            img->sprite = nanDuImage[static_cast<size_t>(V::Level)];
        else
            eng::log::skipOnce("EndController", gameObject().name(),
                               eng::str("no difficulty picture for Level ", V::Level));
    }
    for (int ship : kBonusShips)
        if (V::characterId == ship)
            if (eng::GameObject* again = need(*this, againButton, "againButton")) again->setActive(false);
    if (eng::GameObject* gift = need(*this, giftEare, "giftEare")) gift->setActive(false);
    shuoming.clear();
    for (const auto& tip : end_texts::kTips) shuoming.emplace_back(end_texts::pick(tip, V::languageNum));
    const int32_t offer = end_parts::truncToInt(static_cast<float>(V::gemOneceV) + static_cast<float>(kGiftBase));
    if (eng::ui::Text* t = need(*this, watchAdsText, "watchAdsText"))
        t->text = "+" + std::to_string(offer) + std::string(end_texts::pick(end_texts::kWatchSuffix, V::languageNum));
    if (eng::ui::Text* t = need(*this, scoreText, "scoreText"))
        t->text = std::string(end_texts::pick(end_texts::kScore, V::languageNum));
    const int tip = eng::rng().range(0, static_cast<int>(shuoming.size()));
    if (eng::ui::Text* t = need(*this, helpText, "helpText")) t->text = shuoming[static_cast<size_t>(tip)];
    showBackdrop();
    startCountUps();
    if (eng::ui::Text* t = need(*this, totalGemText, "totalGemText"))
        t->text = std::string(end_texts::pick(end_texts::kTotal, V::languageNum)) + std::to_string(V::gasV);
    // The bank and the statistics of one run reach the store together or not at all.
    {
        eng::Prefs::Batch batch;
        keys::gas.write(V::gasV);
        recordStatistics();
        if (!batch.commit()) eng::log::error("EndController: the gem bank and the run statistics were not stored");
    }
    if (eng::ui::Image* img = need(*this, jiangpai, "jiangpai")) img->sprite = putong;
    startRoutine(Jiangpai());
}

void EndController::showBackdrop() {
    if (groundUI.empty()) {
        eng::log::skipOnce("EndController", gameObject().name(), "the layout has no backdrops to pick from");
        return;
    }
    const int pick = eng::rng().range(0, static_cast<int>(groundUI.size()));
    groundUIGet = groundUI[static_cast<size_t>(pick)];
    eng::ui::setActive(groundUIGet, true);
}

// The count runs in single precision, which above 2^24 cannot hold every int (16777217 would
// end on 16777216), so the last step puts the exact figure in place.
void EndController::startCountUps() {
    const int32_t gems = V::gemOneceV, wave = V::waveCount;
    eng::tween::number(this, static_cast<float>(gemV), static_cast<float>(gems), kCountUpTime,
                       [this](float v) { gemV = roundHalfEven(v); })
        .onComplete([this, gems] { gemV = gems; });
    eng::tween::number(this, static_cast<float>(waveV), static_cast<float>(wave), kCountUpTime,
                       [this](float v) { waveV = roundHalfEven(v); })
        .onComplete([this, wave] { waveV = wave; });
}

// A best is written only when this run beats it; its global field keeps the stored one, so the
// medal can still compare with the best before this run.
void EndController::recordStatistics() {
    for (const Statistic& s : kStatistics) {
        const int32_t stored = s.key.read(0);
        const int32_t run = s.run();
        if (s.kind == Kind::best) {
            *s.field = stored;
            if (run > stored) s.key.write(run);
        } else {
            *s.field = end_parts::addSaturated(stored, run);
            s.key.write(*s.field);
        }
    }
}

void EndController::update() {
    timer += eng::Time::deltaTime();
    if (timer > kCountUpShown) return;
    if (eng::ui::Text* t = need(*this, gemText, "gemText")) t->text = std::to_string(gemV);
    if (eng::ui::Text* t = need(*this, waveText, "waveText")) t->text = end_texts::waveLine(V::languageNum, waveV);
}

void EndController::play(const eng::ClipPtr& clip) { eng::Audio::playClipAtPoint(clip, transform().position()); }

void EndController::SoundButton() {
    if (V::isSound) play(soundButton);
}

void EndController::ButtonBack() { SoundButton(); }

void EndController::GemAddAdButton() {
    if (RewardedAdBridge* bridge = getComponent<RewardedAdBridge>()) bridge->ShowtRewardedAd();
}

}  // namespace game

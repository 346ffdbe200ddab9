#include "game/battle/GameController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NullSafe.h"
#include "game/ads/RewardedAdBridge.h"
#include "game/battle/BattleTexts.h"
#include "game/battle/ShipControl.h"
#include "game/state/Durations.h"
#include "game/state/G_V_C.h"
#include "game/state/SaturatingInt.h"
#include "game/state/SettingsKeys.h"

namespace game {

namespace {

using V = G_V_C;
using eng::ui::setActive;
using eng::ui::setText;

// The special-weapon speed level and the MP base of each ship, by ship id (19 has an entry but
// no ship). The MP maximum at battle start is the base + 10.
struct MpRow {
    int equiment3Lv;
    float skillTimeFactor;
};
constexpr std::array<MpRow, G_V_C::kShipCount> kMpTable = {{
    {1, 10},  {1, 10}, {2, 30},  {3, 30},  {4, 40},  {4, 40},  {3, 30}, {5, 50},  {4, 40},  {5, 50},  {7, 80},
    {6, 70},  {7, 60}, {8, 80},  {8, 80},  {5, 50},  {4, 40},  {8, 100}, {9, 100}, {8, 120}, {4, 50}, {1, 290},
}};

// Combo counts that pay gems, and how many. Up to 1000 a tenth of the count, from 1500 to 4500
// a fifth less 100, and 1000 at 5000; nothing after that.
struct ComboRow {
    int combo;
    int gems;
};
constexpr ComboRow kComboRewards[] = {
    {10, 1},     {20, 2},     {30, 3},     {40, 4},     {50, 5},     {60, 6},     {70, 7},     {80, 8},
    {90, 9},     {100, 10},   {120, 12},   {140, 14},   {160, 16},   {180, 18},   {200, 20},   {250, 25},
    {300, 30},   {350, 35},   {400, 40},   {450, 45},   {500, 50},   {600, 60},   {700, 70},   {800, 80},
    {900, 90},   {1000, 100}, {1500, 200}, {2000, 300}, {2500, 400}, {3000, 500}, {3500, 600}, {4000, 700},
    {4500, 800}, {5000, 1000},
};

constexpr float kComboShown = 0.0f;
constexpr float kComboHidden = 1000.0f;
constexpr float kComboSlide = 0.2f;
constexpr float kBannerTravel = 2000.0f;

void slideLocalX(const eng::Ref<eng::ui::Text>& text, float x) {
    if (eng::ui::Text* t = text.get()) eng::tween::localMoveX(&t->gameObject(), x, kComboSlide);
}

// The general decimal form: up to 7 significant digits, no trailing zeros ("20", "12.5").
std::string generalNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

bool liveShip() { return V::gameObjCharacter.get() != nullptr; }

}  // namespace

void GameController::awake() {
    // The death panel's ad revive reaches the bridge on this object.
    if (!getComponent<RewardedAdBridge>()) gameObject().addComponent<RewardedAdBridge>();
}

// ---------------------------------------------------------------- battle start

void GameController::start() {
    createShip();
    V::CharacterHp = 1.0f;
    MpMax(V::characterId);
    V::mpTotal = V::skillTimeFactor + 10.0f;
    eng::log::info(eng::str("mpTotal = ", V::mpTotal));
    if (V::characterId == 21) {
        V::nwsStatus = 1;
        V::nwsSkillNum = 0;
    }
    V::equiment2Lv = 0;
    V::boomV = 2;
    setActive(deathPanel.endGUI, false);
    setActive(pausePanel.pauseGUI, false);
    resetBattleValues();
    slideLocalX(hud.comboText, kComboHidden);
    slideLocalX(hud.comboGemText, kComboHidden);
    setActive(pausePanel.meunGroundObj, false);
    eng::ui::setInteractable(deathPanel.reviveButtomAds, true);
    eng::ui::setInteractable(deathPanel.reviveButtomGas, true);
    countBattle();
    setText(pausePanel.paueseText, std::string(battle_texts::pick(battle_texts::kPauseTitle, V::languageNum)));
    setText(deathPanel.continueText, std::string(battle_texts::pick(battle_texts::kDeathTitle, V::languageNum)));
}

void GameController::createShip() {
    eng::GameObject* ship = nullptr;
    if (character.alive())
        ship = eng::instantiate(character, transform().position(), 0.0f);
    else
        eng::log::skipOnce("GameController", gameObject().name(), "no ship template is set to start the battle with");
    V::gameObjCharacter = ship;
}

void GameController::resetBattleValues() {
    V::gemOneceV = 0;
    V::reviveNum = 3;
    adsTimce = 1;
    V::combo = 0;
    V::mpTotalUp = 0;
    V::isCitie = false;
    V::isRateUp = false;
    V::isMoveUp = false;
    V::isRecoveryEngine = false;
    V::isDoubleDrop = false;
    V::isComboReward = false;
}

void GameController::countBattle() {
    const int32_t n = addSaturated(keys::data_games.read(0), 1);
    V::data_games = n;
    keys::data_games.write(n);
}

void GameController::MpMax(int shipId) {
    if (shipId < 0 || shipId >= G_V_C::kShipCount) return;
    V::equiment3Lv = kMpTable[static_cast<size_t>(shipId)].equiment3Lv;
    V::skillTimeFactor = kMpTable[static_cast<size_t>(shipId)].skillTimeFactor;
}

// ---------------------------------------------------------------- each frame

void GameController::update() {
    refreshDisplays();
    if (V::isComboReward) stepCombo();
    stepClock();
}

void GameController::refreshDisplays() {
    setText(hud.textGem, std::to_string(V::gemOneceV));
    setText(hud.textBoom, std::to_string(V::boomV));
    refreshMp();
    refreshSkillIcon();
    if (eng::GameObject* glow = hud.skillGuangdian.get())
        glow->setActive(V::skillTime != 0.0f && V::skillTime != V::mpTotal);
}

void GameController::refreshMp() {
    // A maximum of 0 (before any battle has set one) shows an empty bar, not 0/0.
    if (eng::ui::Slider* bar = hud.sliderBar.get()) bar->setValue(V::mpTotal > 0.0f ? V::skillTime / V::mpTotal : 0.0f);
    setText(hud.surMp, generalNumber(V::skillTime));
    setText(hud.totalMp, "/" + generalNumber(V::mpTotal));
}

void GameController::refreshSkillIcon() {
    eng::ui::Image* icon = hud.skillImage.get();
    if (!icon) return;
    int id = V::equiment2Lv;
    bool known = id >= 0 && static_cast<size_t>(id) < hud.skillUI.size();
    if (!known)
        eng::log::fallbackOnce("GameController", gameObject().name(),
                               "no special-weapon icon for the id in equiment2Lv",
                               eng::str("no icon for ", id));
    icon->sprite = known ? hud.skillUI[static_cast<size_t>(id)] : nullptr;
    // An image without a sprite would draw a flat box: hide it instead.
    icon->setEnabled(icon->sprite != nullptr);
}

void GameController::stepCombo() {
    comboTime -= eng::Time::deltaTime();
    comboTime = comboTime < 0.0f ? 0.0f : std::min(comboTime, 3.0f);
    if (comboTime > 0.0f || comboReset) return;
    V::combo = 0;
    eng::log::info(eng::str("comboTime = ", comboTime));
    comboReset = true;
    slideLocalX(hud.comboText, kComboHidden);
}

void GameController::stepClock() {
    timerSpend += eng::Time::deltaTime();
    const durations::MinutesSeconds shown = durations::minutesSeconds(truncToInt(timerSpend));
    minute = shown.minutes;
    second = shown.seconds;
    setText(hud.timeText, durations::clock(shown));
}

// ---------------------------------------------------------------- combo

void GameController::ComboAdd() {
    comboTime += 4.0f;
    if (comboTime > 0.0f) V::combo = addSaturated(V::combo, 1);
    setText(hud.comboText,
            std::string(battle_texts::pick(battle_texts::kComboPrefix, V::languageNum)) + std::to_string(V::combo));
    // The counter shows from the second kill on.
    if (V::combo == 2) {
        comboReset = false;
        slideLocalX(hud.comboText, kComboShown);
    }
    for (const ComboRow& row : kComboRewards)
        if (row.combo == V::combo) startRoutine(ComboReward(row.gems));
}

eng::Routine GameController::ComboReward(int gemCount) {
    gemNum = gemCount;
    slideLocalX(hud.comboGemText, kComboShown);
    if (!liveShip()) {
        co_await eng::Wait{2.0f};
    } else {
        std::string suffix(battle_texts::pick(battle_texts::kRewardSuffix, V::languageNum));
        for (int i = 1; i <= gemCount; ++i) {
            // The gems are pick-ups for the ship to collect; the reward adds nothing by itself.
            if (eng::GameObject* ship = V::gameObjCharacter.get()) {
                if (ComboGemObj.alive())
                    eng::instantiate(ComboGemObj, ship->transform().position(), 0.0f);
                else
                    eng::log::skipOnce("GameController", gameObject().name(), "no combo gem template is set");
            }
            setText(hud.comboGemText, "+" + std::to_string(i) + suffix);
            co_await eng::Wait{0.05f};
        }
        co_await eng::Wait{2.0f};
    }
    slideLocalX(hud.comboGemText, kComboHidden);
}

// ---------------------------------------------------------------- bomb button

ShipControl* GameController::liveShipControl() {
    eng::GameObject* ship = V::gameObjCharacter.get();
    ShipControl* control = ship ? ship->getComponent<ShipControl>() : nullptr;
    hud.playerController = dynamic_cast<eng::Component*>(control);
    return control;
}

void GameController::TakeABoom() {
    if (!liveShip()) {
        eng::log::info("战机已死亡");
    } else if (ShipControl* control = liveShipControl()) {
        control->Boom();
    } else {
        eng::log::skipOnce("GameController", gameObject().name(), "the ship has no control component to bomb with");
    }
    // Read after the bomb: the button that used the last bomb pulses and buzzes as well.
    if (V::boomV <= 0) {
        startRoutine(BoomText());
        eng::Audio::playClipAtPoint(soundNoBoom, transform().position());
        eng::log::info("此处要添加一个失败操作的声音");
    }
}

// ---------------------------------------------------------------- counters and pop-ups

void GameController::BoomUIText() { startRoutine(BoomText()); }
eng::Routine GameController::BoomText() { return pulse(hud.textBoom, 0.2f); }
void GameController::GemUIText() { startRoutine(GetGemText()); }
eng::Routine GameController::GetGemText() { return pulse(hud.textGem, 0.1f); }

// Grows the text by step five times, then shrinks it five times, 0.02 s apart. Relative steps,
// so pulses that overlap add up and still end where they began.
eng::Routine GameController::pulse(eng::Ref<eng::ui::Text> text, float step) {
    for (int i = 0; i < 10; ++i) {
        if (eng::ui::Text* t = text.get()) {
            eng::Vec2 s = t->transform().localScale();
            float d = i < 5 ? step : -step;
            t->transform().setLocalScale(eng::Vec2{s.x + d, s.y + d});
        }
        co_await eng::Wait{0.02f};
    }
}

void GameController::GemSingleText(int n) {
    setText(hud.gemSingleText, "+" + std::to_string(n));
    startRoutine(ScoreSingleAm());
}

// Counts rendered frames, so the pop-up also fades while the game is paused.
eng::Routine GameController::ScoreSingleAm() {
    float a = 1.0f;
    while (a > 0.0f) {
        a -= 0.02f;
        eng::ui::setColour(hud.gemSingleText, eng::Color{1.0f, 1.0f, 0.5f, a});
        co_await eng::NextFrame{};
    }
}

// ---------------------------------------------------------------- wave banner

void GameController::WaveUIText(int wave) {
    std::string banner = battle_texts::waveBanner(V::languageNum, wave);
    setText(hud.waveText, banner);
    setText(hud.waveNumText, banner);
    startRoutine(WaveUI());
}

// The text slides in from the left while its backdrop opens, stays 2 s, and slides out to the
// right while the backdrop closes; then it goes back to its place on the banner's row, folded
// away with the backdrop until the next wave.
eng::Routine GameController::WaveUI() {
    co_await eng::Wait{2.0f};
    if (V::isSound) eng::Audio::playClipAtPoint(soundWave, transform().position());
    if (eng::ui::Image* back = hud.wavesImage.get()) eng::tween::scaleY(&back->gameObject(), 1.0f, 0.5f);
    if (eng::ui::Text* t = hud.waveText.get()) {
        eng::Vec2 p = t->transform().position();
        t->transform().setPosition({p.x - kBannerTravel, p.y});
        eng::tween::moveX(&t->gameObject(), p.x, 0.8f);
    }
    co_await eng::Wait{2.0f};
    if (eng::ui::Text* t = hud.waveText.get())
        eng::tween::moveX(&t->gameObject(), t->transform().position().x + kBannerTravel, 0.8f);
    if (eng::ui::Image* back = hud.wavesImage.get()) eng::tween::scaleY(&back->gameObject(), 0.0f, 0.5f);
    co_await eng::Wait{1.0f};
    if (eng::ui::Text* t = hud.waveText.get())
        t->transform().setPosition({t->transform().position().x - kBannerTravel, 0.0f});
}

}  // namespace game

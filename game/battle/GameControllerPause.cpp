// The battle director's pause panel and supply store.
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NullSafe.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleSaves.h"
#include "game/battle/GameController.h"
#include "game/battle/PanelTexts.h"
#include "game/battle/ShipControl.h"
#include "game/battle/SupplyStore.h"
#include "game/screens/OptionsTexts.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {

using V = G_V_C;
using eng::ui::setActive;
using eng::ui::setText;

constexpr float kSlideTime = 0.02f;  // the panel's parts slide in and out in this long
constexpr float kFreezeDelay = 0.02f;

constexpr eng::Color kBuyable{0.8f, 1.0f, 0.08f, 1.0f};
constexpr eng::Color kBought{0.7f, 0.7f, 0.7f, 1.0f};
constexpr eng::Color kDescription{0.7f, 0.7f, 0.75f, 1.0f};
constexpr eng::Color kFailRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color kBoughtPicture{1.0f, 1.0f, 1.0f, 0.75f};

constexpr int kSkillSpeedBoost = 2;  // also speeds up the live ship's special weapon at once

// How each of the eight sliding parts leaves: along y or x, by an offset from its own place or
// from the sound button's x (the four store parts).
struct PartSlide {
    bool vertical = false;
    bool fromSoundButton = false;
    float offset;
};
constexpr PartSlide kPartSlides[8] = {
    {.vertical = true, .offset = 2000.0f},
    {.vertical = true, .offset = -2000.0f},
    {.offset = -2000.0f},
    {.offset = 2000.0f},
    {.fromSoundButton = true, .offset = -2000.0f},
    {.fromSoundButton = true, .offset = 2000.0f},
    {.fromSoundButton = true, .offset = -2000.0f},
    {.fromSoundButton = true, .offset = -2000.0f},
};
constexpr size_t kSoundPart = 3;

std::string_view say(const battle_texts::Texts& texts) { return battle_texts::pick(texts, V::languageNum); }

template <class T>
eng::GameObject* objectOf(const eng::Ref<T>& ref) {
    T* c = ref.get();
    return c ? &c->gameObject() : nullptr;
}

// A part's world position as laid out. The panel has been hidden since the scene was built, so
// its parts' transforms may not hold their layout yet; a slide to a stale place would stay there.
eng::Vec2 laidOut(eng::GameObject* o) {
    if (auto* rect = o->getComponent<eng::ui::RectTransform>()) rect->refresh();
    return o->transform().position();
}

}  // namespace

// ---------------------------------------------------------------- opening

bool GameController::pauseBlocked() const {
    // Continuing would unfreeze the death panel; pausing would hold a restart's wait.
    eng::GameObject* death = deathPanel.endGUI.get();
    return (death && death->activeSelf()) || restartPending_;
}

void GameController::PauseGUI() {
    if (pauseBlocked() || pauseState_ != PauseState::closed) return;
    pauseState_ = PauseState::open;
    setActive(pausePanel.pauseGUI, true);
    slidePauseParts(true);
    saveBestScore();
    saveGemBank();
    V::isBoom = false;
    setText(pausePanel.ItemsText, "\n\n\n");
    // Only the magnet's toggle shows its boost at once; another chosen one waits for a change.
    if (eng::ui::Toggle* first = pausePanel.toggles[0].get(); first && first->isOn()) showBoost(0);
    setText(pausePanel.collectGemText, std::string(say(battle_texts::kCollectOnOpen)) + std::to_string(V::gemOneceV));
}

void GameController::PauseDelaysoon() {
    if (pauseBlocked()) return;
    startRoutine(PauseDelay1());
}

// Stops time when the slide-in has ended, unless the panel was closed or a restart began meanwhile.
eng::Routine GameController::PauseDelay1() {
    co_await eng::Wait{kFreezeDelay};
    if (pauseState_ == PauseState::open && !restartPending_) eng::Time::setTimeScale(0.0f);
}

std::array<eng::GameObject*, 8> GameController::pauseParts() const {
    return {objectOf(pausePanel.PAUSE_Image), objectOf(pausePanel.pauseGoon), objectOf(pausePanel.pauseHome),
            objectOf(pausePanel.pauseSound),  objectOf(pausePanel.itemsObj),  objectOf(pausePanel.itemTextGround),
            objectOf(pausePanel.itemBuy),     pausePanel.collectUIObj.get()};
}

// In: each part jumps 2000 away and slides back to its place. Out: each slides 2000 away. The
// store parts go by the sound button's resting x, so they come from off the screen as well.
void GameController::slidePauseParts(bool in) {
    std::array<eng::GameObject*, 8> parts = pauseParts();
    eng::GameObject* sound = parts[kSoundPart];
    std::optional<float> soundX;
    if (sound) soundX = laidOut(sound).x;
    for (size_t i = 0; i < parts.size(); ++i) {
        eng::GameObject* o = parts[i];
        if (!o) continue;
        const PartSlide& s = kPartSlides[i];
        eng::Vec2 p = laidOut(o);
        if (s.vertical) {
            float away = p.y + s.offset;
            if (in) eng::tween::moveY(o, p.y, kSlideTime).from(away);
            else eng::tween::moveY(o, away, kSlideTime);
        } else {
            float away = (s.fromSoundButton ? soundX.value_or(p.x) : p.x) + s.offset;
            if (in) eng::tween::moveX(o, p.x, kSlideTime).from(away);
            else eng::tween::moveX(o, away, kSlideTime);
        }
    }
}

// ---------------------------------------------------------------- the store

void GameController::OnToggleChick(bool chick) {
    eng::log::info(std::string(chick ? "True" : "False") + "这个按钮按下");
    if (!chick) return;
    for (int i = 0; i < kStoreBoosts; ++i)
        if (eng::ui::Toggle* t = pausePanel.toggles[static_cast<size_t>(i)].get(); t && t->isOn()) showBoost(i);
}

void GameController::showBoost(int index) {
    setText(pausePanel.ItemsText, std::string(say(battle_texts::kBoostDescriptions[index])));
    BuyButton(!SupplyStore().isSold(index), SupplyStore::price(index));
}

void GameController::BuyButton(bool iscanBuy, int payGemNum) {
    eng::ui::setInteractable(pausePanel.buyButton, iscanBuy);
    if (iscanBuy) {
        eng::ui::setText(pausePanel.buyText, say(battle_texts::kBuy), kBuyable);
        eng::ui::setText(pausePanel.buyGemText, std::to_string(payGemNum), kBuyable);
    } else {
        eng::ui::setText(pausePanel.buyText, say(battle_texts::kBought), kBought);
        eng::ui::setText(pausePanel.buyGemText, "0", kBought);
    }
    eng::ui::setColour(pausePanel.ItemsText, kDescription);
}

void GameController::ButtonItemsBuy() {
    SoundButton();
    // The toggles are one group with one of them on, so a press buys one boost at most.
    for (int i = 0; i < kStoreBoosts; ++i) {
        eng::ui::Toggle* t = pausePanel.toggles[static_cast<size_t>(i)].get();
        if (t && t->isOn() && t->interactable) buyBoost(i);
    }
}

// The store decides the sale; the director adds its side effects and shows the outcome.
bool GameController::buyBoost(int index) {
    switch (SupplyStore().sell(index)) {
        case SupplyStore::Sale::sold:
            break;
        case SupplyStore::Sale::notEnoughGems:
            BuyFailUI();
            return false;
        case SupplyStore::Sale::alreadySold:
        case SupplyStore::Sale::noSuchBoost:
            return false;
    }
    if (index == kSkillSpeedBoost && V::gameObjCharacter.alive())
        if (ShipControl* control = liveShipControl()) control->SetSkillSpeedAdd();
    eng::log::info(SupplyStore::soldLine(index));
    int price = SupplyStore::price(index);
    BuySuccessUI(price);
    BuyButton(false, price);
    if (eng::ui::Image* picture = pausePanel.itemImage[static_cast<size_t>(index)].get())
        picture->color = kBoughtPicture;
    return true;
}

// The bank is saved by the next save of "gas" (the panel's next opening, a death, a gem revive,
// the way back to the hangar).
void GameController::BuySuccessUI(int gemNum) {
    SupplyStore().pay(gemNum);
    setText(pausePanel.collectGemText, std::string(say(battle_texts::kCollectAfterBuy)) + std::to_string(V::gemOneceV));
}

// Stays red until a toggle is turned on again.
void GameController::BuyFailUI() {
    eng::ui::setText(pausePanel.ItemsText, say(battle_texts::kNotEnoughGems), kFailRed);
}

// ---------------------------------------------------------------- continuing and options

void GameController::PauseGoon() {
    if (pauseState_ != PauseState::open) return;
    pauseState_ = PauseState::closing;
    SoundButton();
    V::isBoom = true;
    startRoutine(PauseGUIOff());
    // Time runs at once, so that the slide-out and its wait run.
    eng::Time::setTimeScale(1.0f);
}

// The parts go back to their places once hidden, ready for the next opening.
eng::Routine GameController::PauseGUIOff() {
    std::array<eng::GameObject*, 8> parts = pauseParts();
    std::array<eng::ObjRef, 8> moved;
    std::array<eng::Vec2, 8> places{};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        moved[i] = parts[i];
        places[i] = laidOut(parts[i]);
    }
    slidePauseParts(false);
    co_await eng::Wait{kSlideTime};
    setActive(pausePanel.pauseGUI, false);
    for (size_t i = 0; i < moved.size(); ++i)
        if (eng::GameObject* o = moved[i].get()) o->transform().setPosition(places[i]);
    pauseState_ = PauseState::closed;
}

void GameController::ButtonOptions() {
    setText(pausePanel.optionsandmenu, std::string(options_texts::title(V::languageNum)));
    SoundButton();
    setActive(pausePanel.meunGroundObj, true);
}

void GameController::ButtonBack() {
    SoundButton();
    setActive(pausePanel.meunGroundObj, false);
}

void GameController::SoundButton() {
    if (!V::isSound) return;
    eng::log::info("检测是否有声音");
    eng::Audio::playClipAtPoint(soundButton, transform().position());
}

}  // namespace game

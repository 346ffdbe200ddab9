/*
 * Keeps three things in step: the stored keys, the global state in V and what the hangar shows.
 * The start fills V from the store, writes the panels from it and ends by selecting a ship through
 * OnPointer. OnPointer turns the scrollbar's value into a slot, and from it come the ship id cID
 * and the resting position in V::choicCharacterPos. The frame step then glides the bar to that
 * position while the pointer is up. Unlocking and starting act on cID, so they depend on OnPointer
 * having run, and they write their changes to both V and the store.
 */
#include "game/screens/MenuController.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/settings/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NullSafe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/ads/RewardedAdBridge.h"
#include "game/battle/NewRun.h"
#include "game/screens/CarouselSlots.h"
#include "game/screens/HangarTexts.h"
#include "game/screens/StatisticsPage.h"
#include "game/state/Durations.h"
#include "game/state/G_V_C.h"
#include "game/state/Languages.h"
#include "game/state/SaturatingInt.h"
#include "game/state/SettingsKeys.h"
#include "game/state/StoredState.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

using V = G_V_C;
using eng::ui::setActive;
using eng::ui::setColour;
using eng::ui::setInteractable;
using eng::ui::setText;
namespace texts = hangar_texts;

// The start sets this same 2.5 directly on the first image, without a tween, so a change here
// belongs there too.
constexpr eng::Vec2 kSelectedScale{2.5f, 2.5f};
constexpr eng::Vec2 kShipScale{1.0f, 1.0f};
constexpr float kScaleTime = 0.25f;
constexpr float kGlideTime = 0.1f;
constexpr eng::Color kLockedTint{0.2f, 0.2f, 0.2f, 1.0f};
constexpr eng::Color kOwnedTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kOwnedLabel{0.75f, 0.75f, 0.75f, 1.0f};
constexpr eng::Color kPriceLabel{0.85f, 0.85f, 0.1f, 1.0f};
constexpr const char* kFirstGiftTime = "2019-01-01 10:10:10";
// Used only to keep shipImage quiet about the one id that is expected to have no image.
constexpr int kNoShip = 19;

// The five ships every player owns, in the order their keys are granted.
constexpr std::array<int, 5> kAlwaysOwned = {0, 15, 16, 20, 17};

// The carousel's numbers by ship id (19 is never shown).
constexpr std::array<float, V::kShipCount> kAttack = {1, 3, 2, 3, 3, 5, 5, 6, 7, 6, 7, 8, 8, 9, 10, 7, 8, 12, 10, 11, 9, 15};
// The three tables share one index, the ship id: ship 17 shows attack 12, speed 8 and energy 10. A
// table with too few numbers still compiles and ends in zeros, so a new ship needs an entry in
// each.
constexpr std::array<float, V::kShipCount> kSpeed = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 8, 7, 8, 4, 5, 8, 9, 8, 4, 1};
constexpr std::array<float, V::kShipCount> kEnergy = {1, 1, 2, 3, 4, 4, 3, 5, 4, 5, 8, 6, 7, 8, 8, 5, 4, 10, 10, 12, 5, 30};

// Ship 18 and the always-owned bonus ships do not count as bought at start; a purchase in the
// hangar counts whatever the ship.
constexpr bool countsAsBought(int shipId) { return shipId < 15 || shipId > 20; }

// A start gate of a bonus ship: the uses it spends and the purchases it needs.
struct StartGate {
    int shipId;
    int32_t* uses;  // null: spends nothing
    IntKey usesKey;
    int32_t purchasesNeeded;
};

// Returns a pointer into a static table, valid for the whole program, or null for a ship that
// starts without conditions.
const StartGate* startGateOf(int shipId) {
    // Ships 15 and 16 need a use, ship 20 needs purchases, and ship 17 needs both. The uses are
    // pointers to the global counters, so a gate sees their present values and not those from when
    // the table was built.
    static const StartGate kGates[] = {
        {.shipId = 15, .uses = &V::numFh, .usesKey = keys::numfh, .purchasesNeeded = 0},
        {.shipId = 16, .uses = &V::numZf, .usesKey = keys::numzf, .purchasesNeeded = 0},
        {.shipId = 17, .uses = &V::numFc, .usesKey = keys::numfc, .purchasesNeeded = 15},
        {.shipId = 20, .uses = nullptr, .usesKey = {}, .purchasesNeeded = 10},
    };
    for (const StartGate& g : kGates)
        if (g.shipId == shipId) return &g;
    return nullptr;
}

std::string number(float v) { return eng::str(v); }

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The speed and energy tables work the same way.
const std::vector<float>& MenuController::attackTable() {
    static const std::vector<float> t(kAttack.begin(), kAttack.end());
    return t;
}
const std::vector<float>& MenuController::speedTable() {
    static const std::vector<float> t(kSpeed.begin(), kSpeed.end());
    return t;
}
const std::vector<float>& MenuController::energyTable() {
    static const std::vector<float> t(kEnergy.begin(), kEnergy.end());
    return t;
}

void MenuController::awake() {
    // UserOptToWatchAd looks for the bridge on this object, so one is added when the layout
    // brought none; an existing one is kept.
    if (!getComponent<RewardedAdBridge>()) gameObject().addComponent<RewardedAdBridge>();
}

// ---------------------------------------------------------------- the start

void MenuController::start() {
    V::isBoom = false;
    // Comes before the bank text and the first OnPointer, which show the gems and the remaining
    // uses from the global state.
    loadStoredBankAndCounters();
    float saved = keys::weizhi.read(0.0f);
    // A stored 0 cannot be told from no stored position, so both open at the default: with
    // characterNum 30 that is 8 / 28, about 0.286.
    if (eng::ui::Scrollbar* bar = carousel.cScrollbar.get())
        bar->setValue(saved != 0.0f ? saved : 8.0f / (characterNum - 2.0f));
    // cID is still 0 here, so this enlarges ship 0. OnPointer at the end of the start shrinks it
    // again if another ship is selected.
    if (eng::ui::Image* img = shipImage(cID)) img->transform().setLocalScale({2.5f, 2.5f});
    setText(topBars.gasText, std::to_string(V::gasV));
    for (const eng::ObjRef* o : {&menuOverlay.meunGroundObj, &menuOverlay.leftObj, &menuOverlay.rightObj,
                                 &statisticsPage.dataEare, &gift.giftEare})
        setActive(*o, false);
    V::attr_ATT = attackTable();
    V::attr_SPE = speedTable();
    V::attr_EP = energyTable();
    // These four steps depend on their order: the grants go into the store, the load brings
    // ownership into V::lockCharacter, and the count and the tint read it from there. A load
    // placed before the grants would miss the free ships on a first visit.
    grantAlwaysOwnedShips();
    loadStoredOwnership();
    countShipsBought();
    tintLockedShips();
    showFollowPanelOnce();
    writeStatisticsPage();
    showLanguageGroup();
    showDifficulty();
    seedGiftTime();
    // The restored position selects its ship at once, so that the start and unlock buttons act
    // on the ship the player sees rather than on ship 0 until the first drag.
    OnPointer();
}

void MenuController::grantAlwaysOwnedShips() {
    // Only a key that reads 0, stored or absent, is written, so later visits leave the store
    // untouched.
    for (int id : kAlwaysOwned)
        if (readLocker(id, 0) == 0) writeLocker(id, 1);
}

// Adds to payNum, which begins at 0 with the component, so a second call would count the ships
// twice. Ship 0 passes countsAsBought although it is granted: owning 0, 3, 15, 18 and 21 gives 3,
// and a new player begins with 1.
void MenuController::countShipsBought() {
    for (int id = 0; id < V::kShipCount; ++id) {
        if (!countsAsBought(id) || V::lockCharacter[static_cast<size_t>(id)] != 1) continue;
        ++payNum;
        eng::log::info(eng::str("已购买飞船数量: ", payNum));
    }
}

void MenuController::tintLockedShips() {
    for (int id = 0; id < V::kShipCount; ++id)
        if (V::lockCharacter[static_cast<size_t>(id)] == 0)
            if (eng::ui::Image* img = shipImage(id)) img->color = kLockedTint;
}

// The key is written when the panel is shown, not when it is closed, so leaving the hangar with
// the panel still open also uses up its one automatic showing.
void MenuController::showFollowPanelOnce() {
    if (keys::upgrade119.read(0) != 0) {
        setActive(followPanel.eare10, false);
        return;
    }
    setActive(followPanel.eare10, true);
    keys::upgrade119.write(1);
}

void MenuController::writeStatisticsPage() {
    setText(statisticsPage.datagemText, std::to_string(keys::data_singlegem.read(0)));
    setText(statisticsPage.datawaveText, std::to_string(keys::data_wavetop.read(0)));
    setText(statisticsPage.datakillsText, std::to_string(keys::data_kills.read(0)));
    setText(statisticsPage.datadeathText, std::to_string(keys::data_deathtotal.read(0)));

    // With nothing stored, the number of games reads as 1 while the other figures read as 0, so
    // the averages of a new player are worked out over one game.
    const statistics_page::Page page = statistics_page::compute({
        .timeMax = keys::data_timemax.read(0),
        .timeTotal = keys::data_timetotal.read(0),
        .games = keys::data_games.read(1),
        .totalGems = keys::data_totalgem.read(0),
        .totalWaves = keys::data_wavetotal.read(0),
        .totalScore = keys::data_killstotal.read(0),
    });
    times1 = page.times1;
    minute1 = page.longest.minutes;
    second1 = page.longest.seconds;
    setText(statisticsPage.datatimeText, durations::clock(page.longest));
    times2 = page.times2;
    minute2 = page.average.minutes;
    second2 = page.average.seconds;
    times3 = page.times3;
    hour3 = page.total.hours;
    minute3 = page.total.minutes;
    second3 = page.total.seconds;

    const int lang = V::languageNum;
    setText(statisticsPage.dataziZonggon, std::string(texts::pick(texts::kStatsLabels, lang)));
    setText(statisticsPage.dataziText, texts::statsBlock(lang, page.figures));
}

// Switches one group on and hides none, so it relies on the layout having the other groups hidden.
// The order of the list is the one language::pick expects.
void MenuController::showLanguageGroup() {
    const language::ByLanguage<const eng::ObjRef*> groups = {&captions.textObj_en, &captions.textObj_cn,
                                                             &captions.textObj_tw, &captions.textObj_jap,
                                                             &captions.textObj_hw};
    setActive(*language::pick(groups, V::languageNum), true);
}

void MenuController::showDifficulty() {
    V::Level = keys::nandu.read(0);
    // The index is the stored difficulty, 0 to 3, in the same order as the ring that ButtonLevel
    // steps through.
    const std::array<const eng::SpritePtr*, 4> pictures = {&topBars.spriteNormal, &topBars.spriteHard,
                                                           &topBars.spriteJinan, &topBars.spriteEmeng};
    eng::ui::Image* img = topBars.nanDuImage.get();
    if (!img) return;
    // An unknown difficulty keeps the layout's picture, and V::Level keeps the value as read.
    if (V::Level < 0 || V::Level >= static_cast<int32_t>(pictures.size())) {
        eng::log::skipOnce("MenuController", gameObject().name(), eng::str("difficulty ", V::Level, " has no picture"));
        return;
    }
    img->sprite = *pictures[static_cast<size_t>(V::Level)];
}

void MenuController::seedGiftTime() {
    // Without the main gift neither the global time nor the key is touched here.
    if (!V::mainGift) return;
    V::timeGift = keys::giftTime.read(std::string{});
    // Only the store gets the first time; V::timeGift stays empty until ShuaxinGuanggao reads the
    // key again.
    if (V::timeGift.empty()) keys::giftTime.write(kFirstGiftTime);
}

// ---------------------------------------------------------------- the carousel

void MenuController::update() {
    // The glide runs before the pointer is read, so a press or a release affects it from the next
    // frame on. As isMove begins as true, the bar rests where the start put it until the first
    // release.
    glide();
    followPointer();
    giftRefreshStep();
    alignStatisticsBests();
}

// Each best stands on the line under its label, and the labels are one text three lines apart.
// The font's line on the screen is not a fixed part of its size (small sizes round it to whole
// pixels), so the bests follow the labels' lines as laid out now rather than a pitch fixed in
// advance, which on a short window let the last labels slide down onto the bests above them.
void MenuController::alignStatisticsBests() {
    const eng::GameObject* page = statisticsPage.dataEare.get();
    const eng::ui::Text* labels = statisticsPage.dataziZonggon.get();
    const eng::ui::UI* ui = eng::ui::UI::of(engine());
    // The texts are placed only while the page is visible, since the line height is wanted as it
    // is laid out now.
    if (!page || !page->activeInHierarchy() || !labels || !ui) return;
    const float pitch = labels->lineHeight(ui->measurer());
    eng::ui::RectTransform& box = labels->rectTransform();
    // The anchored position is that of the pivot, so the part of the height above the pivot is
    // added to reach the top edge: at y 0, height 100 and pivot 0.5 the top is 50.
    const float top = box.anchoredPosition().y + box.sizeDelta.y * (1.0f - box.pivot.y);
    // The order must follow the lines of the label text, because the index alone decides the line.
    // A missing text is skipped but keeps its place.
    const std::array<eng::ui::Text*, 5> bests = {statisticsPage.datagemText.get(), statisticsPage.datawaveText.get(),
                                                 statisticsPage.datakillsText.get(), statisticsPage.datadeathText.get(),
                                                 statisticsPage.datatimeText.get()};
    for (size_t i = 0; i < bests.size(); ++i) {
        if (!bests[i]) continue;
        eng::ui::RectTransform& r = bests[i]->rectTransform();
        // Each box is one line tall, and its top edge lies 3i + 1 lines below the labels' top.
        // With top 50, pitch 20 and pivot 0.5, the first best lands at 50 - 20 - 10 = 20 and the
        // second at 50 - 80 - 10 = -40.
        const float y = top - pitch * (3.0f * static_cast<float>(i) + 1.0f) - pitch * (1.0f - r.pivot.y);
        // Unchanged inputs give exactly the same floats, so the plain comparison is enough to
        // avoid moving the texts again in each frame.
        if (r.anchoredPosition().y == y && r.sizeDelta.y == pitch) continue;
        r.sizeDelta.y = pitch;
        r.setAnchoredPosition({r.anchoredPosition().x, y});
    }
}

void MenuController::glide() {
    if (isMove) return;
    eng::ui::Scrollbar* bar = carousel.cScrollbar.get();
    if (!bar) return;
    // cSpeed is passed in and updated by the call, which carries the motion smoothly from one
    // frame to the next.
    bar->setValue(eng::smoothDamp(bar->value(), V::choicCharacterPos, cSpeed, kGlideTime, eng::Time::deltaTime()));
}

void MenuController::followPointer() {
    const eng::PointerState& p = eng::pointer();
    if (p.pressed) isMove = true;
    if (p.released) isMove = false;
}

void MenuController::OnPointer() {
    const float n = characterNum;
    // With no scrollbar wired the selection falls back to position 0 instead of failing.
    const float v = carousel.cScrollbar.get() ? carousel.cScrollbar->value() : 0.0f;
    const int slot = carousel::slotFor(v, n);
    // Only the target is set here; the bar itself moves in glide, once the pointer is released.
    V::choicCharacterPos = carousel::slotPosition(slot, n);
    // cID must be set before the three calls below, which all read it. It also indexes
    // V::lockCharacter and V::lockGemPay without a range check, so a slot must give an id below
    // kShipCount.
    cID = carousel::shipInSlot(slot);
    writeShipTexts();
    scaleShipImages();
    showOwnership();
}

void MenuController::writeShipTexts() {
    const int lang = V::languageNum;
    setText(carousel.nameText, std::string(texts::shipName(cID, lang)));
    setText(carousel.fhText, texts::conditionText(cID, lang,
                                         {.payNum = payNum, .numFh = V::numFh, .numZf = V::numZf, .numFc = V::numFc}));
    auto entry = [this](const std::vector<float>& table) {
        // An id outside the table shows 0. A negative id turns into a huge unsigned number and so
        // fails the same test.
        return static_cast<size_t>(cID) < table.size() ? table[static_cast<size_t>(cID)] : 0.0f;
    };
    const float att = entry(V::attr_ATT), spe = entry(V::attr_SPE), ep = entry(V::attr_EP);
    eng::log::info(eng::str("当前选中主角ID为：", cID, ",属性为:", number(att), number(spe), number(ep)));
    setText(carousel.attrText, number(att));
    setText(carousel.skillText, number(spe));
    setText(carousel.engText, number(ep));
}

void MenuController::scaleShipImages() {
    if (eng::ui::Image* img = shipImage(cID)) eng::tween::scaleTo(&img->gameObject(), kSelectedScale, kScaleTime);
    // Shrinks all the others rather than just the last selection, so the previous ship need not be
    // remembered.
    for (int id = 0; id < V::kShipCount; ++id) {
        if (id == cID) continue;
        if (eng::ui::Image* img = shipImage(id)) eng::tween::scaleTo(&img->gameObject(), kShipScale, kScaleTime);
    }
}

void MenuController::showOwnership() {
    // Only the value 1 means owned, the same test that GAMESTART applies before it starts a
    // battle.
    const bool owned = V::lockCharacter[static_cast<size_t>(cID)] == 1;
    const int lang = V::languageNum;
    setInteractable(carousel.unlockButton, !owned);
    setText(carousel.buyText, std::string(texts::pick(owned ? texts::kOwnedLabel : texts::kUnlockLabel, lang)));
    // An owned ship shows the price 0, whatever it cost.
    setText(carousel.gemNumText, owned ? "0" : std::to_string(V::lockGemPay[static_cast<size_t>(cID)]));
    setColour(carousel.buyText, owned ? kOwnedLabel : kPriceLabel);
    setColour(carousel.gemNumText, owned ? kOwnedLabel : kPriceLabel);
    setInteractable(carousel.startButton, owned);
    if (eng::ui::Image* img = shipImage(cID)) img->color = owned ? kOwnedTint : kLockedTint;
    setActive(carousel.unlockObj, !owned);
}

// ---------------------------------------------------------------- unlocking and starting

void MenuController::UnlockCharacter(int /*gemPay*/) {
    // Ownership is not tested here: the rule that an owned ship is not sold again rests on
    // showOwnership and the end of this method switching the unlock button off.
    const int32_t price = V::lockGemPay[static_cast<size_t>(cID)];
    // A bank equal to the price is enough: 500 gems buy a ship for 500 and leave 0.
    if (V::gasV < price) {
        play(soundError);
        eng::log::info(eng::str("水晶不足, 无法解锁飞船 ", cID));
        return;
    }
    V::gasV = subSaturated(V::gasV, price);
    {
        // The gems and the ship in one transaction: a sale never takes one without the other.
        eng::Prefs::Batch sale;
        // The new bank is already in the global state; these two writes belong to the batch above
        // and are stored by its commit.
        keys::gas.write(V::gasV);
        writeLocker(cID, 1);
        // A failed commit is only logged, and the steps below still run.
        if (!sale.commit()) eng::log::error(eng::str("MenuController: the sale of ship ", cID, " was not stored"));
    }
    setText(topBars.gasText, std::to_string(V::gasV));
    eng::log::info(eng::str("解锁飞船 ", cID));
    if (eng::ui::Image* img = shipImage(cID)) img->color = kOwnedTint;
    // Ownership is read back from the store after the batch instead of being assumed, so the
    // global state follows the key.
    V::lockCharacter[static_cast<size_t>(cID)] = readLocker(cID, 0);
    setInteractable(carousel.unlockButton, false);
    setInteractable(carousel.startButton, true);
    setColour(carousel.buyText, kOwnedLabel);
    setColour(carousel.gemNumText, kOwnedLabel);
    setActive(carousel.unlockObj, false);
    play(soundjiesuo);
    // The start gates read this count directly, so the purchase that raises it from 9 to 10 opens
    // ship 20 without a new visit to the hangar.
    ++payNum;
}

void MenuController::GAMESTART() {
    // The gate comes before ownership: a failed gate stores the position and plays the refusal,
    // while a ship that is merely locked returns silently, its start button being off already.
    if (!passesStartGate()) {
        refuseStart();
        return;
    }
    // A ship that is not owned starts nothing, and spends none of its uses either.
    if (V::lockCharacter[static_cast<size_t>(cID)] != 1) return;
    spendStartUse();
    V::characterId = cID;
    // A plain load: the scene changes once this handler has returned, so the reset below still
    // runs in the hangar.
    engine().loadScene(scene::Loading);
    eng::log::info("全局变量重置");
    resetRunValues();
    // Stored so that the next hangar start opens on the ship that went into battle.
    storeCarouselPosition();
}

// The purchases a gate needs are tested before its uses, so that ship 17 refused for too few
// purchases keeps its uses.
bool MenuController::passesStartGate() const {
    const StartGate* gate = startGateOf(cID);
    if (!gate) return true;
    // Ship 17 with 14 purchases is refused even with uses left; with 15 it goes on to the test of
    // its uses.
    if (payNum < gate->purchasesNeeded) return false;
    // Ship 20 has no use counter, so enough purchases alone let it start.
    return !gate->uses || *gate->uses > 0;
}

void MenuController::spendStartUse() {
    const StartGate* gate = startGateOf(cID);
    if (!gate || !gate->uses) return;
    // passesStartGate has already required a count above 0, so the decrement cannot go below 0.
    // The new count is stored at once, before the battle loads.
    --*gate->uses;
    gate->usesKey.write(*gate->uses);
}

void MenuController::refuseStart() {
    storeCarouselPosition();
    play(soundError);
}

void MenuController::storeCarouselPosition() {
    // Without a scrollbar the previously stored position stays as it is.
    if (eng::ui::Scrollbar* bar = carousel.cScrollbar.get()) keys::weizhi.write(bar->value());
}

// ---------------------------------------------------------------- helpers

eng::ui::Image* MenuController::shipImage(int shipId) const {
    // The layout's list may be shorter than the number of ships or hold empty references; both
    // cases end in null, which the callers test before use.
    if (shipId >= 0 && static_cast<size_t>(shipId) < carousel.characterImage.size())
        if (eng::ui::Image* img = carousel.characterImage[static_cast<size_t>(shipId)].get()) return img;
    if (shipId != kNoShip)
        eng::log::skipOnce("MenuController", "", eng::str("the layout has no image for ship ", shipId));
    return nullptr;
}

// The unlock and the refusal play even with the sound switched off: a refusal must be heard.
void MenuController::play(const eng::ClipPtr& clip) const {
    // A clip the layout left unset plays nothing.
    if (clip) eng::Audio::playClipAtPoint(clip, transform().position());
}

}  // namespace game

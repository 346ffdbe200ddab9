#include "content/scenes/HangarScene.h"

#include <array>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/scenes/MusicHolder.h"
#include "content/scenes/OptionsPanel.h"
#include "content/scenes/UiKit.h"
#include "content/sound/Sound.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/ads/BannerSizeProbe.h"
#include "game/screens/AttributeBar.h"
#include "game/screens/CarouselSlots.h"
#include "game/screens/HangarMenuTexts.h"
#include "game/screens/HangarTexts.h"
#include "game/screens/MenuController.h"
#include "game/screens/StoreAddresses.h"
#include "game/state/G_V_C.h"
#include "game/state/SceneNames.h"

namespace content {

namespace {

using namespace ui_kit;
using game::MenuController;
using game::hangar_texts::Caption;
namespace texts = game::hangar_texts;
namespace menu_texts = game::hangar_menu_texts;

// ---------------------------------------------------------------- geometry

// The carousel: a slot every kSlotWidth pixels. Slot k's centre lies k slot widths from the
// content's first half-view, so that the scroll value k / 28 centres it in the view, as the
// slot formulas expect (28 = the carousel length 30 less 2).
constexpr float kViewWidth = 1080.0f;
constexpr float kSlotWidth = 330.0f;
constexpr int kSlotSpan = 28;
constexpr float kCarouselHeight = 560.0f;
constexpr Vec2 kCarouselAt{0, 360};
constexpr float kShipSize = 150.0f;  // 375 when selected

// The boxes that both a button and its caption in every language group use.
constexpr Box kTopBar{kTop, {1080, 180}, {0, -90}};
constexpr Box kGems{kLeft, {440, 100}, {250, 0}};
constexpr Box kDifficulty{kRight, {288, 96}, {-190, 0}};
constexpr Box kSecondRow{kTop, {1080, 200}, {0, -290}};
constexpr Box kNews{kLeft, {240, 84}, {160, 20}};
constexpr Box kGift{kRight, {150, 150}, {-130, 20}};
// Centred under the gift, 130 from the edge: no wider than twice that, or it runs off the screen.
constexpr Box kGiftCaption{kRight, {260, 50}, {-130, -80}};
constexpr Box kBottomBar{kBottom, {1080, 150}, {0, 100}};
constexpr float kBottomStep = 260.0f;
constexpr Box kBottomButton{kCentre, {240, 96}};
constexpr Box kStart{kCentre, {620, 170}, {0, -690}};
constexpr Box kAttributes{kCentre, {920, 260}, {0, -345}};
constexpr float kAttributeRow = 76.0f;

constexpr Color kCaptionInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.78f};

Box bottomButton(int i) { return {kCentre, kBottomButton.size, {(static_cast<float>(i) - 1.5f) * kBottomStep, 0}}; }
Box attributeRow(int i) { return {kCentre, {880, 70}, {0, (1.0f - static_cast<float>(i)) * kAttributeRow}}; }

// The bottom bar's buttons, left to right, by the handler each is bound to (the story button is
// the story object of the layout).
constexpr std::array<const char*, 4> kBottomNames = {"ButtonMeun", "ButtonOptions", "storyObj", "GameQuit"};
constexpr std::array<void (MenuController::*)(), 4> kBottomHandlers = {
    &MenuController::ButtonMeun, &MenuController::ButtonOptions, &MenuController::ButtonStory, &MenuController::GameQuit};
constexpr std::array<Caption, 4> kBottomCaptions = {Caption::Data, Caption::Options, Caption::Story, Caption::Quit};
constexpr std::array<Caption, 3> kAttributeCaptions = {Caption::Attack, Caption::Speed, Caption::Energy};
constexpr std::array<float, 3> kAttributeFull = {15.0f, 10.0f, 15.0f};

// The red envelopes' handlers with the gems each pays.
struct Envelope {
    void (MenuController::*take)(int32_t);
    int32_t gems;
};
constexpr Envelope kEnvelopes[] = {
    {.take = &MenuController::HongBao1, .gems = 888},
    {.take = &MenuController::HongBao2, .gems = 1888},
    {.take = &MenuController::HongBao3, .gems = 2888},
};

eng::SpritePtr spriteOf(std::string_view name) { return eng::SpriteLibrary::global().find(name); }
eng::ClipPtr clipOf(std::string_view name) { return eng::AudioLibrary::global().find(name); }

// A nested canvas drawn above the screen's own: the hangar's panels cover its captions.
GameObject* overlay(GameObject* parent, const char* name, int order) {
    GameObject* o = filling(parent, name);
    auto* c = o->addComponent<eng::ui::Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
    return o;
}

// A flat shade over the whole screen that takes the presses meant for what lies under it.
void blocker(GameObject* parent) {
    auto* shade = picture(filling(parent, "Shade"), {}, true);
    shade->color = kDim;
}

// ---------------------------------------------------------------- the screen

void buildTopBar(GameObject* canvas, MenuController& menu) {
    GameObject* bar = node(canvas, "TopBar", kTopBar);
    GameObject* gems = node(bar, "Gems", kGems);
    picture(gems, art::kPanel);
    picture(node(gems, "GemIcon", {kLeft, {72, 72}, {56, 0}}), art::kGemIcon);
    // Room for the ten digits of the largest bank.
    menu.topBars.gasText = label(node(gems, "gasText", {kLeft, {330, 90}, {265, 0}}), 54, TextAnchor::MiddleLeft);

    GameObject* level = node(bar, "nanDu", kDifficulty);
    picture(level, {}, true)->color = Color{1, 1, 1, 0};
    menu.topBars.nanDu = level->addComponent<eng::ui::Button>();
    onClick(menu.topBars.nanDu.get(), menu, &MenuController::ButtonLevel);
    eng::ui::Image* badge = picture(node(level, "nanDuImage", {kCentre, kDifficulty.size}), art::difficultySprite(0));
    menu.topBars.nanDu->targetGraphic = badge;
    menu.topBars.nanDuImage = badge;
    menu.topBars.spriteNormal = spriteOf(art::difficultySprite(0));
    menu.topBars.spriteHard = spriteOf(art::difficultySprite(1));
    menu.topBars.spriteJinan = spriteOf(art::difficultySprite(2));
    menu.topBars.spriteEmeng = spriteOf(art::difficultySprite(3));
}

void buildSecondRow(GameObject* canvas, MenuController& menu) {
    GameObject* row = node(canvas, "SecondRow", kSecondRow);
    onClick(button(node(row, "OpenNewsButton", kNews), art::kButton), menu, &MenuController::OpenNewsButton);

    GameObject* ready = node(row, "giftButton", kGift);
    onClick(button(ready, art::kGift), menu, &MenuController::UserOptToWatchAd);
    menu.gift.giftButton = ready;
    GameObject* waiting = node(row, "giftButtonUn", kGift);
    picture(waiting, art::kGift)->color = Color{0.45f, 0.45f, 0.5f, 1.0f};
    menu.gift.giftButtonUn = waiting;
    menu.gift.giftUnText = label(node(waiting, "giftUnText", {kCentre, {220, 60}}), 40, TextAnchor::MiddleCenter);
    // Until the first gift check, 5 s after the start, the button waits with no time shown.
    ready->setActive(false);

    // The red envelopes stay hidden: nothing reads their keys back, so shown envelopes would pay
    // again at every visit.
    const std::array<const char*, 3> envelopes = {"hongbaoObj1", "hongbaoObj2", "hongbaoObj3"};
    static_assert(std::size(kEnvelopes) == 3);
    std::array<eng::ObjRef*, 3> fields = {&menu.gift.hongbaoObj1, &menu.gift.hongbaoObj2, &menu.gift.hongbaoObj3};
    for (size_t i = 0; i < envelopes.size(); ++i) {
        GameObject* env = node(row, envelopes[i], {kLeft, {96, 128}, {340.0f + 110.0f * static_cast<float>(i), 20}});
        onClick(button(env, art::kRedEnvelope), menu, kEnvelopes[i].take, kEnvelopes[i].gems);
        env->setActive(false);
        *fields[i] = env;
    }
}

void buildCarousel(GameObject* canvas, MenuController& menu) {
    GameObject* view = node(canvas, "Carousel", {kCentre, {kViewWidth, kCarouselHeight}, kCarouselAt});
    // The band takes the presses between the ships, so the whole strip drags.
    picture(view, {}, true)->color = Color{0.55f, 0.7f, 1.0f, 0.08f};
    const float contentWidth = kViewWidth + kSlotWidth * static_cast<float>(kSlotSpan);
    GameObject* ships = node(view, "Ships", {kLeft, {contentWidth, kCarouselHeight}, {0, 0}, {0.0f, 0.5f}});
    menu.carousel.characterImage.assign(game::G_V_C::kShipCount, nullptr);
    for (int id = 0; id < game::G_V_C::kShipCount; ++id) {
        const int slot = game::carousel::slotOfShip(id);
        const float x = kViewWidth * 0.5f + kSlotWidth * static_cast<float>(slot < 0 ? 0 : slot);
        GameObject* o = node(ships, ("ship" + std::to_string(id)).c_str(), {kLeft, {kShipSize, kShipSize}, {x, 0}});
        auto* img = picture(o, art::shipExists(id) ? art::shipPortraitSprite(id) : std::string{});
        menu.carousel.characterImage[static_cast<size_t>(id)] = img;
        // There is no ship 19; its entry exists so that every id has one, and no slot shows it.
        if (slot < 0) o->setActive(false);
    }
    auto* scroll = view->addComponent<eng::ui::ScrollRect>();
    scroll->content = &eng::ui::RectTransform::of(*ships);
    scroll->vertical = false;

    GameObject* barObj = node(canvas, "cScrollbar", {kCentre, {560, 12}, kCarouselAt - Vec2{0, kCarouselHeight * 0.5f + 24}});
    picture(barObj, {})->color = Color{1, 1, 1, 0.15f};
    GameObject* handle = filling(barObj, "Handle");
    picture(handle, {})->color = Color{0.6f, 0.85f, 1.0f, 0.8f};
    auto* bar = barObj->addComponent<eng::ui::Scrollbar>();
    bar->direction = eng::ui::Direction::LeftToRight;
    bar->handleRect = &eng::ui::RectTransform::of(*handle);
    scroll->horizontalScrollbar = bar;
    menu.carousel.cScrollbar = bar;

    // The selection follows the carousel's own release and end of drag: a release after a press
    // elsewhere (on a button, say) leaves it alone, and so does the glide, which moves the bar
    // every frame.
    auto* trigger = view->addComponent<eng::ui::EventTrigger>();
    eng::Ref<MenuController> ref(&menu);
    auto select = [ref] {
        if (MenuController* m = ref.get()) m->OnPointer();
    };
    trigger->pointerUp.add(select);
    trigger->endDrag.add(select);
}

void buildShipPanel(GameObject* canvas, MenuController& menu) {
    MenuController::Carousel& c = menu.carousel;
    c.nameText = label(node(canvas, "nameText", {kCentre, {1000, 100}, {0, -10}}), 76, TextAnchor::MiddleCenter);
    // Nearly the screen's width: the longest conditions (Japanese) take three lines at every size,
    // also where small pixel sizes round each glyph wider.
    c.fhText = label(node(canvas, "fhText", {kCentre, {1040, 150}, {0, -125}}), 34, TextAnchor::MiddleCenter);

    GameObject* panel = node(canvas, "Attributes", kAttributes);
    picture(panel, art::kPanel);
    std::array<eng::Ref<eng::ui::Text>*, 3> numbers = {&c.attrText, &c.skillText, &c.engText};
    const std::array<const char*, 3> numberNames = {"attrText", "skillText", "engText"};
    for (size_t i = 0; i < numbers.size(); ++i) {
        GameObject* row = node(panel, ("Row" + std::to_string(i)).c_str(), attributeRow(static_cast<int>(i)));
        GameObject* frame = node(row, "Bar", {kCentre, {400, 40}, {40, 0}});
        picture(frame, art::kMpBarFrame);
        auto* fill = picture(filling(frame, "Fill", 8.0f), art::kMpBarFill);
        fill->filled = true;
        auto* number = label(node(row, numberNames[i], {kRight, {140, 70}, {-80, 0}}), 48, TextAnchor::MiddleCenter);
        *numbers[i] = number;
        auto* bar = row->addComponent<game::AttributeBar>();
        bar->source = number;
        bar->fill = fill;
        bar->fullValue = kAttributeFull[i];
    }

    GameObject* price = node(canvas, "unlockObj", {kCentre, {920, 110}, {0, -540}});
    c.unlockObj = price;
    picture(node(price, "PriceIcon", {kLeft, {70, 70}, {120, 0}}), art::kGemIcon);
    c.gemNumText = label(node(price, "gemNumText", {kLeft, {300, 90}, {310, 0}}), 54, TextAnchor::MiddleLeft);
    GameObject* unlock = node(price, "unlockButton", {kRight, {330, 100}, {-190, 0}});
    c.unlockButton = button(unlock, art::kButton);
    c.buyText = onButton(label(filling(unlock, "buyText"), 42, TextAnchor::MiddleCenter));

    GameObject* holder = node(canvas, "startBtnObj", kStart);
    c.startBtnObj = holder;
    menu.carousel.startButton = button(filling(holder, "startButton"), art::kButtonGreen);
}

void buildBottomBar(GameObject* canvas, MenuController& menu) {
    GameObject* bar = node(canvas, "BottomBar", kBottomBar);
    for (size_t i = 0; i < kBottomNames.size(); ++i) {
        GameObject* b = node(bar, kBottomNames[i], bottomButton(static_cast<int>(i)));
        onClick(button(b, art::kButton), menu, kBottomHandlers[i]);
        if (i == 2) menu.topBars.storyObj = b;
    }
}

// One language's captions, laid over the buttons they name. The groups start hidden; the
// hangar's start shows the one of the language in force.
GameObject* buildLanguageGroup(GameObject* canvas, const char* name, int lang) {
    GameObject* group = filling(canvas, name);
    auto put = [lang](GameObject* parent, const char* n, const Box& b, Caption c, int size) {
        eng::ui::Text* t = label(node(parent, n, b), size, TextAnchor::MiddleCenter, kCaptionInk);
        t->text = std::string(texts::caption(c, lang));
        return t;
    };
    GameObject* top = node(group, "SecondRow", kSecondRow);
    onButton(put(top, "News", kNews, Caption::News, 38));
    put(top, "Gift", kGiftCaption, Caption::Gift, 32);
    GameObject* attributes = node(group, "Attributes", kAttributes);
    for (size_t i = 0; i < kAttributeCaptions.size(); ++i) {
        GameObject* row = node(attributes, ("Row" + std::to_string(i)).c_str(), attributeRow(static_cast<int>(i)));
        put(row, "Label", {kLeft, {220, 70}, {140, 0}}, kAttributeCaptions[i], 36);
    }
    onButton(put(group, "Start", kStart, Caption::Start, 72));
    GameObject* bottom = node(group, "BottomBar", kBottomBar);
    for (size_t i = 0; i < kBottomCaptions.size(); ++i)
        onButton(put(bottom, kBottomNames[i], bottomButton(static_cast<int>(i)), kBottomCaptions[i], 38));
    group->setActive(false);
    return group;
}

void buildLanguageGroups(GameObject* canvas, MenuController& menu) {
    menu.captions.textObj_en = buildLanguageGroup(canvas, "textObj_en", 0);
    menu.captions.textObj_cn = buildLanguageGroup(canvas, "textObj_cn", 1);
    menu.captions.textObj_tw = buildLanguageGroup(canvas, "textObj_tw", 2);
    menu.captions.textObj_jap = buildLanguageGroup(canvas, "textObj_jap", 3);
    menu.captions.textObj_hw = buildLanguageGroup(canvas, "textObj_hw", 4);
    // Each language's START dims with the button when a locked ship puts it out of use.
    for (const eng::ObjRef& group : {menu.captions.textObj_en, menu.captions.textObj_cn, menu.captions.textObj_tw,
                                     menu.captions.textObj_jap, menu.captions.textObj_hw})
        if (GameObject* start = group->transform().find("Start"))
            menu.carousel.startButton->alsoTinted.emplace_back(start->getComponent<eng::ui::Text>());
}

// ---------------------------------------------------------------- the panels

// The labels' font; the averages and totals take three quarters of it, so that their four lines
// a group stand level with the labels' three.
constexpr int kStatisticsFont = 48;

void buildStatisticsPage(GameObject* page, MenuController::StatisticsPage& stats) {
    stats.dataziZonggon = label(node(page, "dataziZonggon", {kTopLeft, {440, 900}, {300, -470}}), kStatisticsFont,
                                TextAnchor::UpperLeft);
    // Each best sits on the line under its label: the labels are three lines apart.
    const std::array<eng::Ref<eng::ui::Text>*, 5> bests = {&stats.datagemText, &stats.datawaveText,
                                                           &stats.datakillsText, &stats.datadeathText,
                                                           &stats.datatimeText};
    const std::array<const char*, 5> names = {"datagemText", "datawaveText", "datakillsText", "datadeathText",
                                              "datatimeText"};
    const float line = static_cast<float>(kStatisticsFont) * 1.2f;
    for (size_t i = 0; i < bests.size(); ++i) {
        const float y = -20.0f - line * (3.0f * static_cast<float>(i) + 1.0f) - line * 0.5f;
        *bests[i] = label(node(page, names[i], {kTopLeft, {420, line}, {300, y}}), kStatisticsFont,
                          TextAnchor::MiddleLeft, Color{1.0f, 0.9f, 0.3f, 1.0f});
    }
    stats.dataziText = label(node(page, "dataziText", {kTopRight, {420, 1000}, {-230, -520}}), kStatisticsFont * 3 / 4,
                             TextAnchor::UpperLeft, Color{0.75f, 0.88f, 1.0f, 1.0f});
}

void buildMenuOverlay(GameObject* canvas, MenuController& menu) {
    GameObject* ground = overlay(canvas, "meunGroundObj", 10);
    menu.menuOverlay.meunGroundObj = ground;
    blocker(ground);
    // An opaque backing under the panel, so the pages read on their own and not over the ships.
    picture(node(ground, "Backing", {kCentre, {920, 1420}}), {})->color = Color{0.04f, 0.06f, 0.11f, 1.0f};
    GameObject* panel = node(ground, "Panel", {kCentre, {1000, 1500}});
    picture(panel, art::kPanelDark);
    // One line for the overlay's title and the options' messages (two lines of the longest fit),
    // clear of the close button.
    menu.menuOverlay.optionsandmeunText = label(node(panel, "optionsandmeunText", {kTop, {660, 150}, {0, -100}}), 56,
                                    TextAnchor::MiddleCenter);
    onClick(iconButton(panel, "ButtonBack", {kTopRight, {110, 110}, {-80, -90}}, art::kCloseIcon), menu,
            &MenuController::ButtonBack);

    GameObject* left = node(panel, "leftObj", {kLeft, {24, 1100}, {40, -60}});
    picture(left, {})->color = Color{0.35f, 0.65f, 1.0f, 0.6f};
    menu.menuOverlay.leftObj = left;
    // The options' buttons in the middle of the panel, under the title line that they write.
    GameObject* right = node(panel, "rightObj", {kCentre, {900, 700}, {0, -160}});
    buildOptionsPanel(right, menu.menuOverlay.optionsandmeunText.get());
    menu.menuOverlay.rightObj = right;
    GameObject* page = node(panel, "dataEare", {kTop, {960, 1100}, {0, -180}, {0.5f, 1.0f}});
    menu.statisticsPage.dataEare = page;
    buildStatisticsPage(page, menu.statisticsPage);
}

void buildFollowPanel(GameObject* canvas, MenuController& menu, int lang) {
    GameObject* area = overlay(canvas, "eare10", 20);
    menu.followPanel.eare10 = area;
    blocker(area);
    GameObject* panel = node(area, "Panel", {kCentre, {900, 760}});
    picture(panel, art::kPanel);
    label(node(panel, "Title", {kTop, {700, 110}, {0, -90}}), 64, TextAnchor::MiddleCenter)->text =
        std::string(menu_texts::pick(menu_texts::kFollowTitle, lang));
    picture(node(panel, "Gem", {kCentre, {150, 150}, {-200, 90}}), art::kGemIcon);
    label(node(panel, "Amount", {kCentre, {380, 120}, {90, 90}}), 76, TextAnchor::MiddleLeft,
          Color{1.0f, 0.9f, 0.3f, 1.0f})
        ->text = "+100000";
    label(node(panel, "Message", {kCentre, {800, 150}, {0, -80}}), 40, TextAnchor::MiddleCenter)->text =
        std::string(menu_texts::pick(menu_texts::kFollowOffer, lang));
    GameObject* go = node(panel, "goTapButton10", {kBottom, {360, 120}, {0, 110}});
    menu.followPanel.goTapButton10 = button(go, art::kButtonGreen);
    onClick(menu.followPanel.goTapButton10.get(), menu, &MenuController::EnterURLButton);
    onButton(label(filling(go, "Label"), 54, TextAnchor::MiddleCenter))->text =
        std::string(menu_texts::pick(menu_texts::kFollowButton, lang));
    menu.followPanel.xButton10 = iconButton(panel, "xButton10", {kTopRight, {100, 100}, {-70, -70}}, art::kCloseIcon);
    onClick(menu.followPanel.xButton10.get(), menu, &MenuController::Close10WButten);
    menu.followPanel.tiaozhuanUrl = game::store_addresses::chinaPage();
}

// Over the carousel and the ship's texts, on the results screen's shade and panel.
void buildGiftPanel(GameObject* canvas, MenuController& menu) {
    GameObject* area = overlay(canvas, "giftEare", 30);
    menu.gift.giftEare = area;
    const GiftPanel gift = giftPanel(area, {0, 200});
    menu.gift.giftImage = gift.image;
    menu.gift.giftAddText = gift.amount;
}

void buildHangar(eng::Engine& e) {
    buildScreenBase(e);
    buildMusic(e, {sound::kHangarMusic});
    GameObject* canvas = buildCanvas(e, "Hangar", 0);
    auto* menu = canvas->addComponent<MenuController>();
    menu->soundButton = clipOf(sound::kClick);
    menu->soundjiesuo = clipOf(sound::kUnlock);
    menu->soundError = clipOf(sound::kRefuse);
    menu->soundjinpai = clipOf(sound::kReward);

    picture(filling(canvas, "Backdrop"), art::backdropSprite(0));
    buildTopBar(canvas, *menu);
    buildSecondRow(canvas, *menu);
    buildCarousel(canvas, *menu);
    buildShipPanel(canvas, *menu);
    buildBottomBar(canvas, *menu);
    buildLanguageGroups(canvas, *menu);

    const int lang = game::G_V_C::languageNum;
    buildMenuOverlay(canvas, *menu);
    buildFollowPanel(canvas, *menu, lang);
    buildGiftPanel(canvas, *menu);

    e.createObject("BannerSizeProbe")->addComponent<game::BannerSizeProbe>();

    onClick(menu->carousel.startButton.get(), *menu, &MenuController::GAMESTART);
    eng::Ref<MenuController> ref(menu);
    menu->carousel.unlockButton->onClick.add([ref] {
        if (MenuController* m = ref.get()) m->UnlockCharacter(0);
    });
}

}  // namespace

void registerHangarScene(eng::Engine& engine) { engine.registerScene(game::scene::Main, buildHangar); }

}  // namespace content

#pragma once
// The hangar's controller (scene "Main"): loads the stored state into the global state when the
// screen starts, shows the statistics page, runs the ship carousel with each ship's texts, sells
// ships for gems and starts a battle through the loading scene.
//
// The hangar's start is the only reader of the stored gem bank, best score, bombs, bonus-ship
// uses, unlocks and difficulty: the battle and the results screen work on the global state and
// only write those keys, so every arrival here refreshes the global state from the store.
//
// The scene builder sets the sounds and the wiring, grouped by panel: the carousel with the
// selected ship's texts and buttons, the top bars, the menu overlay, the gift, the follow panel,
// the statistics page and the captions of each language. The screen's own state further down is
// never set by it.
//
// It also pays the hangar's gem gifts (the timed ad gift, the red envelopes, the follow reward),
// each through the one gift panel, and runs the menu overlay, the follow-reward panel, the
// difficulty button, the story button and quitting.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/screens/GiftPayout.h"
#include "game/state/Languages.h"
#include "game/state/SettingsKeys.h"

namespace game {

class MenuController : public eng::ComponentOf<MenuController> {
public:
    // ---- layout: the sounds and the values the layout may set
    eng::ClipPtr soundButton;
    eng::ClipPtr soundjiesuo;  // a ship unlocked
    eng::ClipPtr soundError;   // a refusal
    eng::ClipPtr soundjinpai;  // gems from a gift
    float timerSB = 0.0f;
    int32_t timeJg = 5;  // minutes between ad gifts

    // ---- the scene's wiring, by panel (the fields keep the names the scene builder and the
    // tests look for)
    struct Carousel {  // the ship carousel with the selected ship's texts, price and buttons
        eng::Ref<eng::ui::Scrollbar> cScrollbar;  // its value 0..1 is the position
        std::vector<eng::Ref<eng::ui::Image>> characterImage;  // by ship id, 22 (19 has no slot)
        eng::Ref<eng::ui::Text> nameText;
        eng::Ref<eng::ui::Text> fhText;  // condition text of the selected ship
        eng::Ref<eng::ui::Text> zfText;
        eng::Ref<eng::ui::Text> attrText;   // attack of the selected ship
        eng::Ref<eng::ui::Text> skillText;  // speed
        eng::Ref<eng::ui::Text> engText;    // energy
        eng::Ref<eng::ui::Button> unlockButton;
        eng::ObjRef unlockObj;  // the price and the unlock button, shown while the ship is locked
        eng::Ref<eng::ui::Text> buyText;
        eng::Ref<eng::ui::Text> gemNumText;
        eng::Ref<eng::ui::Button> startButton;  // interactable only for an owned ship
        eng::Ref<eng::ui::Text> startText;
        eng::ObjRef startBtnObj;
    };
    struct TopBars {  // the bank, the difficulty button and the bottom bar's story button
        eng::Ref<eng::ui::Text> gasText;
        eng::Ref<eng::ui::Button> nanDu;
        eng::Ref<eng::ui::Image> nanDuImage;
        eng::SpritePtr spriteNormal;
        eng::SpritePtr spriteHard;
        eng::SpritePtr spriteJinan;
        eng::SpritePtr spriteEmeng;
        eng::ObjRef storyObj;
    };
    struct MenuOverlay {  // the backdrop of the statistics and options pages
        eng::ObjRef meunGroundObj;
        eng::ObjRef leftObj;   // shown with the statistics page
        eng::ObjRef rightObj;  // shown with the options page
        eng::Ref<eng::ui::Text> optionsandmeunText;
    };
    struct Gift {  // the timed ad gift's button, the red envelopes and the panel every payout shows
        eng::ObjRef giftButton;
        eng::ObjRef giftButtonUn;
        eng::Ref<eng::ui::Text> giftUnText;
        eng::ObjRef hongbaoObj1;
        eng::ObjRef hongbaoObj2;
        eng::ObjRef hongbaoObj3;
        eng::ObjRef giftEare;  // the panel that every payout shows
        eng::Ref<eng::ui::Image> giftImage;
        eng::Ref<eng::ui::Text> giftAddText;
    };
    struct FollowPanel {  // the follow-reward panel
        std::string tiaozhuanUrl;  // its store page for simplified Chinese on Android
        eng::ObjRef buttonX;
        eng::ObjRef eare10;
        eng::Ref<eng::ui::Button> goTapButton10;
        eng::Ref<eng::ui::Button> xButton10;
    };
    struct StatisticsPage {
        eng::ObjRef dataEare;
        eng::Ref<eng::ui::Text> datagemText;     // best gems of one battle
        eng::Ref<eng::ui::Text> datawaveText;    // best wave
        eng::Ref<eng::ui::Text> datakillsText;   // best score
        eng::Ref<eng::ui::Text> datadeathText;   // total deaths
        eng::Ref<eng::ui::Text> datatimeText;    // longest battle
        eng::Ref<eng::ui::Text> dataziText;      // averages and totals
        eng::Ref<eng::ui::Text> dataziZonggon;   // their labels
    };
    struct Captions {  // the captions of each language, one group shown
        eng::ObjRef textObj_cn;
        eng::ObjRef textObj_tw;
        eng::ObjRef textObj_jap;
        eng::ObjRef textObj_hw;
        eng::ObjRef textObj_en;
    };
    Carousel carousel;
    TopBars topBars;
    MenuOverlay menuOverlay;
    Gift gift;
    FollowPanel followPanel;
    StatisticsPage statisticsPage;
    Captions captions;

    // The per-ship attack, speed and energy shown by the carousel, by ship id.
    static const std::vector<float>& attackTable();
    static const std::vector<float>& speedTable();
    static const std::vector<float>& energyTable();

    void awake() override;
    void start() override;
    void update() override;

    // The selection: the carousel's position picks a slot, and its ship becomes the one the start
    // and unlock buttons act on, with its name, condition, numbers and ownership shown.
    void OnPointer();
    // Buys the selected ship; the argument is ignored, the price is the ship's own.
    void UnlockCharacter(int gemPay);
    // The road into the battle: the ship's start gate, ownership, the run's reset, "Loading".
    void GAMESTART();

    // ---- gifts, rewards, panels and difficulty (MenuControllerGifts.cpp)
    // Sets the gift button's state and its waiting text from the stored gift time; the refresh
    // timer calls it, as the last step of each frame.
    void ShuaxinGuanggao();
    // The ready gift button: asks this object's rewarded-ad bridge for a video.
    void UserOptToWatchAd();
    // A rewarded video's reward: pays the ad gift (in the hangar only) and restarts the wait.
    void GiftAddGem();
    // Hides the gift panel 3 s after a payout, then shows and stores the bank. Every payout
    // starts one; none cancels another.
    eng::Routine CloseGiftAdd();
    // The red envelopes, each paying the amount its button passes.
    void HongBao1(int32_t addGem);
    void HongBao2(int32_t addGem);
    void HongBao3(int32_t addGem);
    // The follow reward, paid by the follow button.
    void GZ10W(int32_t addGem);
    // The follow button: the reward once per installation, then the store page.
    void EnterURLButton();
    // The menu overlay on its statistics page, on its options page, and closed.
    void ButtonMeun();
    void ButtonOptions();
    void ButtonBack();
    // The follow-reward panel, shown by the news button and hidden by its own close button.
    void OpenNewsButton();
    void Close10WButten();
    // The story screen, and back from there.
    void ButtonStory();
    // The difficulty button: 0 → 1 → 2 → 3 → 0, saved as "nandu".
    void ButtonLevel();
    void GameQuit();

    // The screen's state, for tests and the printed state.
    int32_t selectedShip() const { return cID; }
    int32_t shipsBought() const { return payNum; }
    bool pointerHeld() const { return isMove; }

private:
    void grantAlwaysOwnedShips();
    void countShipsBought();
    void tintLockedShips();
    void showFollowPanelOnce();
    void writeStatisticsPage();
    void alignStatisticsBests();
    void showLanguageGroup();
    void showDifficulty();
    void seedGiftTime();

    void glide();
    void followPointer();
    void writeShipTexts();
    void scaleShipImages();
    void showOwnership();
    bool passesStartGate() const;
    void spendStartUse();
    void refuseStart();
    void storeCarouselPosition();

    void giftRefreshStep();
    gift_payout::Panel giftPanel() const;
    void payout(int32_t gems, const std::function<void()>& ownStep);
    void takeEnvelope(int32_t addGem, const IntKey& key, const eng::ObjRef& envelope);
    void showWait(int32_t minutes);
    void SoundButton();
    // The overlay on one page: its title by language, the side it shows, and the statistics
    // shown with it or hidden.
    void openMenuPage(const language::Texts5& title, const eng::ObjRef& side, bool statistics);

    // The ship's image, or null (logged once) when the layout has no image for that id.
    eng::ui::Image* shipImage(int shipId) const;
    void play(const eng::ClipPtr& clip) const;

    // ---- the screen's own state
    float cSpeed = 0.0f;          // velocity of the carousel's glide, kept between frames
    float characterNum = 30.0f;   // carousel length n of the slot formulas
    bool isMove = true;           // the pointer is held: no glide
    eng::Ref<eng::ui::Image> curImage;
    int32_t cID = 0;              // ship id of the selected slot
    int32_t chooseID = 0;
    float timer = 0.0f;
    float timerGift = 0.0f;
    int32_t giftShowOnce = 1;
    float timergiftUn = 0.0f;     // scaled seconds since the screen started, for the gift check
    float rte = 5.0f;             // value of timergiftUn at which the next gift check runs
    float timerHongbao = 0.0f;
    int32_t hour1 = 0, minute1 = 0, second1 = 0;  // longest battle; hour1 stays 0
    float times1 = 0.0f;
    int32_t hour2 = 0, minute2 = 0, second2 = 0;  // average battle; hour2 stays 0
    float times2 = 0.0f;
    int32_t hour3 = 0, minute3 = 0, second3 = 0;  // total playing time
    float times3 = 0.0f;
    int32_t payNum = 0;           // ships bought, counted at start
    eng::TweenHandle giftImageTween;  // the gift picture's scale-in
};

}  // namespace game

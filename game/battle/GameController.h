#pragma once
// The battle director: the one component on the battle scene's object tagged GameController.
//
// When it starts it creates the ship, resets the battle's values in the global state, applies the
// ship's MP table, counts the battle in the statistics and sets the panel titles in the player's
// language. Each frame it refreshes the gem, bomb and MP displays and the special-weapon icon, and
// runs the combo window and the battle clock, all in scaled time (they stand still while paused).
// Others call its kill combo, bomb button, counter pulses, gem pop-up and wave banner.
//
// Every timed routine runs on the director itself, whoever asked for it: the pulse a bomb
// pick-up starts, or the gems of a combo reward, go on after that pick-up or the ship is gone,
// and end only with the battle scene. A second call starts a second routine beside the first.
//
// The pause panel with its supply store, the death panel with its revives, and the ways out of
// the battle (to the results, a restart, back to the hangar) are operations of the director too;
// every way out sets the time scale to 1 first, so that the next scene does not start frozen.
//
// The scene builder sets the wiring, grouped by panel: the HUD, the pause panel with its supply
// store, the death panel. The store's rule itself (prices, purse and bank, once a battle) is
// SupplyStore's; the director shows it.
#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/battle/SupplyStore.h"
#include "game/player/ShipDirector.h"

namespace game {

class ShipControl;

class GameController : public eng::ComponentOf<GameController>, public ShipDirector {
public:
    static constexpr int kStoreBoosts = SupplyStore::kBoosts;

    // ---- templates and sounds
    eng::ObjRef character;  // the player's ship, created at battle start and on each revive
    eng::ClipPtr soundWave;
    eng::ObjRef ComboGemObj;  // one gem pick-up per gem of a combo reward, created at the ship
    eng::ClipPtr soundButton;
    eng::ClipPtr soundNoBoom;
    eng::ObjRef reviveAddBomb;

    // ---- the scene's wiring, by panel (the fields keep the names the scene builder and the
    // tests look for)
    struct Hud {
        eng::Ref<eng::ui::Text> textGem;
        eng::Ref<eng::ui::Text> textBoom;
        eng::Ref<eng::ui::Image> wavesImage;  // the banner's backdrop; only its vertical scale changes
        eng::Ref<eng::ui::Text> waveText;
        eng::Ref<eng::ui::Text> waveNumText;
        eng::Ref<eng::ui::Text> gemSingleText;
        eng::Ref<eng::Component> playerController;  // the live ship's control, taken by the bomb button
        eng::Ref<eng::ui::Slider> sliderBar;
        eng::Ref<eng::ui::Image> skillImage;
        std::vector<eng::SpritePtr> skillUI;  // icons by special weapon id 0..13; 0 while none is held
        eng::ObjRef skillGuangdian;           // the MP bar's glow
        eng::Ref<eng::ui::Text> surMp;
        eng::Ref<eng::ui::Text> totalMp;
        eng::Ref<eng::ui::Text> comboText;     // shown at local x 0, hidden at local x 1000
        eng::Ref<eng::ui::Text> comboGemText;  // likewise
        eng::Ref<eng::ui::Text> timeText;
    };
    struct DeathPanel {
        eng::ObjRef endGUI;
        eng::ObjRef contiuneGround;
        eng::Ref<eng::ui::Text> reviveTextGas;
        eng::Ref<eng::ui::Button> reviveButtomGas;
        eng::Ref<eng::ui::Button> reviveButtomAds;
        eng::Ref<eng::ui::Button> reviveButtomHome;
        eng::Ref<eng::ui::Text> reviveTextTotalGem;
        eng::Ref<eng::ui::Text> continueText;
    };
    struct PausePanel {  // the pause panel with its supply store
        eng::ObjRef pauseGUI;
        eng::Ref<eng::ui::Image> PAUSE_Image;
        eng::Ref<eng::ui::Button> pauseGoon;
        eng::Ref<eng::ui::Button> pauseHome;
        eng::Ref<eng::ui::Button> pauseSound;
        eng::Ref<eng::ui::ToggleGroup> itemsObj;
        eng::Ref<eng::ui::Image> itemTextGround;
        eng::Ref<eng::ui::Button> itemBuy;
        std::array<eng::Ref<eng::ui::Toggle>, kStoreBoosts> toggles;
        eng::Ref<eng::ui::Text> ItemsText;
        eng::Ref<eng::ui::Button> buyButton;
        eng::Ref<eng::ui::Text> buyText;
        eng::Ref<eng::ui::Text> buyGemText;
        eng::Ref<eng::ui::Text> collectGemText;
        eng::ObjRef collectUIObj;
        std::array<eng::Ref<eng::ui::Image>, kStoreBoosts> itemImage;
        eng::ObjRef meunGroundObj;
        eng::Ref<eng::ui::Text> optionsandmenu;
        eng::Ref<eng::ui::Text> paueseText;
    };
    Hud hud;
    DeathPanel deathPanel;
    PausePanel pausePanel;

    // ---- values
    int reviveTimce = 5;
    int adsTimce = 1;
    float comboTime = 2.0f;  // seconds left in the combo window
    bool comboReset = false;  // the combo has been cleared and its counter hidden
    int gemNum = 0;           // size of the last combo reward
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    float timerSpend = 0.0f;  // the battle clock, scaled seconds

    // The equiment3Lv and skillTimeFactor of a ship; an id outside 0..21 changes nothing.
    void MpMax(int shipId);
    // One kill for the combo (only while the combo boost is bought); may start a reward.
    void ComboAdd();
    eng::Routine ComboReward(int gemCount);
    // The bomb button: the ship's bomb, and the no-bomb feedback when none is left afterwards.
    void TakeABoom();
    void BoomUIText() override;
    eng::Routine BoomText();
    void GemUIText();
    eng::Routine GetGemText();
    // "+n" over the gem counter, fading out over 51 rendered frames.
    void GemSingleText(int n);
    eng::Routine ScoreSingleAm();
    // Sets the banner's texts for wave w and slides the banner in and out.
    void WaveUIText(int wave);
    eng::Routine WaveUI();

    // ---- pause panel and supply store
    // The pause button calls both: the panel slides in, and time stops 0.02 s later, when the
    // slide has ended. Neither does anything while the death panel shows or a restart is pending.
    void PauseGUI();
    void PauseDelaysoon();
    eng::Routine PauseDelay1();
    // A store toggle changed to chick: a toggle turned on shows its boost.
    void OnToggleChick(bool chick);
    // Buys the chosen boost, when this battle's gems and the bank both cover its price.
    void ButtonItemsBuy();
    void BuyButton(bool iscanBuy, int payGemNum);
    void BuySuccessUI(int gemNum);
    void BuyFailUI();
    // Continue: time runs again at once, the panel hides when its parts have slid out.
    void PauseGoon();
    eng::Routine PauseGUIOff();
    void ButtonOptions();
    void ButtonBack();
    // The button click, while the sound is on.
    void SoundButton();

    // ---- death, revives and leaving the battle
    // The ship's death, both in its frame: the panel 1.5 s later with its prices, the freeze with it.
    void EndGUIDelay() override;
    void DeadPauseDelay() override;
    eng::Routine EndGUI();
    eng::Routine PauseDelay();
    // The gem revive at 600 - 250 x reviveNum gems from the bank.
    void GemRevive();
    // The ad revive: asks the rewarded-ad bridge on this object for a video; its reward revives.
    void FuhuoButton();
    // A new ship and play again; nothing while a ship is alive.
    void Revive();
    void EndMenu();
    // The battle again 0.5 s later, from a new run's values; a second press meanwhile is ignored.
    void Restart();
    eng::Routine RestartDelay();
    void ReturnMain();

    // What the ship asks of the director besides its death: its no-bomb sound.
    eng::ClipPtr noBoomClip() const override { return soundNoBoom; }

    void awake() override;
    void start() override;
    void update() override;

private:
    void createShip();
    void resetBattleValues();
    void countBattle();
    void refreshDisplays();
    void refreshMp();
    void refreshSkillIcon();
    void stepCombo();
    void stepClock();
    ShipControl* liveShipControl();
    eng::Routine pulse(eng::Ref<eng::ui::Text> text, float step);
    bool pauseBlocked() const;
    std::array<eng::GameObject*, 8> pauseParts() const;
    void slidePauseParts(bool in);
    void showBoost(int index);
    bool buyBoost(int index);
    void offerRevive();

    // The pause panel opens only when closed and closes only when open: time stops only while it
    // is open, and a second press while its parts slide in or out cannot leave them astray.
    enum class PauseState { closed, open, closing };
    PauseState pauseState_ = PauseState::closed;
    bool restartPending_ = false;
};

}  // namespace game

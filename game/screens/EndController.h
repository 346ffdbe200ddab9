#pragma once
// The results screen's controller, on scene "End", which the battle loads when a run ends.
//
// Its start, all in the first frame: the difficulty badge, the restart button (hidden after a run
// with one of the bonus ships 15, 16 and 17, whose every start spends a use), the tip, the labels
// and the watch-ad offer in the player's language, one of the backdrops at random, the count-ups of
// the run's gems and wave, the bank line, then the gem bank and the nine run statistics stored in
// one batch, and last the medal routine. The count-ups run for a second; the texts follow them
// until 1.5 s and keep their last values after that.
//
// The medal compares this run's gems with the best single run stored before it: the start reads
// that best into data_singlegem and writes a new best to the store only, so the global field
// still holds the earlier best while the medal is decided. Large hauls also earn uses of the bonus
// ships; they are counted and stored at once, so leaving the screen early keeps them, and only
// their badges come one after another.
//
// The watch-ad button asks the rewarded-ad bridge on this object for a video; the bridge pays the
// gift back through GiftAddGem. Restart goes through "Loading" with the same ship; the return
// goes through "EndAds" on every platform but the iPhone, which goes straight to the hangar.
//
// The fields are the screen's layout (set by the scene builder). Every step that finds one unset
// logs it once and skips that part.
#include <cstdint>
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
#include "engine/ui/Text.h"
#include "game/screens/GiftPayout.h"

namespace game {

class EndController : public eng::ComponentOf<EndController> {
public:
    // The watch-ad offer announces the run's gems plus this, and the video's gift pays the same.
    static constexpr int32_t kGiftBase = 500;
    static constexpr float kCountUpTime = 1.0f;
    static constexpr float kCountUpShown = 1.5f;  // the texts follow the count-ups this long
    static constexpr float kGiftShown = gift_payout::kGiftShown;
    static constexpr float kRestartDelay = 0.5f;

    enum class Medal { none, gold, silver, bronze };
    // g, this run's gems, against b, the best single run before it. Gold asks g >= b in whole
    // numbers; silver and bronze compare g with b x 0.8 and b x 0.5 in single precision, where
    // 375 x 0.8 comes out at exactly 300.
    static Medal medalFor(int32_t g, int32_t b);

    eng::Ref<eng::ui::Text> totalGemText;
    eng::Ref<eng::ui::Text> gemText;
    eng::Ref<eng::ui::Text> waveText;
    std::vector<eng::SpritePtr> nanDuImage;  // by difficulty 0..3
    eng::Ref<eng::ui::Image> nanDu;
    eng::ClipPtr soundButton;
    eng::ClipPtr soundjiesuo;  // silver and bronze
    eng::ClipPtr soundjinpai;  // gold, each bonus use, the gift
    eng::Ref<eng::ui::Image> jiangpai;
    eng::Ref<eng::ui::Image> fenghuangAdd;  // the badge of a use of ship 15
    eng::Ref<eng::ui::Image> zhanfuAdd;     // ship 16
    eng::Ref<eng::ui::Image> feicuiAdd;     // ship 17
    eng::SpritePtr jinpai;
    eng::SpritePtr yinpai;
    eng::SpritePtr tongpai;
    eng::SpritePtr putong;  // no medal
    eng::SpritePtr fenghuang;
    eng::SpritePtr zhanfu;
    eng::SpritePtr feicui;
    eng::ObjRef giftEare;  // the gift panel
    eng::Ref<eng::ui::Image> giftImage;
    eng::Ref<eng::ui::Text> giftAddText;
    eng::Ref<eng::ui::Text> helpText;
    std::vector<eng::ObjRef> groundUI;  // the backdrops, one shown at random
    eng::Ref<eng::ui::Button> buttonAds;
    eng::Ref<eng::ui::Text> watchAdsText;
    eng::Ref<eng::ui::Text> scoreText;
    eng::ObjRef againButton;

    void awake() override;
    void start() override;
    void update() override;

    // The click, while the sound is on.
    void SoundButton();
    void ButtonBack();
    // Asks the rewarded-ad bridge on this object for a video; nothing when none is ready.
    void GemAddAdButton();

    // The medal at 0.2 s, then the badges of the bonus uses at 0.5, 0.9 and 1.4 s.
    eng::Routine Jiangpai();
    // The video's gift: addGem plus the run's gems, into the bank and stored at once; the panel
    // shows for 3 s. Two gifts add twice, and each closes the panel 3 s after itself.
    void GiftAddGem(int32_t addGem);
    eng::Routine CloseGiftAdd();
    // A new run with the same ship, through the loading scene 0.5 s later.
    void Restart();
    eng::Routine RestartDelay();
    void ReturnMain();

private:
    void recordStatistics();
    void startCountUps();
    void showBackdrop();
    void grantBonusUses();
    void showMedal();
    void play(const eng::ClipPtr& clip);
    // A medal or a badge shrinks into place from three times its size.
    void popIn(eng::Component* graphic);
    gift_payout::Panel giftPanel() const;

    int32_t gemV = 0;
    int32_t waveV = 0;
    float timer = 0.0f;
    std::vector<std::string> shuoming;  // the six tips in the player's language
    eng::ObjRef groundUIGet;            // the backdrop shown, which a gift hides
    eng::TweenHandle giftImageTween;    // the gift picture's scale-in
};

}  // namespace game

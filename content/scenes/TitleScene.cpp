#include "content/scenes/TitleScene.h"

#include <string>

#include "content/art/Art.h"
#include "content/scenes/UiKit.h"
#include "content/sound/Sound.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/behaviours/FPS.h"
#include "game/screens/ConsentTexts.h"
#include "game/screens/LogoDonghua.h"
#include "game/screens/PPController.h"
#include "game/screens/TapToStart.h"
#include "game/state/FileController.h"
#include "game/state/SceneNames.h"

namespace content {

namespace {

using namespace ui_kit;

constexpr Color kTitleOrange{1.0f, 0.7f, 0.0f, 1.0f};
constexpr Color kPolicyInk{0.92f, 0.94f, 1.0f, 1.0f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.15f};
constexpr Color kHandle{1.0f, 0.7f, 0.0f, 0.9f};
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Vec2 kPolicyView{820, 1180};
constexpr float kPolicyTop = -80;
constexpr int kPolicyFont = 38;

// The title: the logo grows in and sounds, the glow sweeps over it, the text blinks, and the tap
// object shows once presses count. Built before the consent gate, so the title's start (which
// picks the language) runs before the gate's (which reads it).
void buildTitle(eng::Engine& e) {
    GameObject* screen = buildCanvas(e, "Title", 0);
    auto* title = screen->addComponent<game::TapToStart>();
    picture(filling(screen, "Backdrop"), art::backdropSprite(0));

    GameObject* logo = node(screen, "logo", {kCentre, {700, 350}, {0, 380}});
    title->logo = picture(logo, art::kLogo);
    logo->addComponent<eng::AudioSource>()->setClip(sound::kLogo);
    logo->addComponent<game::LogoDonghua>();

    eng::ui::Image* glow = picture(node(screen, "guang", {kCentre, {260, 460}, {0, 380}}), art::kLogoGlow);
    title->guang = glow;

    title->taptostartText =
        label(node(screen, "taptostartText", {kCentre, {1000, 160}, {0, -420}}), 84, TextAnchor::MiddleCenter, kTitleOrange);

    GameObject* tap = node(screen, "tapObj", {kCentre, {150, 150}, {0, -600}});
    picture(tap, art::kPlayIcon);
    tap->setActive(false);
    title->tapObj = tap;
}

// One policy in its own scroll view; the two share the scroll bar, and only the one shown is laid
// out, so only it moves the bar.
GameObject* policyView(GameObject* panel, const char* name, std::string_view text, eng::ui::Scrollbar* bar) {
    GameObject* view = node(panel, name, {kTop, kPolicyView, {-20, kPolicyTop}, {0.5f, 1.0f}});
    // A clear picture under the text, so a drag anywhere on the policy scrolls it.
    picture(view, {}, true)->color = kClear;
    view->addComponent<eng::ui::RectMask>();
    auto* scroll = view->addComponent<eng::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->verticalScrollbar = bar;
    GameObject* body = view->engine().createObject("Text", view);
    auto& rt = eng::ui::RectTransform::of(*body);
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.pivot = {0.5f, 1.0f};
    rt.sizeDelta = {0.0f, 0.0f};
    eng::ui::Text* t = label(body, kPolicyFont, TextAnchor::UpperLeft, kPolicyInk);
    t->richText = false;
    t->fitHeight = true;
    t->text = std::string(text);
    scroll->content = &rt;
    return view;
}

// The bar reads 1 at the top of the policy and falls as the reader goes down; it starts at the top
// so that a long policy does not unlock the button in the gate's first frame.
eng::ui::Scrollbar* policyBar(GameObject* panel) {
    GameObject* barObj = node(panel, "pdBarObj", {kTopRight, {36, kPolicyView.y}, {-50, kPolicyTop}, {0.5f, 1.0f}});
    picture(barObj, {}, true)->color = kTrack;
    auto* bar = barObj->addComponent<eng::ui::Scrollbar>();
    GameObject* area = filling(barObj, "Sliding Area");
    GameObject* handle = filling(area, "Handle");
    picture(handle, {})->color = kHandle;
    bar->handleRect = &eng::ui::RectTransform::of(*handle);
    bar->targetGraphic = handle->getComponent<eng::ui::Image>();
    bar->setValueWithoutNotify(1.0f);
    return bar;
}

void buildConsent(eng::Engine& e) {
    GameObject* layer = buildCanvas(e, "Consent", 10);
    GameObject* gate = filling(layer, "PPObj");
    // The ground takes the presses that miss the panel, so nothing under the gate hears them; it
    // is opaque, since the policy's panel is see-through and the title's lines would read through.
    picture(gate, {}, true)->color = kCover;
    auto* pp = gate->addComponent<game::PPController>();
    GameObject* panel = node(gate, "Panel", {kCentre, {960, 1640}, {0, 20}});
    picture(panel, art::kPanel);

    eng::ui::Scrollbar* bar = policyBar(panel);
    pp->pdBarObj = &bar->gameObject();
    GameObject* cn = policyView(panel, "ppTextCN", game::consent_texts::kPolicyCN, bar);
    GameObject* en = policyView(panel, "ppTextEN", game::consent_texts::kPolicyEN, bar);
    cn->setActive(false);
    pp->ppTextCN = cn;
    pp->ppTextEN = en;
    pp->PPObj = gate;

    eng::ui::Button* agree =
        textButton(panel, "agreeBut", {kBottom, {520, 150}, {0, 130}}, game::consent_texts::kAgree);
    onClick(agree, *pp, &game::PPController::AgreeButtonFunction);
    pp->agreeBut = agree;
}

// Once at start-up: the frame rate the game is made for, and the unit table read into the log.
void buildStartUp(eng::Engine& e) {
    GameObject* o = e.createObject("StartUp");
    o->addComponent<game::FPS>();
    o->addComponent<game::FileController>();
}

void buildTitleScene(eng::Engine& e) {
    buildScreenBase(e);
    buildStartUp(e);
    buildTitle(e);
    buildConsent(e);
}

}  // namespace

void registerTitleScene(eng::Engine& engine) { engine.registerScene(game::scene::Title, buildTitleScene); }

}  // namespace content

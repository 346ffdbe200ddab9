#include "content/scenes/StoryScene.h"

#include "content/art/Art.h"
#include "content/scenes/MusicHolder.h"
#include "content/scenes/UiKit.h"
#include "content/sound/Sound.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/StoryTextDaying.h"
#include "game/state/SceneNames.h"

namespace content {

namespace {

using namespace ui_kit;

void BackToHangar() { eng::Engine::current().loadScene(game::scene::Main); }

// A canvas in screen pixels: nothing on it scales with the screen.
GameObject* buildPixelCanvas(eng::Engine& e, const char* name, int order) {
    GameObject* o = e.createObject(name);
    auto* canvas = o->addComponent<eng::ui::Canvas>();
    canvas->scaleMode = eng::ui::Canvas::ScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 1.0f;
    canvas->sortingOrder = order;
    return o;
}

void buildStoryScene(eng::Engine& e) {
    buildScreenBase(e);
    // The hangar's tune goes on under the story, rather than silence between two visits.
    buildMusic(e, {sound::kHangarMusic});
    GameObject* screen = buildCanvas(e, "Screen", 0);
    picture(filling(screen, "Backdrop"), art::kPanelDark);
    iconButton(screen, "BackToHangar", {kTopLeft, {150, 150}, {140, -140}}, art::kReturnIcon)->onClick.add(BackToHangar);

    // Shares of the screen rather than pixels, so the box keeps its place in any window; the
    // top leaves room for the back button.
    GameObject* page = buildPixelCanvas(e, "Page", 1);
    GameObject* text = e.createObject("dialogText", page);
    auto& rt = eng::ui::RectTransform::of(*text);
    rt.anchorMin = {0.07f, 0.03f};
    rt.anchorMax = {0.93f, 0.86f};
    rt.sizeDelta = {0.0f, 0.0f};
    eng::ui::Text* dialog = label(text, 40, TextAnchor::UpperLeft);
    dialog->richText = false;

    auto* story = e.createObject("StoryTextDaying")->addComponent<game::StoryTextDaying>();
    story->dialogText = dialog;
}

}  // namespace

void registerStoryScene(eng::Engine& engine) { engine.registerScene(game::scene::Story, buildStoryScene); }

}  // namespace content

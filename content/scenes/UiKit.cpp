/*
 * Builds screen layouts out of small steps that each return what they made, so calls nest. A
 * placed child object comes first, then one picture, label or button component goes on it, and the
 * composite helpers chain those steps for icon buttons, text buttons and the gift panel. Canvases
 * and the base objects are created without a parent, so they stand as roots.
 */
#include "content/scenes/UiKit.h"

#include <string>

#include "content/art/Art.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace content::ui_kit {

GameObject* node(GameObject* parent, const char* name, const Box& b) {
    GameObject* o = parent->engine().createObject(name, parent);
    eng::ui::RectTransform::of(*o).place(b.anchor, b.size, b.pos, b.pivot);
    return o;
}

GameObject* filling(GameObject* parent, const char* name, float inset) {
    GameObject* o = parent->engine().createObject(name, parent);
    eng::ui::RectTransform::of(*o).stretch(inset, inset, inset, inset);
    return o;
}

eng::ui::Image* picture(GameObject* o, std::string_view sprite, bool takesPresses) {
    auto* img = o->addComponent<eng::ui::Image>();
    // With an empty name the image keeps no sprite and its colour is what counts; giftPanel makes
    // its shade this way.
    if (!sprite.empty()) img->setSprite(sprite);
    img->raycastTarget = takesPresses;
    return img;
}

eng::ui::Text* label(GameObject* o, int fontSize, TextAnchor align, Color colour) {
    auto* t = o->addComponent<eng::ui::Text>();
    t->fontSize = fontSize;
    t->alignment = align;
    t->color = colour;
    t->raycastTarget = false;
    return t;
}

eng::ui::Text* onButton(eng::ui::Text* t) {
    t->effect = eng::TextEffect::Outline;
    t->effectColor = Color::black();
    return t;
}

eng::ui::Button* button(GameObject* o, std::string_view sprite) {
    // The background has to take the presses, because the icon or label laid over it lets them
    // through.
    picture(o, sprite, true);
    return o->addComponent<eng::ui::Button>();
}

eng::ui::Button* iconButton(GameObject* parent, const char* name, const Box& b, std::string_view icon) {
    GameObject* o = node(parent, name, b);
    eng::ui::Button* btn = button(o, art::kButtonRound);
    // The icon takes 60% of the button's size on both axes: a 200 x 200 button gets one of 120 x
    // 120.
    picture(node(o, "Icon", {kCentre, b.size * 0.6f}), icon);
    return btn;
}

eng::ui::Button* textButton(GameObject* parent, const char* name, const Box& b, std::string_view text) {
    GameObject* o = node(parent, name, b);
    eng::ui::Button* btn = button(o, art::kButtonGreen);
    // The font size follows the button's height and is cut to a whole number: a height of 130
    // gives 58.5, so 58.
    onButton(label(filling(o, "Label"), static_cast<int>(b.size.y * 0.45f), TextAnchor::MiddleCenter))->text =
        std::string(text);
    return btn;
}

GameObject* buildCanvas(eng::Engine& e, const char* name, int order) {
    GameObject* o = e.createObject(name);
    auto* canvas = o->addComponent<eng::ui::Canvas>();
    canvas->scaleMode = eng::ui::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080.0f, 1920.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingOrder = order;
    return o;
}

GiftPanel giftPanel(GameObject* area, Vec2 at) {
    constexpr Color kGiftShade{0.0f, 0.0f, 0.0f, 0.5f};
    constexpr Color kGemGreen{0.55f, 1.0f, 0.6f, 1.0f};
    picture(area, {})->color = kGiftShade;
    GameObject* panel = node(area, "Gift", {kCentre, {760, 640}, at});
    picture(panel, art::kPanel);
    // Both boxes are placed by their centres. In the 640 high panel the picture spans 220 to 560
    // above the bottom edge and the amount 45 to 175, which leaves 45 between them. The amount
    // starts without text, for the caller to fill through the returned pointer.
    return {
        .image = picture(node(panel, "giftImage", {kCentre, {340, 340}, {0, 70}}), art::kGift),
        .amount = label(node(panel, "giftAddText", {kBottom, {700, 130}, {0, 110}}), 96, TextAnchor::MiddleCenter,
                        kGemGreen),
    };
}

void buildScreenBase(eng::Engine& e) {
    e.createObject("Main Camera")->setTag(game::tag::MainCamera);
    e.createObject("GlobalState")->addComponent<game::G_V_C>();
}

}  // namespace content::ui_kit

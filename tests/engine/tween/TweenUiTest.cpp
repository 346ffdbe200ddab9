/*
 * Checks tweens on interface elements: the colour of images and texts, and the anchored position
 * of a RectTransform, whether it is tweened directly or through the object's local position.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace eng;
using tween_test::TweenTest;

namespace {

// The image and the text are tweened side by side over 32 frames. The fade changes alpha alone, so
// the text keeps its 0.7 green bit for bit.
TEST_F(TweenTest, ColourAndAlphaTweensOfUiImagesAndTexts) {
    auto* image = obj->addComponent<ui::Image>();
    auto* text = engine.createObject("label")->addComponent<ui::Text>();
    image->color = Color::black();
    text->color = {1.0f, 0.7f, 0.0f, 1.0f};
    tween::colorTo(image, Color::white(), 0.5f).ease(Ease::Linear);
    tween::fadeTo(text, 0.0f, 0.5f).ease(Ease::Linear);
    frames(16);
    EXPECT_EQ(image->color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(text->color, (Color{1.0f, 0.7f, 0.0f, 0.5f}));
    frames(16);
    EXPECT_EQ(image->color, Color::white());
    EXPECT_EQ(text->color, (Color{1.0f, 0.7f, 0.0f, 0.0f}));
}

TEST_F(TweenTest, AnAnchoredPositionTweenCallsItsUpdateOnEveryStepAsTheKnobComesHome) {
    GameObject* stick = engine.createObject("stick");
    ui::RectTransform::of(*stick).place({0.5f, 0.5f}, {200.0f, 200.0f});
    GameObject* knob = engine.createObject("knob", stick);
    ui::RectTransform& rect = ui::RectTransform::of(*knob);
    rect.place({0.5f, 0.5f}, {50.0f, 50.0f}, {80.0f, -40.0f});
    std::vector<Vec2> seen;
    tween::anchorTo(&rect, {0.0f, 0.0f}, 0.2f).onUpdate([&] { seen.push_back(rect.anchoredPosition()); });
    frames(13);
    // A length of 0.2 s is 12.8 frames, so 13 updates are due, the last with the final value. The
    // size is asserted first because the lines below read the last entry.
    ASSERT_EQ(seen.size(), 13u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i].length(), seen[i - 1].length());
    EXPECT_EQ(seen.back(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(rect.anchoredPosition(), Vec2(0.0f, 0.0f));
}

// The part is anchored at the panel's centre with no offset, so a local x of 250 has to come out
// as an anchored x of 250, with y untouched.
TEST_F(TweenTest, APositionTweenOfAUiElementIsTakenUpAsItsAnchoredPosition) {
    GameObject* panel = engine.createObject("panel");
    ui::RectTransform::of(*panel).place({0.5f, 0.5f}, {400.0f, 400.0f});
    GameObject* part = engine.createObject("part", panel);
    ui::RectTransform& rect = ui::RectTransform::of(*part);
    rect.place({0.5f, 0.5f}, {10.0f, 10.0f});
    tween::localMoveX(part, 250.0f, 1.0f);
    frames(64);
    EXPECT_EQ(rect.anchoredPosition(), Vec2(250.0f, 0.0f));
}

}  // namespace

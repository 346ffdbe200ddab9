// The layout check on tiny screens of its own: what it reports and what it lets pass.
#include "tests/e2e/LayoutCheck.h"

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using e2e::LayoutFinding;
using Kind = LayoutFinding::Kind;

struct LayoutCheck : ui_testing::UiFixture {
    int clicks = 0;
    std::vector<LayoutFinding> findings() { return e2e::checkLayout(engine); }
    eng::ui::Text* text(eng::GameObject* o, std::string s) {
        auto* t = o->addComponent<eng::ui::Text>();
        t->text = std::move(s);
        t->fontSize = 20;  // glyphs 10 wide, lines 25 high with the fixed measurer
        t->raycastTarget = false;
        return t;
    }
};

TEST_F(LayoutCheck, OverlappingButtonsAreReportedByPathButAButtonInsideAnotherIsNot) {
    button("Left", {500, 500}, {200, 100}, &clicks);
    button("Right", {650, 500}, {200, 100}, &clicks);
    eng::ui::Button* panel = button("Panel", {540, 1200}, {600, 600}, &clicks);
    button("Close", {800, 950}, {60, 60}, &clicks, &panel->gameObject());
    button("Apart", {540, 1700}, {200, 100}, &clicks);
    const auto f = findings();
    ASSERT_EQ(f.size(), 1u) << e2e::describe(f);
    EXPECT_EQ(f[0].kind, Kind::ButtonsOverlap);
    EXPECT_EQ(f[0].path, "Canvas/Left");
    EXPECT_EQ(f[0].otherPath, "Canvas/Right");
    EXPECT_NE(f[0].message.find("[x 400 y 450, 200 x 100]"), std::string::npos) << f[0].message;
}

TEST_F(LayoutCheck, AButtonUnderAShadeThatTakesPressesOrHiddenOrShrunkIsLeftOut) {
    button("Under", {500, 500}, {200, 100}, &clicks);
    button("Hidden", {650, 500}, {200, 100}, &clicks)->gameObject().setActive(false);
    button("Shrunk", {500, 560}, {200, 100}, &clicks)->gameObject().transform().setLocalScale(0.0f);
    eng::ui::Canvas* top = makeCanvas("Panels", 10);
    image("Shade", {540, 960}, {1080, 1920}, &top->gameObject())->color = {0, 0, 0, 0.7f};
    button("Over", {650, 500}, {200, 100}, &clicks, &top->gameObject());
    EXPECT_TRUE(findings().empty()) << e2e::describe(findings());
}

TEST_F(LayoutCheck, ATextRunningOutOfItsBoxOrItsPanelIsReported) {
    eng::ui::Image* panel = image("Panel", {540, 960}, {300, 200});
    text(box("Fits", {540, 920}, {100, 30}, &panel->gameObject()), "0123456789");
    text(box("Long", {540, 960}, {100, 30}, &panel->gameObject()), "0123456789ab")->wrap = false;
    // Its box reaches 10 below the panel, its line of 25 from the box's top 15 below.
    text(box("Low", {540, 1070}, {100, 30}, &panel->gameObject()), "0123");
    // Out of its panel only, and a faded or empty text shows nothing to spill.
    text(box("Faded", {540, 1500}, {20, 20}, &panel->gameObject()), "far too long")->color.a = 0.0f;
    text(box("Empty", {540, 1500}, {20, 20}, &panel->gameObject()), "");
    auto f = findings();
    ASSERT_EQ(f.size(), 2u) << e2e::describe(f);
    EXPECT_EQ(f[0].kind, Kind::TextOutOfRect);
    EXPECT_EQ(f[0].path, "Canvas/Panel/Long");
    EXPECT_FLOAT_EQ(f[0].rect.width, 120.0f);
    EXPECT_EQ(f[1].kind, Kind::TextOutOfPanel);
    EXPECT_EQ(f[1].path, "Canvas/Panel/Low");
    EXPECT_EQ(f[1].otherPath, "Canvas/Panel");
    EXPECT_NE(f[1].message.find("\"0123\""), std::string::npos) << f[1].message;
    // A panel that shows nothing is no panel: the text is then held to its own box only.
    panel->color.a = 0.0f;
    f = findings();
    ASSERT_EQ(f.size(), 1u) << e2e::describe(f);
    EXPECT_EQ(f[0].path, "Canvas/Panel/Long");
}

TEST_F(LayoutCheck, ATextOverAnotherTextOrOverAButtonNotItsOwnIsReported) {
    // Two labels whose lines cross, and a caption from another branch that runs onto a button.
    text(box("Score", {540, 300}, {200, 30}), "0123456789");
    text(box("Banner", {600, 310}, {200, 30}), "0123456789");
    button("Start", {540, 700}, {200, 100}, &clicks);
    text(box("Hint", {540, 660}, {300, 30}), "0123456789");
    // Lines whose boxes share a few pixels (less than a quarter of a line) and captions laid in
    // their buttons, from another branch or as a child.
    text(box("Upper", {540, 1000}, {200, 30}), "0123456789");
    text(box("Lower", {540, 1020}, {200, 30}), "0123456789");
    button("Quit", {540, 1400}, {200, 100}, &clicks);
    text(box("Quit caption", {540, 1400}, {150, 30}), "quit");
    eng::ui::Button* back = button("Back", {540, 1700}, {200, 100}, &clicks);
    text(box("Back label", {540, 1700}, {150, 30}, &back->gameObject()), "back");
    const auto f = findings();
    ASSERT_EQ(f.size(), 2u) << e2e::describe(f);
    EXPECT_EQ(f[0].kind, Kind::TextOverText);
    EXPECT_EQ(f[0].path, "Canvas/Score");
    EXPECT_EQ(f[0].otherPath, "Canvas/Banner");
    EXPECT_EQ(f[1].kind, Kind::TextOverButton);
    EXPECT_EQ(f[1].path, "Canvas/Hint");
    EXPECT_EQ(f[1].otherPath, "Canvas/Start");
    EXPECT_NE(f[1].message.find("over the button Canvas/Start"), std::string::npos) << f[1].message;
}

TEST_F(LayoutCheck, ATextHiddenUnderAPanelDrawnOverItMeetsNothingOnThePanel) {
    text(box("Wave", {540, 300}, {200, 30}), "0123456789");
    button("Pause", {540, 500}, {200, 100}, &clicks);
    eng::ui::Canvas* top = makeCanvas("Panels", 10);
    eng::ui::Image* shade = image("Shade", {540, 960}, {1080, 1920}, &top->gameObject());
    shade->color = {0, 0, 0, 0.7f};
    text(box("Title", {560, 300}, {200, 30}, &top->gameObject()), "0123456789");
    text(box("Caption", {540, 500}, {200, 30}, &top->gameObject()), "0123456789");
    EXPECT_TRUE(findings().empty()) << e2e::describe(findings());
    // A shade that shows nothing hides nothing: the title is then over the wave's text.
    shade->color.a = 0.0f;
    shade->raycastTarget = false;
    const auto f = findings();
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f[0].kind, Kind::TextOverText) << e2e::describe(f);
    EXPECT_EQ(f[0].path, "Canvas/Wave");
}

TEST_F(LayoutCheck, AButtonOrATextThatTheScreensEdgeCutsIsReported) {
    button("Quit", {1040, 1800}, {200, 100}, &clicks);
    text(box("Gift caption", {1100, 300}, {200, 30}), "0123456789");
    // Wholly off the screen (sliding in) and wholly on it.
    text(box("Banner", {1400, 600}, {200, 30}), "0123456789");
    button("Start", {540, 1500}, {200, 100}, &clicks);
    const auto f = findings();
    ASSERT_EQ(f.size(), 2u) << e2e::describe(f);
    EXPECT_EQ(f[0].kind, Kind::OffScreen);
    EXPECT_EQ(f[0].path, "Canvas/Quit");
    EXPECT_EQ(f[1].kind, Kind::OffScreen);
    EXPECT_EQ(f[1].path, "Canvas/Gift caption");
}

}  // namespace

/*
 * Drives toggles, sliders and scroll views with taps, drags and wheel turns as well as from code,
 * then compares their state, their place on the screen and what their listeners heard. Positions
 * are in screen pixels with y growing downward. Rectangles are mostly read after an engine step,
 * while a press or a drag shows its effect at once. A scroll view and its bar work both ways:
 * dragging the content sets the bar, and setting the bar moves the content.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ui_testing {
namespace {

// Three toggles in one group, centred at x = 240, 540 and 840, with the first one on. The shared
// log keeps the order of the reports across toggles, which separate logs would lose.
struct ToggleTest : UiFixture {
    std::vector<std::string> log;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    void SetUp() override {
        group = box("store", {540, 960}, {1000, 200})->addComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* o = box(eng::str("t", i), {240.0f + 300.0f * i, 960}, {200, 200}, &group->gameObject());
            o->addComponent<ui::Image>();
            auto* t = o->addComponent<Toggle>();
            t->graphic = image(eng::str("check", i), {240.0f + 300.0f * i, 960}, {50, 50}, o);
            // Keeps the check mark out of the pointer's search, so a tap at the centre meets the
            // toggle's own image.
            t->graphic->raycastTarget = false;
            // Set quietly and before the listener is added, so the log starts empty.
            t->setIsOnWithoutNotify(i == 0);
            t->setGroup(group);
            t->onValueChanged.add([this, i](bool on) { log.push_back(eng::str("t", i, on ? " on" : " off")); });
            toggles.push_back(t);
        }
    }
    Vec2 at(int i) const { return {240.0f + 300.0f * i, 960}; }
};

TEST_F(ToggleTest, SwitchingInAGroupReportsTheOldToggleOffBeforeTheNewOneOn) {
    tap(at(2));
    EXPECT_EQ(log, (std::vector<std::string>{"t0 off", "t2 on"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->firstActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->graphic->enabled()) << "the check mark shows the state";
    EXPECT_TRUE(toggles[2]->graphic->enabled());
}

// The group refuses to switch off its last toggle, but the press is still reported, as on with
// nothing changed; a listener has to cope with hearing the same state again.
TEST_F(ToggleTest, TheToggleThatIsOnStaysOnWhenPressedUnlessSwitchingOffIsAllowed) {
    tap(at(0));
    EXPECT_EQ(log, (std::vector<std::string>{"t0 on"}));
    EXPECT_TRUE(toggles[0]->isOn());
    group->allowSwitchOff = true;
    tap(at(0));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(ToggleTest, SettingAToggleFromCodeFollowsTheGroupAndQuietSettingReportsNothing) {
    toggles[1]->setIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"t0 off", "t1 on"}));
    log.clear();
    // The group's rule holds for quiet setting too: toggle 1 goes off, and neither change is
    // reported.
    toggles[2]->setIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[1]->isOn());
    // Being out of use only blocks presses. The group can still switch this toggle off, which is
    // the first report below.
    toggles[2]->interactable = false;
    tap(at(1));
    tap(at(2));
    EXPECT_EQ(log, (std::vector<std::string>{"t2 off", "t1 on"})) << "the one out of use ignores its press";
}

// An inactive toggle keeps its own state but no longer counts for the group, so toggle 1 can go on
// without switching it off.
TEST_F(ToggleTest, AToggleSwitchedOffLeavesTheGroup) {
    toggles[0]->gameObject().setActive(false);
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_FALSE(group->anyTogglesOn());
    toggles[1]->setIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn()) << "a member that is away is left alone";
    toggles[0]->gameObject().setActive(true);
    EXPECT_EQ(group->toggles().size(), 3u);
}

struct SliderTest : UiFixture {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> heard;
    void SetUp() override {
        GameObject* o = box("mp", {540, 960}, {400, 40});
        o->addComponent<ui::Image>();
        slider = o->addComponent<Slider>();
        GameObject* area = engine.createObject("fill area", o);
        RectTransform::of(*area).stretch();
        GameObject* f = engine.createObject("fill", area);
        f->addComponent<ui::Image>();
        fill = &RectTransform::of(*f);
        // With no size of its own beyond its anchors, the fill's rectangle is settled by the
        // slider alone.
        fill->sizeDelta = {0, 0};
        slider->fillRect = fill;
        slider->onValueChanged.add([this](float v) { heard.push_back(v); });
    }
};

// The repeated 4 is silent, 25 is cut to 10 and -3 to 0, which gives three reports for four calls.
// The narrowed maximum takes effect on the value read back, without another set.
TEST_F(SliderTest, ValuesAreClampedToTheRangeAndOnlyChangesAreReported) {
    slider->maxValue = 10.0f;
    slider->setValue(4.0f);
    slider->setValue(4.0f);
    slider->setValue(25.0f);
    slider->setValue(-3.0f);
    EXPECT_EQ(heard, (std::vector<float>{4.0f, 10.0f, 0.0f}));
    slider->setValue(5.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    slider->maxValue = 2.0f;
    EXPECT_FLOAT_EQ(slider->value(), 2.0f) << "a narrowed range clamps the value held";
}

TEST_F(SliderTest, ABarFedNotANumberShowsEmptyAndSaysSo) {
    std::vector<std::string> lines;
    log::resetOnce();
    log::setSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    // A value other than 0 first, so that the 0 below is the answer to the bad number and not the
    // starting state.
    slider->setValue(0.5f);
    slider->setValue(0.0f / 0.0f);
    // The sink refers to the local list, so it has to be taken away before the list is gone.
    log::setSink({});
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_FALSE(lines.empty());
}

// The slider spans x from 340 to 740, so 0.25 fills 100 pixels. A press at 540 is (540 - 340) /
// 400 = 0.5, and it counts on the way down, before any release. The quiet reset to 0 is missing
// from the reports.
TEST_F(SliderTest, TheFillCoversTheValueAndAPressMovesIt) {
    slider->setValue(0.25f);
    engine.step();
    EXPECT_EQ(fill->screenRect(), (Rect{340, 940, 100, 40}));
    slider->setValueWithoutNotify(0.0f);
    down({540, 960});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    moveTo({741, 960});  // no threshold for a slider, and past the end is the end
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    up({741, 960});
    slider->interactable = false;
    tap({340, 960});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 1.0f}));
}

// A scroll view of 400 x 400 pixels at the screen's centre with content 400 x 1200 whose top is at
// the view's top, and a vertical bar.
struct ScrollTest : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<float> heard;
    void SetUp() override {
        GameObject* view = box("view", {540, 960}, {400, 400});
        view->addComponent<ui::Image>();
        view->addComponent<RectMask>();
        scroll = view->addComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* c = engine.createObject("content", view);
        content = &RectTransform::of(*c);
        // Anchor and pivot are both at the top centre, so an offset of 0 puts the content's top on
        // the view's top. It can travel 1200 - 400 = 800 pixels.
        content->place({0.5f, 1.0f}, {400, 1200}, {0, 0}, {0.5f, 1.0f});
        scroll->content = content;
        GameObject* b = box("bar", {760, 960}, {20, 400});
        bar = b->addComponent<Scrollbar>();
        GameObject* handle = engine.createObject("handle", b);
        handle->addComponent<ui::Image>();
        RectTransform::of(*handle).sizeDelta = {0, 0};
        bar->handleRect = &RectTransform::of(*handle);
        // The value that belongs to content at its top, set before the view is given the bar and
        // before anyone listens.
        bar->setValueWithoutNotify(1.0f);
        scroll->verticalScrollbar = bar;
        bar->onValueChanged.add([this](float v) { heard.push_back(v); });
    }
    float contentTop() const { return content->screenRect().y; }
};

// The bar's size is the visible share, 400 / 1200. At 0 the content has moved up its full 800
// pixels, from 760 to -40, and its bottom is at 1160; at 0.5 it has moved 400, to 360.
TEST_F(ScrollTest, OneIsTheTopAndZeroTheBottom) {
    engine.step();
    EXPECT_FLOAT_EQ(contentTop(), 760.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(bar->size, 1.0f / 3.0f, 1e-6f);
    bar->setValue(0.0f);
    engine.step();
    EXPECT_FLOAT_EQ(content->screenRect().y + 1200.0f, 1160.0f) << "the content's bottom at the view's bottom";
    bar->setValue(0.5f);
    engine.step();
    EXPECT_FLOAT_EQ(contentTop(), 360.0f);
    // The handle covers the middle third of the bar's track (760..1160 on the screen).
    expectNear(bar->handleRect->screenRect(), {750, 1160.0f - 400.0f * 2.0f / 3.0f, 20, 400.0f / 3.0f});
}

// The content moves by the finger's whole distance from the press, without losing the part before
// the threshold. With 500 of 800 pixels scrolled the bar reads 1 - 0.625 = 0.375, and the far drag
// stops at 760 - 800 = -40.
TEST_F(ScrollTest, DraggingTheContentMovesItWithinItsEndsAndSetsTheBar) {
    engine.step();
    down({540, 1000});
    moveTo({540, 900});  // the finger moves up: the content follows and the bar falls
    EXPECT_FLOAT_EQ(contentTop(), 660.0f) << "past the threshold it follows the finger from the press point";
    moveTo({540, 500});
    EXPECT_FLOAT_EQ(contentTop(), 260.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.375f);
    moveTo({540, -2000});
    up({540, -2000});
    EXPECT_FLOAT_EQ(contentTop(), -40.0f) << "stops at its bottom end";
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 0.0f);
}

// Listeners on the scroll view's own object hear its release and the end of its drag, and a press
// that began elsewhere is never theirs, wherever it is let go.
TEST_F(ScrollTest, AnEventTriggerHearsTheViewsOwnReleaseAndEndOfDragOnly) {
    std::vector<std::string> heardEvents;
    auto* trigger = scroll->gameObject().addComponent<EventTrigger>();
    trigger->pointerDown.add([&] { heardEvents.push_back("down"); });
    trigger->pointerUp.add([&] { heardEvents.push_back("up"); });
    trigger->endDrag.add([&] { heardEvents.push_back("end drag"); });
    int clicks = 0;
    button("elsewhere", {540, 1500}, {200, 100}, &clicks);
    engine.step();
    down({540, 1000});
    moveTo({540, 900});
    up({540, 1500});  // let go over the button
    // The events go to the object that was pressed, even with the finger over the button, and the
    // release comes before the end of the drag. The button hears no click, since the press did not
    // begin on it.
    EXPECT_EQ(heardEvents, (std::vector<std::string>{"down", "up", "end drag"}));
    EXPECT_EQ(clicks, 0);
    heardEvents.clear();
    down({540, 1500});
    moveTo({540, 1000});
    up({540, 1000});  // a press on the button let go over the view
    EXPECT_TRUE(heardEvents.empty());
    EXPECT_EQ(clicks, 0);
    // A tap does not move, so no end of drag follows its release.
    tap({540, 1000});
    EXPECT_EQ(heardEvents, (std::vector<std::string>{"down", "up"}));
}

// Two notches at 100 pixels each move the content from 760 to 560, and the bar falls by 200 / 800
// to 0.75. Five notches back would be 500 pixels, but only 200 are left before the top.
TEST_F(ScrollTest, TheWheelOverTheViewScrollsItWithinItsEnds) {
    scroll->scrollSensitivity = 100.0f;
    moveTo({540, 960});
    input->injectScroll({0.0f, -2.0f});  // two notches toward the player: further down
    engine.step();
    EXPECT_FLOAT_EQ(contentTop(), 560.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    input->injectScroll({0.0f, 5.0f});
    engine.step();
    EXPECT_FLOAT_EQ(contentTop(), 760.0f) << "no further than the top";
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    moveTo({100, 100});
    input->injectScroll({0.0f, -2.0f});
    engine.step();
    EXPECT_FLOAT_EQ(contentTop(), 760.0f) << "the wheel beside the view moves nothing";
}

// With nothing to scroll, the position reads as the end on both axes, which is 0 for the vertical
// and 1 for the horizontal. A drag moves nothing, and a value put into the bar is returned to 0 by
// the next step.
TEST_F(ScrollTest, ContentThatFitsCannotMoveAndReadsAsScrolledToTheEnd) {
    content->sizeDelta = {400, 300};
    engine.step();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f) << "the reader sees all of it";
    EXPECT_FLOAT_EQ(bar->size, 1.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    down({540, 1000});
    moveTo({540, 700});
    up({540, 700});
    EXPECT_FLOAT_EQ(contentTop(), 760.0f);
    bar->setValue(1.0f);
    engine.step();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_FLOAT_EQ(contentTop(), 760.0f);
}

// A value worked out again from the content's pixel position could differ in its last bits, so the
// view must not write it back to a bar that was set by code. The second step would show a write
// that came a frame late.
TEST_F(ScrollTest, AValueSetByCodeKeepsItsExactBitsWhileTheContentFollows) {
    engine.step();
    const float v = 8.0f / 28.0f;
    bar->setValue(v);
    engine.step();
    engine.step();
    EXPECT_EQ(bar->value(), v);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), v, 1e-6f);
}

TEST_F(ScrollTest, AHorizontalCarouselReadsZeroAtItsLeftEnd) {
    scroll->vertical = false;
    scroll->horizontal = true;
    // The one bar changes roles, so it is taken off the vertical axis before it serves the
    // horizontal one.
    scroll->verticalScrollbar.reset();
    content->place({0.0f, 0.5f}, {2000, 400}, {0, 0}, {0.0f, 0.5f});
    bar->direction = Direction::LeftToRight;
    bar->setValueWithoutNotify(0.0f);
    scroll->horizontalScrollbar = bar;
    engine.step();
    EXPECT_FLOAT_EQ(content->screenRect().x, 340.0f);
    down({540, 960});
    moveTo({140, 960});
    up({140, 960});
    // The content is 2000 wide in a view of 400 and so can travel 1600. A drag of 400 to the left
    // takes it from 340 to -60, and 400 / 1600 = 0.25.
    EXPECT_FLOAT_EQ(content->screenRect().x, -60.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

}  // namespace
}  // namespace ui_testing

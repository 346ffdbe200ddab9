/*
 * Checks which object lies under a screen point, and what that object hears of a press, a move and
 * a release. The hit tests ask for the topmost object directly, while the button and drag tests
 * feed in pointer events and then look at a click count or at a log of strings, where the order of
 * the entries matters too. A press picks its target, but a drag may go to an object further up the
 * parents, and that decides whether the release still counts as a click. The closing test builds
 * its own engine, because its first canvas has to exist before the UI module does.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/RectMask.h"

namespace ui_testing {
namespace {

struct HitTest : UiFixture {};

TEST_F(HitTest, LaterSiblingsAndChildrenAreOnTop) {
    // Around the centre, "back" spans x 340 to 740, "front" 440 to 640 and "child" 475 to 525, so
    // x = 700 meets only "back" and x = 500 meets all three.
    ui::Image* back = image("back", {540, 960}, {400, 400});
    ui::Image* front = image("front", {540, 960}, {200, 200});
    ui::Image* child = image("child", {500, 960}, {50, 50}, &back->gameObject());
    EXPECT_EQ(hitAt({540, 960}), &front->gameObject());
    EXPECT_EQ(hitAt({700, 960}), &back->gameObject());
    EXPECT_EQ(hitAt({500, 960}), &front->gameObject()) << "the later sibling covers the child of the earlier one";
    front->gameObject().setActive(false);
    EXPECT_EQ(hitAt({500, 960}), &child->gameObject());
    EXPECT_EQ(hitAt({10, 10}), nullptr);
}

TEST_F(HitTest, TheCanvasWithTheHigherSortingOrderWinsWhateverTheOrderOfMaking) {
    Canvas* top = makeCanvas("popup", 5);
    Canvas* bottom = makeCanvas("backdrop", -1);
    // Confirms that an image made without a parent lands on the fixture's canvas, whose order lies
    // between the popup's 5 and the backdrop's -1.
    GameObject* a = image("on default", {540, 960}, {100, 100})->gameObject().transform().parentObject();
    ASSERT_EQ(a, canvasObj);
    ui::Image* onTop = image("on popup", {540, 960}, {100, 100}, &top->gameObject());
    image("on backdrop", {540, 960}, {100, 100}, &bottom->gameObject());
    EXPECT_EQ(hitAt({540, 960}), &onTop->gameObject());
    // No step follows, so the hit test has to use the order as it stands now. At -5 the popup
    // falls below even the backdrop, and the fixture's canvas comes out on top.
    top->sortingOrder = -5;
    EXPECT_EQ(hitAt({540, 960})->name(), "on default");
}

TEST_F(HitTest, ANestedCanvasThatOverridesSortingIsALayerOfItsOwn) {
    Canvas* other = makeCanvas("other", 5);
    ui::Image* otherImage = image("other image", {540, 960}, {300, 300}, &other->gameObject());
    GameObject* raised = box("raised", {540, 960}, {100, 100});
    raised->addComponent<ui::Image>();
    // "raised" belongs to the fixture's canvas, whose order is 0, so "other" at 5 covers it until
    // the override lets its own 10 count.
    Canvas* nested = raised->addComponent<Canvas>();
    EXPECT_EQ(hitAt({540, 960}), &otherImage->gameObject()) << "without its own sorting it is under 'other'";
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    EXPECT_EQ(hitAt({540, 960}), raised);
    EXPECT_EQ(nested->effectiveSortingOrder(), 10);
    // The stored order is still 10 here; it just has no effect while the override is off.
    nested->overrideSorting = false;
    EXPECT_EQ(nested->effectiveSortingOrder(), 0) << "it takes its root's order";
}

TEST_F(HitTest, ImagesThatAreNoRaycastTargetAndDisabledGraphicsLetThePressThrough) {
    ui::Image* below = image("below", {540, 960}, {200, 200});
    ui::Image* glass = image("glass", {540, 960}, {200, 200});
    glass->raycastTarget = false;
    EXPECT_EQ(hitAt({540, 960}), &below->gameObject());
    // Put back first, so that the next check depends on the enabled flag alone.
    glass->raycastTarget = true;
    glass->setEnabled(false);
    EXPECT_EQ(hitAt({540, 960}), &below->gameObject());
    canvasObj->setActive(false);
    EXPECT_EQ(hitAt({540, 960}), nullptr) << "nothing under an inactive canvas";
}

TEST_F(HitTest, AMaskHidesAndShieldsWhatLiesOutsideIt) {
    GameObject* view = box("view", {540, 960}, {200, 200});
    view->addComponent<RectMask>();
    // The content spans y 460 to 1460 and the view only 860 to 1060, so a point at y = 600 is on
    // the content but cut off by the mask.
    ui::Image* inside = image("long content", {540, 960}, {100, 1000}, view);
    EXPECT_EQ(hitAt({540, 960}), &inside->gameObject());
    EXPECT_EQ(hitAt({540, 600}), nullptr) << "outside the view";
    std::vector<UiDrawItem> items;
    ui->collectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].clip.has_value());
    // The clip is the view's rectangle in screen pixels: 540 - 100 and 960 - 100 give its top left
    // corner.
    EXPECT_EQ(*items[0].clip, (Rect{440, 860, 200, 200}));
}

struct ButtonTest : UiFixture {
    int clicks = 0;
    Button* b = nullptr;
    // The button covers x 440 to 640 and y 910 to 1010, and a click on it raises the fixture's
    // counter.
    void SetUp() override { b = button("ok", {540, 960}, {200, 100}, &clicks); }
};

TEST_F(ButtonTest, APressAndAReleaseOverTheButtonClickOnce) {
    down({500, 950});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(b->isPressed());
    // This is 120 pixels to the side, far more than starts a drag in the tests further down.
    // Nothing here takes drags, so the press stays with the button and still clicks.
    moveTo({620, 990});
    up({620, 990});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isPressed());
    tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AReleaseOutsideOrAPressOutsideClicksNothing) {
    down({540, 960});
    moveTo({900, 960});
    up({900, 960});
    // The other way round: a release over the button is not enough if the press began elsewhere.
    down({900, 960});
    moveTo({540, 960});
    up({540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AButtonOutOfUseDoesNotClickAndLooksIt) {
    b->interactable = false;
    tap({540, 960});
    EXPECT_EQ(clicks, 0);
    std::vector<UiDrawItem> items;
    ui->collectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].color, b->disabledColor);

    // The flag has to be looked at again on release, not just on the press, or a button switched
    // off while held would still click.
    b->interactable = true;
    down({540, 960});
    b->interactable = false;  // switched off while held
    up({540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ClicksArriveWhileTheTimeScaleIsZero) {
    // Clicks must not hang on scaled time, or a game paused with a time scale of 0 could not be
    // worked through its buttons.
    engine.setTimeScale(0.0f);
    engine.step();
    tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// Notes in its update how many clicks had already arrived when it saw the press; -1 means that it
// has seen none. The pointer to the counter has to be set before the first press.
struct PointerWatcher : ComponentOf<PointerWatcher> {
    int pressesSeen = 0;
    int* clicks = nullptr;
    int clicksBeforeUpdate = -1;
    void update() override {
        if (pointer().pressed) {
            ++pressesSeen;
            clicksBeforeUpdate = *clicks;
        }
    }
};

TEST_F(ButtonTest, APressOnAButtonIsAlsoAPressOfThePointerForTheGame) {
    auto* w = engine.createObject("game")->addComponent<PointerWatcher>();
    w->clicks = &clicks;
    // Both events go in before a single step, so press and release fall in the same frame. The
    // press must still show up once, and the click must not get lost.
    input->inject({PointerEvent::Type::Down, {540, 960}});
    input->inject({PointerEvent::Type::Up, {540, 960}});
    engine.step();
    EXPECT_EQ(w->pressesSeen, 1);
    EXPECT_EQ(w->clicksBeforeUpdate, 1) << "the click comes in the UI step, before the updates";
}

TEST_F(ButtonTest, ListenersRunInOrderAndMayChangeTheListWhileTheyRun) {
    std::vector<int> order;
    // Drops the fixture's counting listener, so that only the listeners added here run.
    b->onClick.clear();
    b->onClick.add([&] {
        order.push_back(1);
        // A listener added in the middle of a run takes no part in that run: this click gives 1
        // and 2, but no 3. The addition must not upset the walk through the list either.
        b->onClick.add([&] { order.push_back(3); });
    });
    b->onClick.add([&] { order.push_back(2); });
    tap({540, 960});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ButtonTest, AButtonCopiedFromATemplateClicksWithItsOwnListeners) {
    GameObject* copy = engine.instantiate(&b->gameObject(), canvasObj);
    // Anchored positions count upwards, so adding 500 moves the copy to screen y 460, well clear
    // of the original, whose top is at 910.
    RectTransform::of(*copy).setAnchoredPosition(RectTransform::of(*copy).anchoredPosition() + Vec2{0, 500});
    tap({540, 460});
    // The copied listener still counts into the same variable, and as the tap misses the original,
    // the 1 can only come from the copy.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hitAt({540, 460}), copy);
}

// Writes every pointer event it gets onto a list.
struct EventLog : ComponentOf<EventLog>,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  BeginDragHandler,
                  DragHandler,
                  EndDragHandler {
    // Has to be set before the first event arrives, since put writes straight through it; logOn
    // does that.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Gives entries such as "stick.down@540,960", which the tests compare as whole strings.
    void put(const char* what, const PointerEventData& e) {
        log->push_back(eng::str(name, ".", what, "@", e.position.x, ",", e.position.y));
    }
    void onPointerDown(const PointerEventData& e) override { put("down", e); }
    void onPointerUp(const PointerEventData& e) override { put("up", e); }
    void onPointerClick(const PointerEventData& e) override { put("click", e); }
    void onBeginDrag(const PointerEventData& e) override { put("begin", e); }
    void onDrag(const PointerEventData& e) override { put("drag", e); }
    void onEndDrag(const PointerEventData& e) override { put("end", e); }
};

// Presses only: no drag handler, so a drag goes past it to whatever lies behind.
struct PressLog : ComponentOf<PressLog>, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    std::vector<std::string>* log = nullptr;
    void put(const char* what, const PointerEventData& e) {
        log->push_back(eng::str("ship.", what, "@", e.position.x, ",", e.position.y));
    }
    void onPointerDown(const PointerEventData& e) override { put("down", e); }
    void onPointerUp(const PointerEventData& e) override { put("up", e); }
    void onPointerClick(const PointerEventData& e) override { put("click", e); }
};

struct DragOnly : ComponentOf<DragOnly>, BeginDragHandler, DragHandler, EndDragHandler {
    std::vector<std::string>* log = nullptr;
    // Logs the movement in place of the position. Screen y points down, so going from 960 to 930
    // reads as -30.
    void onBeginDrag(const PointerEventData& e) override { log->push_back(eng::str("view.begin@", e.delta.y)); }
    void onDrag(const PointerEventData& e) override { log->push_back(eng::str("view.drag@", e.delta.y)); }
    void onEndDrag(const PointerEventData&) override { log->push_back("view.end"); }
};

struct DragTest : UiFixture {
    std::vector<std::string> log;
    // The component writes into the fixture's own list, so entries from different objects end up
    // in one sequence that can be compared.
    EventLog* logOn(GameObject* o, std::string name) {
        auto* l = o->addComponent<EventLog>();
        l->log = &log;
        l->name = std::move(name);
        return l;
    }
};

TEST_F(DragTest, ADragBeginsPastTheThresholdAndEndsAfterTheRelease) {
    logOn(&image("stick", {540, 960}, {300, 300})->gameObject(), "stick");
    down({540, 960});
    moveTo({545, 960});  // within the threshold: still a tap
    // Now 20 pixels from the press, where 5 were not enough. This one move brings both the begin
    // and the first drag event.
    moveTo({560, 960});
    moveTo({560, 960});  // no movement, no drag event
    moveTo({580, 940});
    up({580, 940});
    // The stick takes the press and the drag alike, so the release still brings a click, which
    // comes between the up and the end.
    EXPECT_EQ(log, (std::vector<std::string>{"stick.down@540,960", "stick.begin@560,960", "stick.drag@560,960",
                                             "stick.drag@580,940", "stick.up@580,940", "stick.click@580,940",
                                             "stick.end@580,940"}));
}

TEST_F(DragTest, EventsGoToTheNearestParentThatTakesThem) {
    GameObject* stick = &image("stick", {540, 960}, {300, 300})->gameObject();
    logOn(stick, "stick");
    // The knob has no handler of its own: the hit lands on it and the events climb to the stick,
    // which hears each of them once.
    ui::Image* knob = image("knob", {540, 960}, {100, 100}, stick);
    down({540, 960});
    up({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"stick.down@540,960", "stick.up@540,960", "stick.click@540,960"}));
    EXPECT_EQ(hitAt({540, 960}), &knob->gameObject());
}

TEST_F(DragTest, ADragOfTheViewBehindAButtonTakesThePressOverAndCancelsTheClick) {
    GameObject* view = &image("view", {540, 960}, {600, 600})->gameObject();
    view->addComponent<DragOnly>()->log = &log;
    int clicks = 0;
    // As a child of the view, the button is hit first, and a drag that it does not take climbs to
    // the view.
    Button* b = button("ship", {540, 960}, {200, 200}, &clicks, view);
    b->gameObject().addComponent<PressLog>()->log = &log;
    down({540, 960});
    moveTo({540, 930});
    up({540, 930});
    EXPECT_EQ(clicks, 0);
    // The button's object gets its up as soon as the drag begins, ahead of the view's first drag
    // event, and hears nothing at the real release. That early up ends the press without a click.
    EXPECT_EQ(log, (std::vector<std::string>{"ship.down@540,960", "view.begin@-30", "ship.up@540,930",
                                             "view.drag@-30", "view.end"}));
}

TEST_F(DragTest, AnObjectSwitchedOffDuringThePressHearsNoMore) {
    GameObject* stick = &image("stick", {540, 960}, {300, 300})->gameObject();
    logOn(stick, "stick");
    down({540, 960});
    // From here on the stick gets no drag, no click and not even an up, so a component that
    // remembers being pressed cannot count on an up to clear it.
    stick->setActive(false);
    moveTo({600, 960});
    up({600, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"stick.down@540,960"}));
}

TEST_F(DragTest, ADestroyedTargetIsNeverCalled) {
    GameObject* stick = &image("stick", {540, 960}, {300, 300})->gameObject();
    logOn(stick, "stick");
    down({540, 960});
    engine.destroy(stick);
    // The step runs while the press is still held, so the target goes away in the middle of it and
    // the later events must not reach for it.
    engine.step();
    moveTo({600, 960});
    up({600, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"stick.down@540,960"}));
}

}  // namespace
}  // namespace ui_testing

namespace ui_testing {
namespace {

TEST(UiModule, CanvasesMadeBeforeTheModuleAndCopiesOfTemplatesAreFound) {
    // The screen size is set through static calls and so does not belong to one engine; the reset
    // keeps an earlier size from moving the centre away from (540, 960).
    Screen::reset();
    Engine engine{fixedFrames()};
    auto* input = engine.addModule<Input>();
    GameObject* early = engine.createObject("early");
    early->addComponent<Canvas>();
    GameObject* img = engine.createObject("img", early);
    img->addComponent<ui::Image>();
    RectTransform::of(*img).place({0.5f, 0.5f}, {100, 100});
    // Added after the canvas and its image, so the module has to pick up what already exists as
    // well as what is made later.
    UI* ui = engine.addModule<UI>();
    ASSERT_NE(ui->raycast({540, 960}), nullptr);

    int clicks = 0;
    engine.registerTemplate("popup", [&clicks](GameObject& root) {
        auto* c = root.addComponent<Canvas>();
        // Order 2 puts the copy above the early canvas. Its button of 50 x 50 lies within the 100
        // x 100 of "img", so both are under the tested point.
        c->sortingOrder = 2;
        GameObject* b = root.engine().createObject("ok", &root);
        b->addComponent<ui::Image>();
        b->addComponent<Button>()->onClick.add([&clicks] { ++clicks; });
        RectTransform::of(*b).place({0.5f, 0.5f}, {50, 50});
    });
    EXPECT_EQ(ui->raycast({540, 960})->gameObject().name(), "img") << "a template is never hit";
    GameObject* popup = engine.instantiate(engine.getTemplate("popup"));
    ASSERT_NE(popup, nullptr);
    // Compares the parent, because the name "ok" would be the same for the template's button and
    // for the copy's.
    EXPECT_EQ(ui->raycast({540, 960})->gameObject().transform().parentObject(), popup);
    input->inject({PointerEvent::Type::Down, {540, 960}});
    input->inject({PointerEvent::Type::Up, {540, 960}});
    engine.step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_testing

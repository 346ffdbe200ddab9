// A settled canvas tree is not laid out again until something in it changes. These tests hold
// the settled layout to the one that laying everything out at every call gives, frame by frame and
// to the bit, for each kind of change a stale layout would show.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ui_testing {
namespace {

// Two root canvases: a scaled one holding nested panels, a layer of its own, a hidden panel, a
// scroll view whose content fits a wrapped text and drives a bar, and a slider; and a plain one
// with a box. The odd sizes and offsets leave rounding in the sums, so a pass run in another
// order, or not run, shows.
struct Scene {
    // Nothing here is owned. build fills the pointers from objects the engine made, so they hold
    // only while that engine lives, and a step that destroys an object leaves its pointer behind,
    // which no later step may follow.
    UI* ui = nullptr;
    Canvas* main = nullptr;
    Canvas* other = nullptr;
    GameObject *panel = nullptr, *row = nullptr, *corner = nullptr, *knob = nullptr, *hidden = nullptr;
    Canvas* layer = nullptr;
    RectTransform* content = nullptr;
    Text* text = nullptr;
    Scrollbar* bar = nullptr;
    Slider* slider = nullptr;
    GameObject* otherBox = nullptr;
    GameObject* holder = nullptr;
};

// RectTransform::of is called for its effect and its result dropped, so the object has its
// rectangle before an Image joins it. With drawn false there is no Image, as for the layer, which
// gets a Canvas instead.
GameObject* child(Engine& e, const char* name, GameObject* parent, bool drawn = true) {
    GameObject* o = e.createObject(name, parent);
    RectTransform::of(*o);
    if (drawn) o->addComponent<ui::Image>();
    return o;
}

// Uses nothing but constants, so two engines set up alike start from the same tree. play relies on
// this: it builds one scene per run, and the runs are then compared as text.
Scene build(Engine& e, UI* ui) {
    Scene s;
    s.ui = ui;
    GameObject* mainObj = e.createObject("Main");
    s.main = mainObj->addComponent<Canvas>();
    // With this mode the screen size, the reference resolution and the match all feed the canvas
    // scale. Entries of kChanges alter each of them, and the mode itself.
    s.main->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    s.main->matchWidthOrHeight = 0.5f;

    s.panel = child(e, "Panel", mainObj);
    // Many of the changes act on this panel, because the row, its corner, the layer, the view and
    // the bar all hang from it and have to follow.
    RectTransform::of(*s.panel).place({0.5f, 0.5f}, {500, 700}, {13.3f, -21.7f}, {0.3f, 0.6f});
    s.row = child(e, "Row", s.panel);
    auto& row = RectTransform::of(*s.row);
    // The anchors span the panel's top edge, so sizeDelta.x is added to the panel's width (500 -
    // 20 = 480) while sizeDelta.y is the height itself, 80. A resized panel therefore resizes the
    // row, and not only moves it.
    row.anchorMin = {0, 1};
    row.anchorMax = {1, 1};
    row.pivot = {0.5f, 1};
    row.sizeDelta = {-20, 80};
    // Set last, since an anchored position is measured from the anchors to the pivot and both must
    // be final by then.
    row.setAnchoredPosition({0, -10});
    s.corner = child(e, "Corner", s.row);
    RectTransform::of(*s.corner).place({1, 0}, {40, 40}, {-5, 5}, {1, 0});
    s.knob = child(e, "Knob", s.panel);
    RectTransform::of(*s.knob).place({0.5f, 0.5f}, {60, 60});
    s.hidden = child(e, "Hidden", s.panel);
    RectTransform::of(*s.hidden).place({0.25f, 0.25f}, {30, 30});
    RectTransform::of(*child(e, "HiddenChild", s.hidden)).place({0, 0}, {10, 10});
    // Switched off only once its child is built. A later entry changes its anchors while it is off
    // and switches it on two frames later, when the change has to show.
    s.hidden->setActive(false);

    GameObject* layerObj = child(e, "Layer", s.panel, false);
    RectTransform::of(*layerObj).place({0.5f, 0}, {200, 100}, {0, 50}, {0.5f, 0});
    // A canvas within the main one. Two entries work on it, one dropping its override of the
    // sorting and one switching the component off.
    s.layer = layerObj->addComponent<Canvas>();
    s.layer->overrideSorting = true;
    s.layer->sortingOrder = 5;
    RectTransform::of(*child(e, "LayerChild", layerObj)).stretch(5, 5, 5, 5);

    GameObject* view = child(e, "View", s.panel);
    RectTransform::of(*view).place({0.5f, 0.5f}, {300, 80});
    view->addComponent<RectMask>();
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* contentObj = e.createObject("Content", view);
    s.content = &RectTransform::of(*contentObj);
    s.content->anchorMin = {0, 1};
    s.content->anchorMax = {1, 1};
    s.content->pivot = {0.5f, 1};
    // Adds nothing to the view's width and starts with no height: the height comes from the text,
    // through fitHeight. What the bar shows thus depends on how the text wraps.
    s.content->sizeDelta = {0, 0};
    s.text = contentObj->addComponent<Text>();
    s.text->fitHeight = true;
    s.text->fontSize = 19;
    s.text->text = "A wrapped text, long enough to run past the bottom of the view it scrolls in, "
                   "so that the bar beside it has a handle shorter than its track.";
    scroll->content = s.content;
    GameObject* barObj = child(e, "Bar", s.panel);
    RectTransform::of(*barObj).place({1, 0.5f}, {20, 200}, {-10, 0});
    s.bar = barObj->addComponent<Scrollbar>();
    GameObject* handle = child(e, "Handle", barObj);
    RectTransform::of(*handle).sizeDelta = {0, 0};
    s.bar->handleRect = &RectTransform::of(*handle);
    // The bar gets its value before the scroll view is linked to it, so the view meets a bar that
    // already stands at 1.
    s.bar->setValueWithoutNotify(1.0f);
    scroll->verticalScrollbar = s.bar;

    // Beside the panel, not in it: parts of the canvas of their own.
    RectTransform::of(*child(e, "Badge", mainObj)).place({0.1f, 0.9f}, {64, 32}, {1.5f, -2.5f});
    GameObject* sliderObj = child(e, "Slider", mainObj);
    RectTransform::of(*sliderObj).place({0.5f, 0.2f}, {300, 30}, {0.3f, 0.7f});
    s.slider = sliderObj->addComponent<Slider>();
    GameObject* fill = child(e, "Fill", sliderObj);
    RectTransform::of(*fill).sizeDelta = {0, 0};
    GameObject* sliderHandle = child(e, "SliderHandle", sliderObj);
    RectTransform::of(*sliderHandle).sizeDelta = {20, 0};
    s.slider->fillRect = &RectTransform::of(*fill);
    s.slider->handleRect = &RectTransform::of(*sliderHandle);
    // Differs from the values that steps set later (0.15, 0.7 and 0.9), so each of those is a real
    // change.
    s.slider->setValueWithoutNotify(0.4f);

    // Held by a plain object: the canvas is put over the screen through it.
    s.holder = e.createObject("Holder");
    // Still a root canvas although it has a parent, because no canvas stands above it. Moving the
    // holder tests a change that comes from outside any canvas.
    GameObject* otherObj = e.createObject("Other", s.holder);
    s.other = otherObj->addComponent<Canvas>();
    s.other->sortingOrder = 2;
    s.other->scaleFactor = 1.5f;
    s.otherBox = child(e, "OtherBox", otherObj);
    RectTransform::of(*s.otherBox).place({0, 1}, {120, 50}, {70, -40}, {0, 1});
    return s;
}

// %a writes the exact binary value, and a double holds every float exactly, so two numbers that
// differ in the last bit give different text. Decimal output with few digits would hide such a
// difference. With the usual C libraries 0.5f gives 0x1p-1.
std::string hex(float f) {
    char b[32];
    std::snprintf(b, sizeof b, "%a", static_cast<double>(f));
    return b;
}
std::string hex(Vec2 v) { return hex(v.x) + "," + hex(v.y); }
std::string hex(Rect r) { return hex(r.x) + "," + hex(r.y) + " " + hex(r.width) + "x" + hex(r.height); }

// Every object under the canvases, with what the layout reads and writes, read without laying
// anything out.
void describe(std::vector<std::string>& out, const GameObject& o, const std::string& path) {
    // Takes local values only. They are stored values, while a world rectangle is worked out from
    // the parents and could hide which object is stale.
    const Transform& t = o.transform();
    std::string line = path + (o.activeSelf() ? "" : " (off)") + " at " + hex(t.localPosition()) + " turned " +
                       hex(t.localRotation()) + " scaled " + hex(t.localScale());
    if (const auto* rt = o.getComponent<RectTransform>())
        line += " anchors " + hex(rt->anchorMin) + " " + hex(rt->anchorMax) + " pivot " + hex(rt->pivot) + " size " +
                hex(rt->sizeDelta);
    if (const auto* b = o.getComponent<Scrollbar>()) line += " bar " + hex(b->value()) + " of " + hex(b->size);
    if (const auto* sl = o.getComponent<Slider>()) line += " slider " + hex(sl->value());
    // A parent's line comes before its children's, in sibling order, so a reordering shows as
    // moved lines. A new parent shows in the path: the corner goes from Main/Panel/Row/Corner to
    // Main/Panel/Corner. Objects that are off are walked too.
    out.push_back(line);
    for (const GameObject* ch : t.children()) describe(out, *ch, path + "/" + ch->name());
}

using Picture = std::vector<std::string>;

// The whole UI after a frame; `drawn` also takes the drawing's items (whose layout call is the
// window's second pass of the frame).
Picture picture(Engine& e, UI& ui, bool drawn) {
    Picture out;
    // Only objects without a parent start a walk, as describe goes down to the rest. Starting from
    // the engine's live objects rather than from Scene also takes in what a step creates.
    for (GameObject* o : e.liveObjects())
        if (!o->transform().parentObject()) describe(out, *o, o->name());
    // Comes after the tree is described, because collecting the items lays out again. The tree
    // lines thus show what the step left, and whatever this pass writes to the tree shows in the
    // next frame's picture.
    if (drawn) {
        std::vector<UiDrawItem> items;
        ui.collectDrawItems(items);
        for (const UiDrawItem& item : items) out.push_back("drawn " + hex(item.rect) + " turned " + hex(item.rotation));
    }
    return out;
}

struct Step {
    // Counted from 0 and matched exactly in play, so it must be below kFrames or the step never
    // runs.
    int frame;
    std::function<void(Engine&, Scene&)> act;
};
struct Change {
    const char* what;
    std::vector<Step> steps;
};

// The latest step acts in frame 5. The UI first meets it in the engine step of frame 6, and frame
// 7 shows whether the result then stays put.
constexpr int kFrames = 8;

// The pictures of every frame; each step acts after its frame's UI step, before the picture.
std::vector<Picture> play(const Change& c, bool settle, bool drawn) {
    // The screen is shared by all engines and one entry resizes it, so it is reset before the run
    // as well as after it.
    Screen::reset();
    Engine engine{fixedFrames()};
    engine.addModule<Input>();
    UI* ui = engine.addModule<UI>();
    // Set before the scene exists, so no pass runs under the other setting. This flag is the one
    // difference between the two runs that are compared.
    ui->settleLayout = settle;
    Scene s = build(engine, ui);
    std::vector<Picture> frames;
    for (int f = 0; f < kFrames; ++f) {
        // The order matters: the step acts on a tree the UI has just handled. Without drawing, the
        // change meets its first layout in the next frame; with drawing, already in this one.
        engine.step();
        for (const Step& st : c.steps)
            if (st.frame == f) st.act(engine, s);
        frames.push_back(picture(engine, *ui, drawn));
    }
    Screen::reset();
    // The pictures are plain strings, so they outlive the engine and the objects, which go away
    // here.
    return frames;
}

// Each entry is played four times, with and without settling and drawing, each time on a fresh
// scene. A step must therefore keep nothing between runs, and the entry must alter some picture or
// the test fails.
const Change kChanges[] = {
    {"anchors of a parent",
     {{2, [](Engine&, Scene& s) {
           // The anchors were one point and now lie apart, so the panel's size starts to depend on
           // the canvas: its width becomes 500 plus 0.2 of the canvas width.
           RectTransform::of(*s.panel).anchorMin = {0.4f, 0.45f};
           RectTransform::of(*s.panel).anchorMax = {0.6f, 0.55f};
       }}}},
    {"pivot of a parent", {{2, [](Engine&, Scene& s) { RectTransform::of(*s.panel).pivot = {0.7f, 0.2f}; }}}},
    {"size of a parent", {{2, [](Engine&, Scene& s) { RectTransform::of(*s.panel).sizeDelta = {420, 651}; }}}},
    {"size of a nested parent", {{3, [](Engine&, Scene& s) { RectTransform::of(*s.row).sizeDelta = {-33, 91}; }}}},
    {"scale of the scroll content",
     {{2, [](Engine&, Scene& s) { s.content->transform().setLocalScale({1.0f, 1.7f}); }}}},
    {"rotation of a parent", {{2, [](Engine&, Scene& s) { s.panel->transform().setLocalRotation(12.5f); }}}},
    {"a transform moved directly, as a drag moves it",
     {{2, [](Engine&, Scene& s) { s.knob->transform().setPosition({600.3f, 1000.7f}); }},
      {4, [](Engine&, Scene& s) { RectTransform::of(*s.panel).sizeDelta = {480, 690}; }}}},
    {"an anchored position set",
     {{2, [](Engine&, Scene& s) { RectTransform::of(*s.knob).setAnchoredPosition({-31.5f, 17.25f}); }}}},
    {"a child added",
     {{2, [](Engine& e, Scene& s) { RectTransform::of(*child(e, "Added", s.row)).place({0.5f, 0.5f}, {10, 10}, {3, 3}); }}}},
    {"a child destroyed", {{2, [](Engine& e, Scene& s) { e.destroy(s.corner); }}}},
    {"a child given another parent", {{2, [](Engine&, Scene& s) { s.corner->transform().setParent(s.panel, false); }}}},
    {"siblings reordered",
     {{2, [](Engine&, Scene& s) {
           // Out and back in: the row was the panel's first child and returns as its last. The
           // false keeps its local values as they are.
           s.row->transform().setParent(nullptr, false);
           s.row->transform().setParent(s.panel, false);
       }}}},
    {"a parent switched off", {{2, [](Engine&, Scene& s) { s.panel->setActive(false); }}}},
    {"changed while switched off, then switched on",
     {{2, [](Engine&, Scene& s) { RectTransform::of(*s.hidden).anchorMax = {0.5f, 0.75f}; }},
      {4, [](Engine&, Scene& s) { s.hidden->setActive(true); }}}},
    {"a fitted text grows", {{2, [](Engine&, Scene& s) { s.text->text += " And then a second sentence, as long."; }}}},
    {"a fitted text's font size", {{2, [](Engine&, Scene& s) { s.text->fontSize = 23; }}}},
    {"a fitted text switched off, changed, and switched on",
     {{2, [](Engine&, Scene& s) { s.text->setEnabled(false); }},
      {3, [](Engine&, Scene& s) { s.text->text = "short"; }},
      {5, [](Engine&, Scene& s) { s.text->setEnabled(true); }}}},
    {"a fitted text destroyed, then its rectangle resized",
     {{2, [](Engine& e, Scene& s) { e.destroy(s.text); }}, {4, [](Engine&, Scene& s) { s.content->sizeDelta.x = 9; }}}},
    {"the later of two fitted texts destroyed",
     {{1, [](Engine&, Scene& s) {
           // Two texts now fit the same rectangle. This one was added later, so back() finds it in
           // frame 3, and after that the height is the first text's to set again.
           auto* t = s.content->gameObject().addComponent<Text>();
           t->fitHeight = true;
           t->text = "the second text, which fits last and so wins";
       }},
      {3, [](Engine& e, Scene& s) { e.destroy(s.content->gameObject().getComponents<Text>().back()); }}}},
    {"a fitting text added",
     {{2, [](Engine&, Scene& s) {
           auto* t = s.knob->addComponent<Text>();
           t->fitHeight = true;
           t->text = "added, and wrapped twice over";
       }}}},
    {"the canvas scaler's reference", {{2, [](Engine&, Scene& s) { s.main->referenceResolution = {720, 1280}; }}}},
    {"the canvas scaler's match", {{2, [](Engine&, Scene& s) { s.main->matchWidthOrHeight = 0.0f; }}}},
    {"the canvas scaler's mode", {{2, [](Engine&, Scene& s) { s.main->scaleMode = Canvas::ScaleMode::ConstantPixelSize; }}}},
    {"another root canvas's factor", {{2, [](Engine&, Scene& s) { s.other->scaleFactor = 2.25f; }}}},
    {"the screen size", {{2, [](Engine&, Scene&) { Screen::setSize(720, 1280); }}}},
    {"whatever holds a root canvas moved", {{2, [](Engine&, Scene& s) { s.holder->transform().setLocalPosition({10, 20}); }}}},
    {"a root canvas moved away", {{2, [](Engine&, Scene& s) { s.main->transform().setPosition({3, 4}); }}}},
    {"a scroll bar set by code", {{2, [](Engine&, Scene& s) { s.bar->setValue(0.25f); }}}},
    {"scroll content moved directly",
     {{2, [](Engine&, Scene& s) { s.content->transform().setLocalPosition(s.content->transform().localPosition() + Vec2{0, 37}); }}}},
    {"a slider's value and a panel's size in the same frame",
     {{2, [](Engine&, Scene& s) {
           // The slider lies beside the panel, in another part of the canvas, so handling one of
           // the two changes must not make the other pass for settled.
           s.slider->setValue(0.15f);
           RectTransform::of(*s.panel).sizeDelta = {399, 777};
       }}}},
    {"a slider's value", {{2, [](Engine&, Scene& s) { s.slider->setValue(0.9f); }}}},
    {"a slider's range", {{2, [](Engine&, Scene& s) { s.slider->maxValue = 2.0f; }}}},
    {"a slider's fill moved by hand", {{3, [](Engine&, Scene& s) { s.slider->fillRect->anchorMax = {0.1f, 1}; }}}},
    {"a slider reaching into the other tree",
     {{2, [](Engine&, Scene& s) { s.slider->fillRect = &RectTransform::of(*s.otherBox); }},
      {4, [](Engine&, Scene& s) { s.slider->setValue(0.7f); }},
      {5, [](Engine&, Scene& s) { RectTransform::of(*s.otherBox).setAnchoredPosition({5, -5}); }}}},
    {"a layer's override switched off", {{2, [](Engine&, Scene& s) { s.layer->overrideSorting = false; }}}},
    {"a layer's canvas switched off", {{2, [](Engine&, Scene& s) { s.layer->setEnabled(false); }}}},
    {"a root canvas switched off, then resized",
     {{2, [](Engine&, Scene& s) { s.other->setEnabled(false); }},
      {3, [](Engine&, Scene& s) { RectTransform::of(*s.otherBox).sizeDelta = {1, 2}; }}}},
    {"a root canvas made",
     {{2, [](Engine& e, Scene&) {
           GameObject* o = e.createObject("Late");
           o->addComponent<Canvas>()->scaleFactor = 0.75f;
           RectTransform::of(*child(e, "LateBox", o)).place({0.5f, 0}, {50, 50}, {0, 25});
       }}}},
    {"a new text measurer",
     {{2, [](Engine&, Scene& s) {
           // No object in the tree changes here, only the way text is measured. The wrap and the
           // fitted height still have to be worked out anew.
           auto m = std::make_unique<FixedAdvanceMeasurer>();
           m->advanceFactor = 0.61f;
           s.ui->setMeasurer(std::move(m));
       }}}},
    {"paused, then a parent resized",
     {{1, [](Engine& e, Scene&) { e.setTimeScale(0.0f); }},
      {3, [](Engine&, Scene& s) { RectTransform::of(*s.panel).sizeDelta = {455, 702}; }}}},
    {"a bar's listener reading the layout while the text grows",
     {{1, [](Engine&, Scene& s) { s.bar->onValueChanged.add([ui = s.ui](float) { ui->raycast({540, 960}); }); }},
      {2, [](Engine&, Scene& s) { s.text->text += " More, and more."; }}}},
};

TEST(SettledLayout, EveryChangeLaysOutAsLayingEverythingOutAtEveryCallDoes) {
    // The baseline with no change at all, indexed by drawn: false picks the first run, true the
    // second.
    const std::vector<Picture> still[] = {play({"nothing", {}}, false, false), play({"nothing", {}}, false, true)};
    for (const Change& c : kChanges) {
        // Gathered over both modes, because describe prints no field of a Canvas: a change to
        // sorting may show in the drawn items alone.
        bool shows = false;
        for (bool drawn : {false, true}) {
            // The reference run, with settling off. The settled run has to match it in each frame,
            // including those before the change.
            const std::vector<Picture> every = play(c, false, drawn);
            shows = shows || every != still[drawn];
            const std::vector<Picture> settled = play(c, true, drawn);
            for (int f = 0; f < kFrames; ++f)
                ASSERT_EQ(settled[f], every[f]) << c.what << (drawn ? ", drawn" : "") << ", frame " << f;
        }
        // Guards the table itself: an entry without effect would match in both runs and prove
        // nothing.
        EXPECT_TRUE(shows) << c.what << ": the change shows in the layout";
    }
}

// Counts the work instead of comparing results. settleLayout is not touched here, so the numbers
// hold for the UI's default.
TEST(SettledLayout, AStillOrPausedUiIsLookedAtNotLaidOutAndAMovingPartAloneIsLaidOut) {
    Screen::reset();
    Engine engine{fixedFrames()};
    engine.addModule<Input>();
    UI* ui = engine.addModule<UI>();
    Scene s = build(engine, ui);
    // Plays frames as a window does, with a step and then a drawing, so the layout is called twice
    // in each.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine.step();
            std::vector<UiDrawItem> items;
            ui->collectDrawItems(items);
        }
    };
    frames(3);
    const uint64_t settled = ui->partsLaidOut();
    // Without this a counter stuck at zero would pass the checks for stillness below.
    EXPECT_GT(settled, 0u);
    frames(10);
    EXPECT_EQ(ui->partsLaidOut(), settled) << "nothing changed";
    engine.setTimeScale(0.0f);
    frames(10);
    EXPECT_EQ(ui->partsLaidOut(), settled) << "paused";

    // The other canvas's box follows a finger: its part takes a pass to absorb the move and one to
    // find it settled each frame; with the main canvas's parts too there would be more.
    for (int i = 0; i < 5; ++i) {
        // The x runs 100, 107, 114, 121, 128, so the box really moves in each of the five frames.
        s.otherBox->transform().setPosition({100.0f + 7.0f * i, 900.0f});
        frames(1);
    }
    // Five frames with two passes each over one part make 10.
    EXPECT_EQ(ui->partsLaidOut(), settled + 10);
    frames(5);
    EXPECT_EQ(ui->partsLaidOut(), settled + 10) << "still again";
    // The checks above are all EXPECTs, which carry on after a failure, so this reset is still
    // reached.
    Screen::reset();
}

}  // namespace
}  // namespace ui_testing

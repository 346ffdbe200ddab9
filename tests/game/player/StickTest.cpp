// The floating stick of mode 3: where it shows, the knob's reach and dead zone, the outputs the
// ship follows, and the knob's way home after the drag.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/player/ShipFixture.h"

namespace player_test {
namespace {

using game::G_V_C;
using game::JoyStick;

// Drives the stick with simulated presses on a canvas built by hand, then reads the knob's offset,
// the static outputs gvc_h and gvc_v, and the ship's position. The constructor chooses mode 3 and
// builds stick and ship before a test's first press; drag() leaves the finger down, so a test that
// wants a release sends it itself. Outputs and ship are checked apart because after a release they
// part: the outputs fade with the knob while the ship stands still.
constexpr eng::Vec2 kPress{540.0f, 1500.0f};
// The factor on each stick length: about 1.690, so a reach of 100 becomes 169.0 and a dead zone of
// 20 becomes 33.8.
constexpr float kHeightRatio = 1920.0f / 1136.0f;

class StickTest : public ShipTest {
protected:
    StickTest() {
        G_V_C::caozuoLingmingdu = 3.0f;
        eng::GameObject* canvas = engine.createObject("Canvas");
        canvas->addComponent<eng::ui::Canvas>();
        eng::GameObject* stickObj = engine.createObject("Stick", canvas);
        knob = engine.createObject("Knob", stickObj);
        eng::ui::RectTransform::of(*knob).sizeDelta = {60.0f, 60.0f};
        knob->addComponent<eng::ui::Image>();
        base = engine.createObject("Base", stickObj);
        base->addComponent<eng::ui::Image>();
        eng::GameObject* area = engine.createObject("TouchArea", stickObj);
        eng::ui::RectTransform::of(*area).sizeDelta = {5000.0f, 5000.0f};
        // Transparent and larger than the screen, so a press anywhere lands on the stick without
        // the area being seen.
        area->addComponent<eng::ui::Image>()->color = eng::Color::clear();
        // The lengths and children travel in with the prototype, so they are in place before the
        // component first runs and scales them.
        JoyStick proto;
        proto.DoDis = 20.0f;
        proto.maxDis = 100.0f;
        proto.width = 200.0f;
        proto.height = 200.0f;
        proto.firstChild = base;
        proto.secondChild = knob;
        stick = stickObj->addComponent<JoyStick>(proto);
        makeShip();
        frames(70);
    }
    eng::Vec2 knobOffset() const { return eng::ui::RectTransform::of(*knob).anchoredPosition(); }
    // Presses at kPress and drags to kPress + offset (screen pixels, y down).
    void drag(eng::Vec2 offset) {
        // Press and move go in separate frames, so the stick is placed at kPress before the knob
        // is pulled from it.
        down(kPress);
        frames(1);
        move(kPress + offset);
        frames(1);
    }

    JoyStick* stick = nullptr;
    eng::GameObject* knob = nullptr;
    eng::GameObject* base = nullptr;
};

TEST_F(StickTest, ReachAndDeadZoneAreScaledByTheScreenHeight) {
    EXPECT_FLOAT_EQ(stick->maxDis, 100.0f * kHeightRatio);
    EXPECT_FLOAT_EQ(stick->DoDis, 20.0f * kHeightRatio);
    EXPECT_EQ(eng::ui::RectTransform::of(stick->gameObject()).sizeDelta,
              eng::Vec2(200.0f * kHeightRatio, 200.0f * kHeightRatio));
}

TEST_F(StickTest, ShowsWhereTheFingerGoesDownAndHidesOnRelease) {
    EXPECT_FALSE(base->activeSelf());
    EXPECT_FALSE(knob->activeSelf());
    down(kPress);
    frames(1);
    EXPECT_TRUE(base->activeSelf());
    EXPECT_TRUE(knob->activeSelf());
    // Pointer y runs down and world y runs up, so a press at 1500 puts the stick at 420.
    EXPECT_EQ(stick->transform().position(), eng::Vec2(540.0f, 1920.0f - 1500.0f));
    up(kPress);
    frames(1);
    EXPECT_FALSE(base->activeSelf());
}

TEST_F(StickTest, StaysHiddenInTheDragModes) {
    // Changed after the stick was built, so the mode has to be obeyed at the press and not just at
    // the start.
    G_V_C::caozuoLingmingdu = 1.5f;
    tap(kPress);
    down(kPress);
    frames(1);
    EXPECT_FALSE(base->activeSelf());
}

TEST_F(StickTest, AKnobDraggedFarStopsAtItsReachAndDrivesTheShipAtFullSpeed) {
    drag({400.0f, 0.0f});
    EXPECT_NEAR(knobOffset().length(), stick->maxDis, 1e-3f);
    EXPECT_NEAR(JoyStick::gvc_h, 1.0f, 1e-5f);
    EXPECT_NEAR(JoyStick::gvc_v, 0.0f, 1e-5f);
    float x = shipPos().x;
    frames(4);
    EXPECT_NEAR(shipPos().x - x, 4 * 10.0f / 64.0f, 1e-4f) << "10 units a second at full stick";
    EXPECT_GT(camera->transform().position().x, 0.0f) << "the camera follows the ship";
}

TEST_F(StickTest, UpOnTheScreenIsUpInTheWorldAndTheOutputFollowsTheOffset) {
    // The offset is 141.4 long, inside the reach of 169.0, so nothing is cut and each output is
    // 100 / 169.0, about 0.59.
    drag({100.0f, -100.0f});
    EXPECT_NEAR(JoyStick::gvc_h, 100.0f / stick->maxDis, 1e-4f);
    EXPECT_NEAR(JoyStick::gvc_v, 100.0f / stick->maxDis, 1e-4f);
    eng::Vec2 p = shipPos();
    frames(2);
    EXPECT_GT(shipPos().y, p.y);
    EXPECT_GT(shipPos().x, p.x);
}

TEST_F(StickTest, AKnobInsideTheDeadZoneGivesNothing) {
    // 21.2 long: beyond the unscaled dead zone of 20 but inside the scaled 33.8, so this also
    // shows that the scaled one is used.
    drag({15.0f, 15.0f});
    EXPECT_EQ(JoyStick::gvc_h, 0.0f);
    EXPECT_EQ(JoyStick::gvc_v, 0.0f);
    eng::Vec2 p = shipPos();
    frames(3);
    EXPECT_EQ(shipPos(), p);
}

TEST_F(StickTest, AfterReleaseTheKnobComesHomeWithinAFifthOfASecondAndTheShipStopsAtOnce) {
    drag({400.0f, 0.0f});
    up(kPress + eng::Vec2(400.0f, 0.0f));
    frames(1);
    eng::Vec2 p = shipPos();
    frames(4);
    EXPECT_GT(JoyStick::gvc_h, 0.0f) << "still on its way home";
    EXPECT_EQ(shipPos(), p);
    frames(9);  // 0.203 s after the release
    EXPECT_EQ(JoyStick::gvc_h, 0.0f);
    EXPECT_EQ(knobOffset(), eng::Vec2(0.0f, 0.0f));
}

TEST_F(StickTest, ANewDragTakesTheKnobFromItsWayHome) {
    drag({400.0f, 0.0f});
    up(kPress + eng::Vec2(400.0f, 0.0f));
    frames(2);
    drag({400.0f, 0.0f});
    // Only about 0.11 s after the release, so a way home still running would pull the knob short
    // of its reach.
    frames(4);
    EXPECT_NEAR(JoyStick::gvc_h, 1.0f, 1e-5f);
    EXPECT_NEAR(knobOffset().length(), stick->maxDis, 1e-3f);
}

}  // namespace
}  // namespace player_test

// The ship's fly-in, the drag modes with their sensitivities, the play-area bounds, the camera
// follow and the guns' fire switch.
#include "game/player/MainCameraBoundary.h"
#include "tests/game/player/ShipFixture.h"

namespace player_test {
namespace {

using game::G_V_C;

// Drives the ship with injected pointer events and checks its path frame by frame. For its first
// 64 frames the ship flies in by itself; after that a held finger sets a target, measured from
// where the ship was at the press, and the ship moves towards it within the play area. Drag tests
// therefore run 70 frames first. A frame is 1/64 s, which a float holds exactly, so many positions
// can be compared as sums of frame steps.
TEST_F(ShipTest, FliesUpForNearlyAThirdOfASecondThenDownUntilOneSecondThenTakesControl) {
    makeShip();
    frames(1);
    EXPECT_FLOAT_EQ(shipPos().y, -5.0f + 4.0f / 64.0f);
    frames(37);  // frame 38: the last with less than 0.6 s on the clock
    EXPECT_FLOAT_EQ(shipPos().y, -5.0f + 38 * 4.0f / 64.0f);
    frames(26);  // frame 64: exactly 1 s, still flying in, now downwards
    EXPECT_FLOAT_EQ(shipPos().y, -5.0f + 38 * 4.0f / 64.0f - 26 * 3.0f / 64.0f);
    EXPECT_FALSE(control->_consolePlane);
    frames(1);
    EXPECT_TRUE(control->_consolePlane);
    // Up 38 * 4/64 = 2.375 and down 26 * 3/64 = 1.21875, so -5 becomes -3.84375. The frame that
    // hands over control adds no movement.
    EXPECT_FLOAT_EQ(shipPos().y, -3.84375f);
    frames(10);
    EXPECT_FLOAT_EQ(shipPos().y, -3.84375f) << "once in control the ship stays put without a finger";
}

TEST_F(ShipTest, FingerHeldDuringTheFlyInIsIgnoredUntilControlThenDragsFromThePressPosition) {
    makeShip();
    frames(10);
    down(screenAt({0.0f, 0.0f}));
    frames(1);
    eng::Vec2 atPress = shipPos();
    EXPECT_TRUE(control->isMouseDown);
    EXPECT_TRUE(G_V_C::isShoot);
    EXPECT_EQ(control->intPlanePosition, atPress);
    move(screenAt({0.5f, 0.0f}));
    // This reaches frame 31 of the 64 that the fly-in takes.
    frames(20);
    EXPECT_FLOAT_EQ(shipPos().x, 0.0f) << "no drag during the fly-in";
    frames(60);
    // The target keeps the height the ship had at the press, not the one where the fly-in ended.
    EXPECT_FLOAT_EQ(control->lastPlanePosition.y, atPress.y);
    EXPECT_GT(shipPos().x, 0.4f);
}

struct DragCase {
    float mode;
    float firstTargetX;  // the finger moved 2 units right, the camera not yet moved
    float settledX;      // after the camera has followed (the finger's world point moves with it)
};

class DragSensitivity : public ShipTest, public ::testing::WithParamInterface<DragCase> {};

// The first target is 2 units times the mode: 2, 3 or 4. In mode 1 the camera's move carries it on
// to 2.5, while the other two aim past the edge and stop at 2.8.
TEST_P(DragSensitivity, TargetMovesByTheFingerTimesTheModeAndTheShipStopsAtTheBounds) {
    const DragCase& c = GetParam();
    G_V_C::caozuoLingmingdu = c.mode;
    makeShip();
    frames(70);
    eng::Vec2 start = shipPos();
    down(screenAt({0.0f, 0.0f}));
    frames(1);
    move(screenAt({2.0f, 0.0f}));
    frames(1);
    EXPECT_FLOAT_EQ(control->lastPlanePosition.x, c.firstTargetX);
    // 12 units a second over one frame is 0.1875, far short of the target.
    EXPECT_FLOAT_EQ(shipPos().x, 12.0f / 64.0f) << "at most 12 units a second";
    frames(300);
    EXPECT_NEAR(shipPos().x, c.settledX, 1e-3f);
    EXPECT_FLOAT_EQ(shipPos().y, start.y);
    eng::Vec2 cam = camera->transform().position();
    EXPECT_GE(cam.x, -1.0f);
    EXPECT_LE(cam.x, 1.0f);
    EXPECT_EQ(cam.y, 0.0f);
    EXPECT_EQ(camera->transform().z(), -10.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, DragSensitivity,
                         ::testing::Values(DragCase{1.0f, 2.0f, 2.5f}, DragCase{1.5f, 3.0f, 2.8f},
                                           DragCase{2.0f, 4.0f, 2.8f}));

TEST_F(ShipTest, DragFarDownAndLeftStopsTheShipAtTheCornerOfThePlayArea) {
    G_V_C::caozuoLingmingdu = 2.0f;
    makeShip();
    frames(70);
    down(screenAt({0.0f, 0.0f}));
    frames(1);
    // Mode 2 doubles the finger's way, so the target is at x -5.6 and almost 10 units below the
    // ship, well outside on both axes.
    move(screenAt({-2.8f, -4.9f}));
    frames(300);
    EXPECT_FLOAT_EQ(shipPos().x, -2.8f);
    EXPECT_FLOAT_EQ(shipPos().y, -4.48f);
    EXPECT_FLOAT_EQ(camera->transform().position().x, -1.0f) << "the camera stops at x -1";
}

TEST_F(ShipTest, ReleaseStopsFiringInTheDragModesOnly) {
    for (float mode : {1.0f, 3.0f}) {
        G_V_C::caozuoLingmingdu = mode;
        // Cleared in each pass, so that the result of one mode cannot pass for that of the next.
        G_V_C::isShoot = false;
        if (!ship) makeShip();
        frames(70);
        tap(screenAt({0.0f, 0.0f}));
        EXPECT_EQ(G_V_C::isShoot, mode == 3.0f) << "mode " << mode;
        EXPECT_FALSE(control->isMouseDown);
    }
}

TEST_F(ShipTest, AStoredModeOutsideTheFourCountsAsModeOne) {
    G_V_C::caozuoLingmingdu = 7.0f;
    makeShip();
    frames(70);
    down(screenAt({0.0f, 0.0f}));
    frames(1);
    move(screenAt({1.0f, 0.0f}));
    frames(1);
    EXPECT_FLOAT_EQ(control->offSetLvl, 1.0f);
    // Taken as a factor, the stored 7 would have put the target at 7.
    EXPECT_FLOAT_EQ(control->lastPlanePosition.x, 1.0f);
    EXPECT_EQ(log.count("not 1, 1.5, 2 or 3"), 1u);
}

TEST_F(ShipTest, StartSetsTheSpecialWeaponSpeedFromTheSpeedBoost) {
    G_V_C::isMoveUp = true;
    makeShip();
    frames(1);
    EXPECT_FLOAT_EQ(G_V_C::skillSpeed, 1.2f);
    G_V_C::isMoveUp = false;
    control->SetSkill();
    EXPECT_FLOAT_EQ(G_V_C::skillSpeed, 1.0f);
    // Gives the faster value even though isMoveUp is false at this point.
    control->SetSkillSpeedAdd();
    EXPECT_FLOAT_EQ(G_V_C::skillSpeed, 1.2f);
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

TEST_F(ShipTest, TheCameraFollowerKeepsToTheShipsXWithinItsLimits) {
    makeShip();
    auto* follow = camera->addComponent<game::MainCameraBoundary>();
    follow->mainPlane = ship;
    camera->transform().setPosition({0.0f, 0.5f});
    for (float x : {0.7f, 2.5f, -2.5f}) {
        ship->transform().setPosition({x, 1.0f});
        // Called directly instead of through a frame, so the ship's own control does not run and
        // cannot move the ship or the camera in between.
        follow->update();
        // 0.7 is followed as it is, and 2.5 and -2.5 are cut to 1.2 and -1.2. The camera's height
        // of 0.5 stays, although the ship is at 1.
        EXPECT_EQ(camera->transform().position(), eng::Vec2(eng::clamp(x, -1.2f, 1.2f), 0.5f)) << x;
    }
    follow->mainPlane.reset();
    follow->update();
    EXPECT_EQ(camera->transform().position().x, -1.2f) << "nothing to follow: the camera stays";
}

}  // namespace
}  // namespace player_test

#pragma once
// Moves the player's ship: the fly-in of the first second, then the finger (drag modes 1, 1.5
// and 2: the ship follows the finger's movement since the press, scaled by the mode) or the
// floating stick (mode 3), inside the play area, with the camera following sideways. A double
// tap drops the ship's bomb; ship 21 pays its form switch with MP or a bomb.
//
// Sits on the ship's root object beside CharacterStateProperty.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/battle/ShipControl.h"

namespace game {

class CharacterStateProperty;

// The play area of the ship.
struct Boundary {
    float xMin = -2.8f;
    float xMax = 2.8f;
    float yMin = -4.48f;
    float yMax = 4.28f;
};

class PlayerController : public eng::ComponentOf<PlayerController>, public ShipControl {
public:
    // The stick mode; every other valid mode is a drag factor.
    static constexpr float kStickMode = 3.0f;
    // A double tap is two presses less than this many real seconds apart.
    static constexpr double kDoubleTapWindow = 0.2;
    static constexpr int kBoomCount = 9;

    Boundary boundary;
    bool isMouseDown = false;
    eng::Vec2 intPosition;        // world point of the finger at the press (drag modes)
    eng::Vec2 intPlanePosition;   // ship position at the press (drag modes)
    eng::Vec2 lastPosition;       // world point of the finger this frame
    eng::Vec2 lastPlanePosition;  // the drag target
    float offSetLvl = 1.0f;
    bool _consolePlane = false;   // control is on (after the fly-in)
    std::vector<eng::ObjRef> boom;  // bomb templates 0..8
    float timer = 0.0f;           // scaled seconds since the start; drives the fly-in
    eng::ObjRef gameController;
    eng::Ref<CharacterStateProperty> characterState;
    eng::ClipPtr noBoomSound;
    float timerBombCD = 0.0f;     // 1 while the bomb cool-down runs
    double t1 = 0.0;              // real time of the previous press (while bombs are enabled)
    double t2 = 0.0;              // real time of the current press
    eng::ObjRef cameraObj;
    eng::ObjRef baohu;            // ship 16's protection, created with its bomb

    // The stored control mode; anything but 1, 1.5, 2 or 3 counts as unset, that is mode 1.
    static float controlMode();

    // The double tap, and the director's bomb button.
    void Boom() override;
    // The supply store's special-weapon speed item.
    void SetSkillSpeedAdd() override;
    void SetSkill();
    eng::Routine CanBoom(bool canBoom, float s);
    eng::Routine BombCD();
    void JoystickPlane();

    void start() override;
    void update() override;

private:
    void doubleTap();
    void flyIn();
    void press(float mode);
    void dragStep();
    void clampToBoundary();
    void followCamera(float targetX, float maxStep);
    bool pointerWorld(eng::Vec2& out) const;
    void boomShip21();
    void noBoomFeedback();
    eng::ObjRef boomEntry(int index) const;
    eng::Vec2 liveShipPosition(bool& alive) const;
};

}  // namespace game

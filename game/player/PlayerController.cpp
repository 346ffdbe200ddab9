#include "game/player/PlayerController.h"

#include <array>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/player/CharacterStateProperty.h"
#include "game/player/JoyStick.h"
#include "game/player/ShipDirector.h"
#include "game/state/ControlModes.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace game {

namespace {

constexpr eng::Vec2 kStartPosition{0.0f, -5.0f};
constexpr eng::Vec2 kLowBombPosition{0.0f, -5.0f};
constexpr float kFlyUpUntil = 0.6f;
constexpr float kFlyDownUntil = 1.0f;
constexpr float kFlyUpSpeed = 4.0f;
constexpr float kFlyDownSpeed = 3.0f;
constexpr float kDragSpeed = 12.0f;
constexpr float kDragCameraShare = 0.2f;
constexpr float kDragCameraSpeed = 2.4f;
constexpr float kStickSpeed = 10.0f;
constexpr float kStickCameraSpeed = 2.0f;
constexpr float kCameraLimit = 1.0f;
constexpr float kCameraZ = -10.0f;
constexpr float kMpSwitchCost = 100.0f;

// Which bomb each ship drops (ships 0..20; ship 21 has its own rule), and where: low on the
// screen, or at the ship, which then has to be alive.
struct BombRule {
    int entry;
    bool atShip = false;
    bool withBaohu = false;
};
constexpr std::array<BombRule, 21> kBombRules = {{
    {.entry = 0}, {.entry = 0}, {.entry = 0}, {.entry = 0}, {.entry = 0},
    {.entry = 0}, {.entry = 0}, {.entry = 0}, {.entry = 0}, {.entry = 0},
    {.entry = 0}, {.entry = 0}, {.entry = 0}, {.entry = 0}, {.entry = 0},
    {.entry = 1},  // 15
    {.entry = 2, .atShip = true, .withBaohu = true},  // 16
    {.entry = 3, .atShip = true},  // 17
    {.entry = 5, .atShip = true},  // 18
    {.entry = 6, .atShip = true},  // 19
    {.entry = 4, .atShip = true},  // 20
}};
constexpr int kTwoFormShip = 21;
constexpr int kBoomPaidShip21 = 7;
constexpr int kBoomForm2 = 7;
constexpr int kBoomForm1 = 8;

}  // namespace

float PlayerController::controlMode() {
    float m = G_V_C::caozuoLingmingdu;
    if (isControlMode(m)) return m;
    eng::log::fallbackOnce("PlayerController", "", eng::str("control mode ", m, " is not 1, 1.5, 2 or 3"), "mode 1");
    return 1.0f;
}

void PlayerController::start() {
    gameController = eng::findWithTag(tag::GameController);
    characterState = getComponent<CharacterStateProperty>();
    cameraObj = eng::findWithTag(tag::MainCamera);
    if (ShipDirector* d = ShipDirector::on(gameController)) {
        noBoomSound = d->noBoomClip();
    } else {
        eng::log::skipOnce("PlayerController", gameObject().name(),
                           "no battle director (tag GameController) to take the no-bomb sound from");
    }
    startRoutine(CanBoom(true, 1.5f));
    transform().setPosition(kStartPosition);
    SetSkill();
}

void PlayerController::update() {
    float mode = controlMode();
    offSetLvl = mode;
    doubleTap();
    flyIn();
    const eng::PointerState& p = eng::pointer();
    if (p.pressed) press(mode);
    if (p.released) {
        // In the stick mode the guns keep firing after the finger lifts.
        if (mode != kStickMode) G_V_C::isShoot = false;
        isMouseDown = false;
    } else if (isMouseDown && _consolePlane) {
        if (mode != kStickMode) dragStep();
        JoystickPlane();
    }
    if (_consolePlane) clampToBoundary();
}

// Measured in real time, so that a tap pair during a slowed or frozen game still counts by the
// player's clock; presses while bombs are disabled are not remembered at all.
void PlayerController::doubleTap() {
    if (!eng::pointer().pressed || !G_V_C::isBoom) return;
    t2 = eng::Time::realtime();
    if (t2 - t1 < kDoubleTapWindow && timerBombCD == 0.0f) {
        eng::log::info("双击放炸弹");
        Boom();
        startRoutine(BombCD());
    }
    t1 = t2;
}

void PlayerController::flyIn() {
    float dt = eng::Time::deltaTime();
    timer += dt;
    if (timer < kFlyUpUntil) {
        transform().translate(eng::Vec2::up() * (kFlyUpSpeed * dt));
    } else if (timer <= kFlyDownUntil) {
        transform().translate(eng::Vec2::down() * (kFlyDownSpeed * dt));
    } else {
        _consolePlane = true;
    }
}

// Presses count during the fly-in too: a finger held from then on drags from where the ship
// was at the press.
void PlayerController::press(float mode) {
    isMouseDown = true;
    if (mode == kStickMode) {
        G_V_C::isShoot = true;
        return;
    }
    if (!pointerWorld(intPosition)) intPosition = transform().position();
    G_V_C::isShoot = true;
    intPlanePosition = transform().position();
}

void PlayerController::dragStep() {
    if (!pointerWorld(lastPosition)) return;
    float dt = eng::Time::deltaTime();
    lastPlanePosition = intPlanePosition + (lastPosition - intPosition) * offSetLvl;
    transform().setPosition(eng::moveTowards(transform().position(), lastPlanePosition, kDragSpeed * dt));
    followCamera(kDragCameraShare * lastPlanePosition.x, kDragCameraSpeed * dt);
}

void PlayerController::JoystickPlane() {
    if (controlMode() != kStickMode) return;
    float h = JoyStick::gvc_h, v = JoyStick::gvc_v;
    if (!(h * h + v * v > 0.0f)) return;
    float dt = eng::Time::deltaTime();
    transform().translate({h * kStickSpeed * dt, v * kStickSpeed * dt}, eng::Space::World);
    followCamera(transform().position().x, kStickCameraSpeed * dt);
}

// The camera keeps to y 0 and z -10 and never leaves x in [-1, 1].
void PlayerController::followCamera(float targetX, float maxStep) {
    eng::GameObject* cam = cameraObj.get();
    if (!cam) return;
    float x = eng::moveTowards(cam->transform().position().x, targetX, maxStep);
    cam->transform().setPosition({eng::clamp(x, -kCameraLimit, kCameraLimit), 0.0f});
    cam->transform().setZ(kCameraZ);
}

void PlayerController::clampToBoundary() {
    eng::Vec2 p = transform().position();
    transform().setPosition({eng::clamp(p.x, boundary.xMin, boundary.xMax),
                             eng::clamp(p.y, boundary.yMin, boundary.yMax)});
}

// The camera follows the ship, so the same screen point means a different world point after the
// camera has moved: the conversion uses the camera as it stands now.
bool PlayerController::pointerWorld(eng::Vec2& out) const {
    const eng::Camera* cam = nullptr;
    if (eng::GameObject* o = cameraObj.get()) cam = o->getComponent<eng::Camera>();
    if (!cam) cam = eng::Camera::main();
    if (!cam) {
        eng::log::skipOnce("PlayerController", gameObject().name(), "no camera to turn the finger into a world point");
        return false;
    }
    out = cam->screenToWorld(eng::pointer().position);
    return true;
}

void PlayerController::SetSkillSpeedAdd() { G_V_C::skillSpeed = 1.2f; }

void PlayerController::SetSkill() { G_V_C::skillSpeed = G_V_C::isMoveUp ? 1.2f : 1.0f; }

eng::Routine PlayerController::CanBoom(bool canBoom, float s) {
    co_await eng::Wait{s};
    G_V_C::isBoom = canBoom;
}

eng::Routine PlayerController::BombCD() {
    timerBombCD = 1.0f;
    co_await eng::Wait{2.0f};
    timerBombCD = 0.0f;
}

eng::ObjRef PlayerController::boomEntry(int index) const {
    if (index >= 0 && index < static_cast<int>(boom.size()) && boom[static_cast<size_t>(index)].alive())
        return boom[static_cast<size_t>(index)];
    eng::log::skipOnce("PlayerController", gameObject().name(),
                       eng::str("bomb template ", index, " is missing for ship ", G_V_C::characterId));
    return {};
}

eng::Vec2 PlayerController::liveShipPosition(bool& alive) const {
    eng::GameObject* ship = G_V_C::gameObjCharacter.get();
    alive = ship != nullptr;
    return alive ? ship->transform().position() : eng::Vec2{};
}

void PlayerController::Boom() {
    int id = G_V_C::characterId;
    if (id == kTwoFormShip) {
        boomShip21();
        return;
    }
    if (id < 0 || id >= static_cast<int>(kBombRules.size())) {
        eng::log::skipOnce("PlayerController", gameObject().name(), eng::str("ship id ", id, " has no bomb"));
        return;
    }
    if (!G_V_C::isBoom || G_V_C::boomV < 1) {
        noBoomFeedback();
        return;
    }
    const BombRule& rule = kBombRules[static_cast<size_t>(id)];
    eng::ObjRef tmpl = boomEntry(rule.entry);
    if (!tmpl) return;
    // A bomb makes the ship untouchable for its blink, even when the ship is already gone.
    if (CharacterStateProperty* s = characterState.get()) s->isGetHurt = false;
    eng::Vec2 at = kLowBombPosition;
    if (rule.atShip) {
        bool alive = false;
        at = liveShipPosition(alive);
        if (!alive) return;
    }
    eng::instantiate(tmpl, at, 0.0f);
    if (rule.withBaohu) {
        if (baohu) eng::instantiate(baohu, at, 0.0f);
        else eng::log::skipOnce("PlayerController", gameObject().name(), "ship 16 has no protection template");
    }
    G_V_C::boomV -= 1;
}

// Ship 21's bomb is its form switch: paid with 100 MP, else with a bomb (which also goes off),
// and it never makes the ship untouchable.
void PlayerController::boomShip21() {
    bool alive = false;
    eng::Vec2 at = liveShipPosition(alive);
    if (!G_V_C::isBoom || !alive) return;
    int formEntry = G_V_C::nwsStatus == 1 ? kBoomForm2 : (G_V_C::nwsStatus == 2 ? kBoomForm1 : -1);
    bool payWithMp = G_V_C::skillTime >= kMpSwitchCost;
    bool payWithBomb = !payWithMp && G_V_C::boomV >= 1;
    if ((payWithBomb && !boomEntry(kBoomPaidShip21)) || (formEntry >= 0 && !boomEntry(formEntry))) return;
    if (payWithMp) {
        G_V_C::skillTime -= kMpSwitchCost;
    } else if (payWithBomb) {
        G_V_C::boomV -= 1;
        eng::instantiate(boomEntry(kBoomPaidShip21), at, 0.0f);
    } else {
        noBoomFeedback();
        return;
    }
    if (formEntry < 0) return;
    if (G_V_C::nwsStatus == 1) G_V_C::nwsI = false;
    eng::instantiate(boomEntry(formEntry), at, 0.0f);
    G_V_C::nwsStatus = G_V_C::nwsStatus == 1 ? 2 : 1;
}

// Plays whatever the sound switch says: the player must hear that nothing happened.
void PlayerController::noBoomFeedback() {
    eng::log::info("no BOOM!");
    if (ShipDirector* d = ShipDirector::on(gameController)) d->BoomUIText();
    eng::Audio::playClipAtPoint(noBoomSound, transform().position());
}

}  // namespace game

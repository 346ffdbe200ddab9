#pragma once
// An object that turns into a follow-up object (and may shake the camera) when its time is up.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class DestroyCreat : public eng::ComponentOf<DestroyCreat> {
public:
    float timer = 0.0f;       // seconds since start
    float limitTime = 0.0f;   // lifetime in seconds
    bool isCreat = true;      // create creatGameObj at the end
    eng::ObjRef creatGameObj;  // template of the follow-up
    bool isShake = false;     // shake the camera at the end
    bool isRotation = false;  // the follow-up takes this object's rotation

    void update() override;

private:
    void createFollowUp();
};

}  // namespace game

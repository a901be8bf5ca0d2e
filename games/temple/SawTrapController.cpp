/*
 * Two routines started side by side on enabling share the blade and turn: the spin turns it each
 * frame in turn's direction, the sweep moves it along x and flips turn before each leg. Awake must
 * record the pose first, since enabling restores it.
 */
#include "games/temple/SawTrapController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace games::temple {

using namespace engine;

void SawTrapController::Awake() {
    if (transform().children().empty()) return;
    gear = &transform().children()[0]->sceneObject();
    bladeHome_ = gear->transform().localPosition();
    bladeHomeRotation_ = gear->transform().localRotation();
}

void SawTrapController::OnEnable() {
    turn = -1;
    if (transform().children().empty()) return;
    gear = &transform().children()[0]->sceneObject();
    // A reused trap starts from its own pose, not where its last sweep stopped.
    gear->transform().SetLocalPosition(bladeHome_);
    gear->transform().SetLocalRotation(bladeHomeRotation_);
    StartRoutine(Spin());
    StartRoutine(Sweep());
}

Routine SawTrapController::Spin() {
    for (;;) {
        if (auto* blade = gear.Get()) {
            Vec3 e = blade->transform().localEulerAngles();
            blade->transform().SetLocalEulerAngles({e.x, e.y, e.z + float(turn) * 300 * Time::DeltaTime()});
        }
        co_await NextFrame();
    }
}

Routine SawTrapController::MoveBlade(float fromX, float toX) {
    float t = 0;
    while (t < movingTime) {
        t += Time::DeltaTime();
        if (auto* blade = gear.Get()) {
            Vec3 p = blade->transform().localPosition();
            // The last step usually overshoots movingTime; the clamp puts the blade exactly on
            // toX, so the sweep doesn't drift.
            p.x = fromX + (toX - fromX) * Mathf::Clamp01(t / movingTime);
            blade->transform().SetLocalPosition(p);
        }
        co_await NextFrame();
    }
}

Routine SawTrapController::Sweep() {
    float x0 = gear ? gear->transform().localPosition().x : 0;
    turn = -1;
    co_await MoveBlade(x0, x0 + 1);
    turn = 1;
    // From a home x of 0 the legs run 0 to 1, 1 to -1, then -1 to 1 and back for good. All take
    // movingTime, so the first, half as long, is slower.
    co_await MoveBlade(x0 + 1, -(x0 + 1));
    for (;;) {
        float x = gear ? gear->transform().localPosition().x : 0;
        turn = -1;
        co_await MoveBlade(x, -x);
        turn = 1;
        co_await MoveBlade(-x, x);
    }
}

}  // namespace games::temple

/*
 * Animates a coin with routines: Start sets an endless spin and a bob going, and GoUp ends the bob
 * and lifts the coin away. Both vertical movements go through CRRise.
 */
#include "games/comet/CoinControllerShip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "games/comet/Framework.h"

namespace games::comet {

using namespace engine;

void CoinControllerShip::Start() {
    StartRoutine(CRSpin());
    StartRoutine(CRBob());
}

Routine CoinControllerShip::CRSpin() {
    for (;;) {
        transform().Rotate(Vec3(0, 1, 0), 2);
        co_await NextFrame();
    }
}

Routine CoinControllerShip::CRRise(float rise, float seconds) {
    Vec3 start = transform().localPosition();
    for (float t = 0; t < seconds;) {
        co_await NextFrame();
        // Capped so that the last step lands on the full rise: 0.49 + 0.02 counts as 0.5, and a
        // bob's two halves cancel out.
        t = std::min(seconds, t + Time::DeltaTime());
        transform().SetLocalPosition(start + Vec3(0, rise * t / seconds, 0));
    }
}

Routine CoinControllerShip::CRBob() {
    while (!stop) {
        co_await CRRise(0.1f, 0.5f);
        // GoUp may have set stop during the upward half; the downward half is then skipped.
        if (stop) break;
        co_await CRRise(-0.1f, 0.5f);
    }
}

void CoinControllerShip::GoUp() {
    stop = true;
    StartRoutine(CRGoUp());
}

Routine CoinControllerShip::CRGoUp() {
    co_await CRRise(10, 0.5f);
    sceneObject().SetActive(false);
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(true);
    transform().SetPosition(Vec3(0));
    if (auto* bank = CoinManagerShip::Instance.Get()) transform().SetParent(&bank->transform());
}

}  // namespace games::comet

/*
 * Holds the camera at its starting height above the bird and jolts it on request. LateUpdate
 * compares the present gap with the one Start measured and moves only while no shake runs, the
 * bird has started and the follow hasn't ended. Shake takes over the position until its routine is
 * done.
 */
#include "games/flapup/CameraController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/flapup/GameManagerup.h"
#include "games/flapup/PlayerController.h"

namespace games::flapup {

using namespace engine;
using framework::GameState;

void CameraController::Start() {
    if (auto* bird = playerController.Get())
        initialPlayerDistance = transform().position().y - bird->transform().position().y;
}

void CameraController::LateUpdate() {
    auto* bird = playerController.Get();
    if (!bird || isShaking || isStopMoving || !bird->hasStarted) return;
    const float gap = transform().position().y - bird->transform().position().y;
    const float d = initialPlayerDistance;
    upSpeed = followUpSpeedFactor * (d - gap);
    // With d at 4 and a factor of 2, a gap of 5 gives -2, which the limit turns into -3; a gap of
    // 7 gives -6.
    downSpeed = std::min(followDownspeedFactor * (d - gap), -3.0f);
    auto* manager = GameManagerup::Instance.Get();
    const bool over = manager && manager->gameState() == GameState::GameOver;
    // Gaps from d - 1 to d leave the camera still, unless the bird has hit the ground.
    if (gap < d - 1 && !bird->IsDead()) {
        transform().Translate(Vec3(0, upSpeed * Time::DeltaTime(), 0), Space::World);
    } else if (gap > d || bird->hasHitGround) {
        transform().Translate(Vec3(0, downSpeed * Time::DeltaTime(), 0), Space::World);
    }
    // Down with the dead bird to the ground, then no further.
    if (over && bird->hasHitGround && gap < d - 1) isStopMoving = true;
}

void CameraController::Shake() {
    if (!isShaking) StartRoutine(CRShake());
}

Routine CameraController::CRShake() {
    isShaking = true;
    // Jolts are measured from this point, not from the last jolt, so they don't add up. LateUpdate
    // stands still meanwhile, so going back here loses no follow movement.
    const Vec3 rest = transform().position();
    for (float left = shakeDuration; left > 0; left -= Time::DeltaTime() * decreaseFactor) {
        transform().SetPosition(rest + Random::InsideUnitSphere() * shakeAmount);
        co_await NextFrame();
    }
    transform().SetPosition(rest);
    isShaking = false;
}

}  // namespace games::flapup

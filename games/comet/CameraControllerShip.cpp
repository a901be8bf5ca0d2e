/*
 * Follows the craft at a fixed offset and shakes on demand. Start and each character change run
 * CRFindPlayer, which stores the craft's object and the offset; LateUpdate then moves the camera
 * by them while the game is Playing. Shake sets shaking_ to hold LateUpdate off until it has
 * finished.
 */
#include "games/comet/CameraControllerShip.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/comet/GameManagerShip.h"
#include "games/comet/PlayerControllerShip.h"
#include "games/comet/RoadManager.h"

namespace games::comet {

using namespace engine;

void CameraControllerShip::Awake() {
    if (!Instance) Instance = this;
}

void CameraControllerShip::OnDestroy() {
    // A second camera never took Instance, so its end must not clear the first one's.
    if (Instance.Get() == this) Instance = nullptr;
}

void CameraControllerShip::OnEnable() {
    changeToken_ = CharacterScrollerShip::ChangeCharacter.Add(this, [this](int index) { ChangeCharacter(index); });
}

void CameraControllerShip::OnDisable() { CharacterScrollerShip::ChangeCharacter.RemoveAndClear(changeToken_); }

void CameraControllerShip::Start() {
    // Found once: the tunnel's walls keep the camera in only when there is a road.
    roadObject_ = SceneObject::Find("RoadManager");
    StartRoutine(CRFindPlayer());
}

void CameraControllerShip::ChangeCharacter(int) { StartRoutine(CRFindPlayer()); }

Routine CameraControllerShip::CRFindPlayer() {
    // On a character change the manager destroys the old craft and makes the new one after its own
    // end-of-frame wait, so looking at once could find the old craft; until the new one exists the
    // loop tries again each frame.
    co_await WaitForEndOfFrame();
    for (;;) {
        auto* manager = GameManagerShip::Instance.Get();
        if (auto* craft = manager ? manager->playerControllership.Get() : nullptr) {
            playerTransform = &craft->sceneObject();
            originalDistance = transform().position() - craft->transform().position();
            co_return;
        }
        co_await NextFrame();
    }
}

void CameraControllerShip::LateUpdate() {
    auto* manager = GameManagerShip::Instance.Get();
    Transform* player = playerTransform ? &playerTransform->transform() : nullptr;
    if (!manager || !player || shaking_ || manager->gameState() != GameState::Playing) return;
    Vec3 target = player->position() + originalDistance;
    Vec3 p = transform().position();
    auto* roadObject = roadObject_.Get();
    if (auto* road = roadObject ? roadObject->GetComponent<RoadManager>() : nullptr) {
        // Forward at once, sideways and up smoothed and kept off the walls.
        float w = road->tunnelWidth, h = road->tunnelHeight;
        // Set before the smoothing, which then has no forward gap to close.
        p.z = target.z;
        transform().SetPosition(p);
        // A tunnel 8 wide and 8 high holds x within 3.5 and y within 2 of the centre; the width
        // must be at least 1 for the clamp's bounds to stay in order.
        target = {std::clamp(target.x, 0.5f - w / 2, w / 2 - 0.5f), std::clamp(target.y, -h / 4, h / 4), target.z};
    }
    transform().SetPosition(SmoothDamp(p, target, velocity, smoothTime, Time::DeltaTime()));
}

void CameraControllerShip::FixPosition() {
    if (auto* player = playerTransform.Get()) transform().SetPosition(player->transform().position() + originalDistance);
}

void CameraControllerShip::ShakeCamera() { StartRoutine(Shake()); }

Routine CameraControllerShip::Shake() {
    originalPos = transform().position();
    currentShakeDuration = shakeDuration;
    shaking_ = true;
    while (currentShakeDuration > 0) {
        transform().SetPosition(originalPos + Random::InsideUnitSphere() * shakeAmount);
        // With the defaults, 0.1 falling at 0.3 per second, the shake lasts about a third of a
        // second.
        currentShakeDuration -= Time::DeltaTime() * decreaseFactor;
        co_await NextFrame();
    }
    transform().SetPosition(originalPos);
    shaking_ = false;
}

}  // namespace games::comet

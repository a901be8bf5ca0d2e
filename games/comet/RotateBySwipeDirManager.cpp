/*
 * Eases the object's rotation toward a tilt taken from the swipe vector. It has no Update of its
 * own, so a caller has to run Rotate() once a frame.
 */
#include "games/comet/RotateBySwipeDirManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "games/comet/SwipeDirManager.h"

namespace games::comet {

using namespace engine;

void RotateBySwipeDirManager::Awake() {
    if (!Instance) Instance = this;
}

void RotateBySwipeDirManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void RotateBySwipeDirManager::Rotate() {
    auto* swipe = SwipeDirManager::Instance.Get();
    if (!swipe) return;
    Quat target = Euler(-30 * swipe->directionVec.y, 0, -60 * swipe->directionVec.x);
    // At 60 frames a second t is about 0.08; the cap of 1 stops a long frame from overshooting the
    // target.
    float t = std::min(1.0f, 5 * Time::DeltaTime());
    transform().SetRotation(glm::slerp(transform().rotation(), target, t));
}

}  // namespace games::comet

/*
 * Moves its object each frame by one step, the craft's speed times the frame time, along its own
 * forward axis. The swipe that SwipeDirManager holds adds a second push on x or y, scaled by the
 * same step. Without a craft it stands still.
 */
#include "games/comet/MoveBySwipeDirManager.h"

#include "engine/core/Time.h"
#include "games/comet/PlayerControllerShip.h"
#include "games/comet/SwipeDirManager.h"

namespace games::comet {

using namespace engine;

void MoveBySwipeDirManager::Awake() {
    if (!Instance) Instance = this;
}

void MoveBySwipeDirManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void MoveBySwipeDirManager::Update() {
    if (auto* craft = PlayerControllerShip::Instance.Get()) Move(craft->speed);
}

void MoveBySwipeDirManager::Move(float speed) {
    float step = speed * Time::DeltaTime();
    Vec3 p = transform().position() + transform().forward() * step;
    auto* swipe = SwipeDirManager::Instance.Get();
    direction = swipe ? swipe->direction : Direction::None;
    // A direction other than None can come only from a live SwipeDirManager, so swipe is not null
    // in these two branches.
    if (direction == Direction::Left || direction == Direction::Right) p.x += swipe->directionVec.x * step;
    if (direction == Direction::Up || direction == Direction::Down) p.y += swipe->directionVec.y * step;
    transform().SetPosition(p);
}

}  // namespace games::comet

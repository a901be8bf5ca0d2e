/*
 * Tilts the model in its local space from InputManagerShip's drag, apart from the craft's own
 * movement. A drag of zero makes the target level, so the model rights itself when the pointer
 * rests.
 */
#include "games/comet/RotatePlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "games/comet/GameManagerShip.h"
#include "games/comet/InputManagerShip.h"

namespace games::comet {

using namespace engine;

void RotatePlayer::Update() {
    auto* manager = GameManagerShip::Instance.Get();
    auto* input = InputManagerShip::Instance.Get();
    if (!manager || !input || manager->gameState() != GameState::Playing) return;
    Quat target = Euler(-40 * input->touchY, 0, -60 * input->touchX);
    // About a sixth of the remaining turn per frame at 60 frames a second, capped at the full
    // turn.
    float t = std::min(1.0f, 10 * Time::DeltaTime());
    transform().SetLocalRotation(glm::slerp(transform().localRotation(), target, t));
}

}  // namespace games::comet

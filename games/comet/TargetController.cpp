/*
 * Moves its object along its own forward axis while the game is playing, with the banked item
 * count choosing the speed.
 */
#include "games/comet/TargetController.h"

#include "engine/core/Time.h"
#include "games/comet/GameManagerShip.h"
#include "games/comet/InputManagerShip.h"

namespace games::comet {

using namespace engine;

void TargetController::Start() {
    timeLast = 0;
    countItemSpeedUpTo = 0;
}

void TargetController::Update() {
    auto* manager = GameManagerShip::Instance.Get();
    if (!manager || manager->gameState() != GameState::Playing) return;
    if (countItemSpeedUpTo >= 1) {
        speed = kBoostSpeed;
        if (Time::GameTime() - timeLast > 1) {
            --countItemSpeedUpTo;
            timeLast = Time::GameTime();
        }
    } else {
        speed = speedDefault;
    }
    // One step scales both motions, so a boost quickens the slide too: at speed 5 and 0.02 s it is
    // 0.1, and a touchX of 0.5 adds 0.05 to x.
    float step = Time::DeltaTime() * float(speed);
    Vec3 p = transform().position() + transform().forward() * step;
    if (auto* input = InputManagerShip::Instance.Get()) p.x += input->touchX * step;
    transform().SetPosition(p);
}

}  // namespace games::comet

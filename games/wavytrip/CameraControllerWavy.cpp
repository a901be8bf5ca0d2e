/*
 * Shifts the camera along world x by the dart's speed times the frame time during play; without a
 * manager or a dart it stays put.
 */
#include "games/wavytrip/CameraControllerWavy.h"

#include "engine/core/Time.h"
#include "games/wavytrip/GameManagerWavy.h"
#include "games/wavytrip/PlayerControllerWavy.h"

namespace games::wavytrip {

using namespace engine;

void CameraControllerWavy::Update() {
    auto* manager = gameManager.Get();
    auto* dart = playerController.Get();
    if (!manager || !dart || manager->gameState() != framework::GameState::Playing) return;
    transform().Translate(Vec3(dart->speed * Time::DeltaTime(), 0, 0), Space::World);
}

}  // namespace games::wavytrip

#include "games/branches/CameraControllerbran.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "games/branches/GameManagerbran.h"
#include "games/branches/ParentPlayerControllerbran.h"
#include "games/branches/PlayerControllerbran.h"

namespace games::branches {

using namespace engine;
using framework::GameState;

void CameraControllerbran::Start() {
    if (auto* camera = GetComponent<Camera>(); camera && !colors.empty())
        camera->backgroundColor = colors[size_t(Random::Range(0, int(colors.size())))];
    if (playerController)
        initialDeltaX = playerController->transform().position().x - transform().position().x;
}

void CameraControllerbran::LateUpdate() {
    auto* manager = gameManager.Get();
    auto* player = playerController.Get();
    auto* parent = parentPlayerController.Get();
    if (!manager || !player || !parent) return;
    if (manager->gameState() == GameState::GameOver || !player->isPlayerRunning || player->isRotatingTrunk ||
        player->touchDisable)
        return;
    defaultCameraSpeed = parent->parentPlayerMovingSpeed * camSpeedFactor;
    float lag = player->transform().position().x - transform().position().x - initialDeltaX;
    cameraSpeed = lag > 0.5f ? lag + defaultCameraSpeed : defaultCameraSpeed;
    transform().Translate(Vec3(cameraSpeed * Time::DeltaTime(), 0, 0), Space::World);
}

}  // namespace games::branches

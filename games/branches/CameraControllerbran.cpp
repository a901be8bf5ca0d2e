/*
 * Draws one background colour at start, then slides the camera along world X after the runner.
 * Start also records the X distance between runner and camera, and LateUpdate measures the lag
 * against that distance. The base speed comes from the runner's parent, while the game state and
 * the runner's flags decide whether the camera moves in a frame.
 */
#include "games/branches/CameraControllerbran.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "games/branches/GameManagerbran.h"
#include "games/branches/ParentPlayerControllerbran.h"
#include "games/branches/PlayerControllerbran.h"

namespace games::branches {

using namespace engine;
using framework::GameState;

void CameraControllerbran::Start() {
    if (auto* camera = GetComponent<Camera>(); camera && !colors.empty()) {
        drawnColor = Random::Range(0, int(colors.size()));
        Color color = colors[size_t(drawnColor)];
        camera->backgroundColor = color;
        if (camera->clearFlags == CameraClearFlags::Skybox) {
            camera->skyBottom = color;
            if (size_t(drawnColor) < skyTops.size()) camera->skyTop = skyTops[size_t(drawnColor)];
            RenderSettings::fogColor = color;
        }
    }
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
    // Up to half a unit of lag the base speed holds; beyond that the lag itself is added. At a
    // running speed of 8 the base is 6.4, so the camera settles about 1.6 units behind, where 1.6
    // + 6.4 = 8.
    cameraSpeed = lag > 0.5f ? lag + defaultCameraSpeed : defaultCameraSpeed;
    transform().Translate(Vec3(cameraSpeed * Time::DeltaTime(), 0, 0), Space::World);
}

}  // namespace games::branches

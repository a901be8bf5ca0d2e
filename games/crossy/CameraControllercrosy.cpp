#include "games/crossy/CameraControllercrosy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/crossy/GameManagercrosy.h"
#include "games/crossy/PlayerControllercrosy.h"

namespace games::crossy {

using namespace engine;

void CameraControllercrosy::Update() {
    auto* m = gameManager.Get();
    auto* player = playerController.Get();
    if (!m || !player || m->gameOver || !player->isRunning) return;
    float step = player->movingSpeed * Time::DeltaTime();
    if (player->dir == Vec3(-1, 0, 0)) transform().Translate({-step, 0, 0}, Space::World);
    else transform().Translate({0, 0, step}, Space::World);
}

}  // namespace games::crossy

/*
 * Holds the camera at a fixed distance from the runner: the first running frame stores the offset,
 * later frames reuse it, and outside a run the camera stays put.
 */
#include "games/crossy/CameraControllercrosy.h"

#include "engine/core/SceneObject.h"
#include "games/crossy/GameManagercrosy.h"
#include "games/crossy/PlayerControllercrosy.h"

namespace games::crossy {

using namespace engine;

void CameraControllercrosy::Update() {
    auto* m = gameManager.Get();
    auto* player = playerController.Get();
    if (!m || !player || m->gameOver || !player->isRunning) return;
    Vec3 runner = player->transform().position();
    if (!following_) {
        following_ = true;
        offset_ = transform().position() - runner;
    }
    transform().SetPosition(runner + offset_);
}

}  // namespace games::crossy

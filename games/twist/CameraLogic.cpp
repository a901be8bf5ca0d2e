/*
 * Looks the ball up once at start, then copies its rotation to the camera on every late update.
 */
#include "games/twist/CameraLogic.h"

#include "engine/core/SceneObject.h"
#include "games/twist/Player.h"

namespace games::twist {

void CameraLogic::Start() {
    if (Player* player = engine::FindObjectOfType<Player>()) player_ = &player->sceneObject();
}

void CameraLogic::LateUpdate() {
    if (player_) transform().SetRotation(player_->transform().rotation());
}

}  // namespace games::twist

/*
 * Handles the loss of the model from view by finding the player component on its parent, then
 * ending the run and removing that whole parent.
 */
#include "games/skyjump/PlayerInvisibleDetectorsky.h"

#include "engine/core/SceneObject.h"
#include "games/skyjump/GameManagersky.h"
#include "games/skyjump/PlayerControllersky.h"

namespace games::skyjump {

using namespace engine;
using framework::GameState;

void PlayerInvisibleDetectorsky::OnBecameInvisible() {
    Transform* parent = transform().parent();
    if (!parent) return;
    auto* player = parent->sceneObject().GetComponent<PlayerControllersky>();
    if (!player) return;
    auto* manager = player->gameManager.Get();
    // Outside Playing no death is raised, yet the removal below still happens.
    if (manager && manager->gameState() == GameState::Playing) player->Die(PlayerControllersky::DeathType::OutOfView);
    Destroy(&parent->sceneObject(), 1);
}

}  // namespace games::skyjump

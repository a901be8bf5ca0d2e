/*
 * Ends the run when the ball enters a trigger tagged as an obstacle: the manager gets its message
 * first, then the ball's parent is destroyed.
 */
#include "games/line/BallScript.h"

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"
#include "games/line/GameManager.h"

namespace games::line {

void BallScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.sceneObject().CompareTag(kBlockTag)) return;
    if (GameManager* game = GameManager::Instance.Get()) game->sceneObject().SendMessage("GameOver");
    if (engine::Transform* player = transform().parent()) engine::Destroy(&player->sceneObject());
}

}  // namespace games::line

/*
 * Adds one point through the score manager when a collider tagged "Player" enters; without a live
 * manager, nothing is scored.
 */
#include "games/crossy/ScoreCounter.h"

#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "games/crossy/Framework.h"

namespace games::crossy {

void ScoreCounter::OnTriggerEnter(engine::Collider& other) {
    if (!other.sceneObject().CompareTag("Player")) return;
    if (auto* bank = ScoreManagercrosy::Instance.Get()) bank->AddScore(1);
}

}  // namespace games::crossy

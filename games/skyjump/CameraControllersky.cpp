/*
 * Keeps the camera trailing the player along z: Start records the opening offset, and LateUpdate
 * compares the current one with it until the game is over.
 */
#include "games/skyjump/CameraControllersky.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/skyjump/GameManagersky.h"

namespace games::skyjump {

using namespace engine;
using framework::GameState;

void CameraControllersky::Start() {
    if (auto* manager = gameManagersky.Get()) jumpDistance = manager->jumpDistance;
    if (parentPlayer) originalDeltaZ = transform().position().z - parentPlayer->transform().position().z;
}

void CameraControllersky::LateUpdate() {
    auto* manager = gameManagersky.Get();
    if (!parentPlayer || !manager || manager->gameState() == GameState::GameOver) return;
    float a = transform().position().z - parentPlayer->transform().position().z;
    // With an offset of -8 and hops of 3 the target is -11: one hop moves nothing, a second leaves
    // a gap of 3.
    float target = originalDeltaZ - jumpDistance;
    if (a < target) transform().Translate(Vec3(0, 0, (target - a) * Time::SmoothDeltaTime()), Space::World);
}

}  // namespace games::skyjump

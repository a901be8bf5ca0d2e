/*
 * Keeps one row supplied with planes. GetStarted draws a speed, derives the interval from it and
 * launches the CREmit coroutine, which calls SpawnNewPlane for the prefill and then once per
 * interval. The speed limits, the templates and the freeze flag come from the game manager, and
 * started_ keeps Start from launching a row a second time.
 */
#include "games/skyjump/SpawnerControllersky.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/skyjump/GameManagersky.h"
#include "games/skyjump/PlaneControllersky.h"

namespace games::skyjump {

using namespace engine;

void SpawnerControllersky::Start() {
    // A reused row was started by the manager already.
    if (!started_) GetStarted();
}

void SpawnerControllersky::GetStarted() {
    auto* manager = gameManager.Get();
    if (!manager) manager = GameManagersky::Live();
    if (!manager) return;
    gameManager = manager;
    started_ = true;
    // Cleared before the coroutine starts, because CREmit's loop ends as soon as it sees the flag
    // set.
    stopRandom = false;
    float lo = manager->minSpeedOfPlane, hi = manager->maxSpeedOfPlane;
    planeSpeed = Random::Range(lo, hi);
    // The speed's place in its range, 0 to 1; equal limits give 0 rather than a division by zero.
    float a = hi > lo ? (planeSpeed - lo) / (hi - lo) : 0;
    // With intervals from 1 to 3 s, a = 0.25 gives 3 + (1 - 3) * 0.25 = 2.5 s.
    waitTime = manager->maxPlaneSpawningInterval +
               (manager->minPlaneSpawningInterval - manager->maxPlaneSpawningInterval) * std::clamp(a, 0.0f, 1.0f);
    StopAllRoutines();
    StartRoutine(CREmit(initialPlanes));
}

Routine SpawnerControllersky::CREmit(int prefill) {
    // The row is full before it comes into view: planes one step apart ahead of it.
    float step = planeSpeed * waitTime;
    // At speed 2 and 1.5 s the step is 3 units, so planes stand at 3, 6, 9 and so on; k starts at
    // 1 because the loop below fills the spawner's own place.
    for (int k = 1; k <= prefill; ++k) SpawnNewPlane(transform().position() + planeMoveDirection * (step * float(k)));
    while (!stopRandom) {
        auto* manager = gameManager.Get();
        if (!manager) co_return;
        if (manager->freezeAllMovement) {
            co_await NextFrame();
            continue;
        }
        SpawnNewPlane(transform().position());
        // The interval runs only while the planes move.
        float waited = 0;
        while (waited < waitTime && !stopRandom) {
            co_await NextFrame();
            if (gameManager && !gameManager->freezeAllMovement) waited += Time::DeltaTime();
        }
    }
}

void SpawnerControllersky::SpawnNewPlane(Vec3 position) {
    auto* manager = gameManager.Get();
    if (!manager) return;
    PlaneControllersky* plane = GameManagersky::TakeFreePlane();
    bool reused = plane != nullptr;
    if (!reused) {
        if (manager->planes.empty()) return;
        const Prefab& recipe = manager->planes[size_t(Random::Range(0, int(manager->planes.size())))];
        SceneObject* made = Instantiate(recipe, Vec3(0), IdentityRotation);
        plane = made ? made->GetComponent<PlaneControllersky>() : nullptr;
        if (!plane) return;
    }
    plane->transform().SetPosition(position);
    // The nose points the way the row flies.
    plane->transform().SetRotation(planeMoveDirection.x < 0 ? Euler(0, 180, 0) : IdentityRotation);
    plane->transform().SetParent(&transform(), true);
    plane->dir = planeMoveDirection;
    plane->speed = planeSpeed;
    // Runs after dir and speed are set, so a restarted plane has this row's values.
    if (reused) {
        plane->sceneObject().SetActive(true);
        plane->GetStarted();
    }
}

}  // namespace games::skyjump

/*
 * Moves the plane the player starts on. Start parks it away from its scene position, the change to
 * Playing launches one routine that brings it back, waits for the first hop and carries it off,
 * and dropping out of view destroys it.
 */
#include "games/skyjump/FirstPlaneControllersky.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/skyjump/GameManagersky.h"
#include "games/skyjump/PlayerControllersky.h"

namespace games::skyjump {

using namespace engine;
using framework::GameState;

void FirstPlaneControllersky::OnEnable() {
    stateToken_ = GameManagersky::GameStateChanged.Add(this, [this](GameState now, GameState) {
        if (now == GameState::Playing) StartRoutine(CRApproachThenLeave());
    });
}

void FirstPlaneControllersky::OnDisable() { GameManagersky::GameStateChanged.RemoveAndClear(stateToken_); }

void FirstPlaneControllersky::Start() {
    initialPos = transform().position();
    transform().SetPosition(initialPos - Vec3(0, 0, 20));
}

Routine FirstPlaneControllersky::CRApproachThenLeave() {
    float seconds = playerController ? playerController->waitTimeToEnableTouch : 0.5f;
    Vec3 from = transform().position();
    // With zero seconds the loop is skipped, so nothing divides by zero and the line after it does
    // the placing.
    for (float t = 0; t < seconds;) {
        co_await NextFrame();
        t += Time::DeltaTime();
        transform().SetPosition(Lerp(from, initialPos, std::clamp(t / seconds, 0.0f, 1.0f)));
    }
    transform().SetPosition(initialPos);
    while (!playerController || !playerController->isTouched) co_await NextFrame();
    co_await WaitForSeconds(0.5f);
    // No exit of its own: the flight lasts until OnBecameInvisible destroys the object.
    for (;;) {
        transform().Translate(Vec3(0, 0, -15 * Time::DeltaTime()), Space::World);
        co_await NextFrame();
    }
}

void FirstPlaneControllersky::OnBecameInvisible() { Destroy(&sceneObject()); }

}  // namespace games::skyjump

/*
 * One coroutine, SlideX, does the moving here: it shifts an object's local X by a given distance
 * over a given time. Each bar's loop runs one slide after another and ends once the manager's
 * state is GameOver, while a third routine waits for that state and then pulls both bars apart.
 * The coin's loop asks SlideX not to stop, so a sweep under way at game over is finished before
 * the coin hides.
 */
#include "games/flapup/ObstacleController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/flapup/GameManagerup.h"

namespace games::flapup {

using namespace engine;
using framework::GameState;

namespace {

bool IsGameOver() {
    auto* manager = GameManagerup::Instance.Get();
    return manager && manager->gameState() == GameState::GameOver;
}

// Slides an object's local X by `distance` over `seconds`, linearly; with
// stopAtGameOver it stops where it is when the game ends.
Routine SlideX(Ref<SceneObject> object, float distance, float seconds, bool stopAtGameOver) {
    if (!object) co_return;
    const float from = object->transform().localPosition().x;
    float elapsed = 0;
    // The object is tested again after each wait, since its gate may be removed during a slide. A
    // slide of zero seconds moves nothing.
    while (object && elapsed < seconds) {
        if (stopAtGameOver && IsGameOver()) co_return;
        elapsed += Time::DeltaTime();
        Vec3 p = object->transform().localPosition();
        // The cap at 1 makes the last step land exactly on from + distance, so repeated full
        // slides do not drift.
        p.x = from + distance * std::fmin(1.0f, elapsed / seconds);
        object->transform().SetLocalPosition(p);
        co_await NextFrame();
    }
}

}  // namespace

void ObstacleController::Start() {
    if (rightOb) firstRightObPosition = std::fabs(rightOb->transform().localPosition().x);
    if (auto* manager = GameManagerup::Instance.Get()) maxLengthMove = manager->maxObstacleFluctuationRange - 0.5f;
    StartRoutine(CRSlideLeft());
    StartRoutine(CRSlideRight());
    StartRoutine(CROpenAtGameOver());
}

Routine ObstacleController::CRSlideLeft() {
    while (leftOb && !IsGameOver()) {
        // The turn starts at 1 and flips first, so the first slide takes the left bar left, away
        // from the centre.
        leftTurn = -leftTurn;
        co_await SlideX(leftOb, leftTurn < 0 ? -fluctuationRange : fluctuationRange, movingSpeed, true);
    }
}

Routine ObstacleController::CRSlideRight() {
    while (rightOb && !IsGameOver()) {
        rightTurn = -rightTurn;
        co_await SlideX(rightOb, rightTurn < 0 ? fluctuationRange : -fluctuationRange, movingSpeed, true);
    }
}

Routine ObstacleController::CROpenAtGameOver() {
    co_await WaitUntil{[] { return IsGameOver(); }};
    // The pause also lets slides under way notice the game over and stop, so no two slides move
    // one bar at once.
    co_await WaitForSeconds(0.3);
    if (!rightOb || !leftOb) co_return;
    // The distance still to open: a right bar that started at 3.8 with maxLengthMove 3.5 should
    // reach 7.3, so one stopped at 5 moves 2.3 more.
    float missing = firstRightObPosition + maxLengthMove - std::fabs(rightOb->transform().localPosition().x);
    if (missing <= 0) co_return;
    auto* manager = GameManagerup::Instance.Get();
    float seconds = manager ? manager->minObstacleSpeedFactor / 2 : 0.5f;
    // The left bar's slide is started without waiting for it, so both bars open together.
    StartRoutine(SlideX(leftOb, -missing, seconds, false));
    co_await SlideX(rightOb, missing, seconds, false);
}

void GoldController::Start() { StartRoutine(CRSweep()); }

Routine GoldController::CRSweep() {
    for (;;) {
        // The side is read from the coin's own position: with a range of 3, a coin at -3 sweeps 6
        // units to 3, and the next sweep brings it back.
        float x = transform().localPosition().x;
        co_await SlideX(&sceneObject(), x < 0 ? 2 * fluctuationRange : -2 * fluctuationRange, movingSpeed, false);
        if (IsGameOver()) {
            sceneObject().SetActive(false);
            co_return;
        }
    }
}

}  // namespace games::flapup

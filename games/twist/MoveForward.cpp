/*
 * Game start and end events flip a flag, and while it is set Update moves the object by
 * sensitivity times the frame time: at 6, a 0.02 second frame moves it 0.12 units.
 */
#include "games/twist/MoveForward.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/twist/GameManagertwis.h"

namespace games::twist {

using namespace engine;

void MoveForward::OnEnable() {
    started_ = GameManagertwis::OnGameStarted.Add(this, [this] { isStarted = true; });
    ended_ = GameManagertwis::OnGameEnded.Add(this, [this] { isStarted = false; });
}

void MoveForward::OnDisable() {
    GameManagertwis::OnGameStarted.RemoveAndClear(started_);
    GameManagertwis::OnGameEnded.RemoveAndClear(ended_);
}

void MoveForward::Update() {
    if (isStarted) transform().Translate(Vectors::Forward * (sensitivity * Time::DeltaTime()));
}

}  // namespace games::twist

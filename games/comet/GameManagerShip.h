#pragma once
// Comet's game manager: the framework's game-state skeleton with the flight's modes and
// speeds, the player craft made from the selected character (and remade when another is
// selected), and the background music while playing.
#include "engine/core/Math.h"
#include "framework/GameManager.h"
#include "games/comet/Framework.h"

namespace games::comet {

class PlayerControllerShip;

// What the score counts: z distance flown, or obstacles passed.
enum class ScoreMode { Distance = 0, Obstacle = 1 };
// What speeds the craft up: z distance flown, or obstacles passed.
enum class AccelerationMode { Distance = 0, Obstacle = 1 };

class GameManagerShip final : public framework::GameManager<Comet> {
public:
    // Set in the scene.
    ScoreMode _scoreMode = ScoreMode::Distance;
    // Z distance per award and points per award, in ScoreMode Distance.
    float _distanceGetScore = 1;
    int _plusScore = 1;
    AccelerationMode _accelMode = AccelerationMode::Distance;
    // Speed gained per unit of z (Distance) or per obstacle passed (Obstacle).
    float accelIndex = 0.1f;
    // Units per second: the starting and lowest speed, and the highest.
    float minMoveSpeed = 3, maxMoveSpeed = 10;
    // Chance that a road part gets a coin instead of an obstacle.
    float coinFrequency = 0.1f;
    // Where the player craft is made.
    engine::Vec3 startPlayerPosition{0};

    // The current player craft, or null.
    engine::Ref<PlayerControllerShip> playerControllership;

    ScoreMode scoreMode() const { return _scoreMode; }
    float distanceGetScore() const { return _distanceGetScore; }
    int plusScore() const { return _plusScore; }
    AccelerationMode accelMode() const { return _accelMode; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Destroys the craft there is and, at the end of the frame, makes catalogue entry
    // `index` at startPlayerPosition (an index outside the catalogue makes the first).
    void CreateNewCharacter(int index);
    void HidePlayer();
    void ShowPlayer();

protected:
    void OnPrepare() override;
    void OnGameStarted() override;
    void OnGameEnding() override;
    void OnGameOverSound() override;

private:
    engine::Routine CRCreateCharacter(int index);
    engine::EventToken diedToken_ = 0, changeToken_ = 0;
};

}  // namespace games::comet
